// Makers of the world's shapes under a parent: a coloured box, plane or sphere, or a named model
// of the art.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/handle.h"
#include "engine/renderer.h"
#include "engine/scene_object.h"

namespace scenes {

// `size` is the shape's local scale.
engine::Handle<engine::SceneObject> AddBox(engine::SceneObject& parent, std::string name,
                                           glm::vec3 position, glm::vec3 size, glm::vec4 color,
                                           engine::RenderShape shape = engine::RenderShape::Box);

// The model `model` fills a box of `size`; its own colours are tinted by `color`, and `texture`
// (when given) lies over it. A fish's model is skinned: it bends as it swims.
engine::Handle<engine::SceneObject> AddModel(engine::SceneObject& parent, std::string name,
                                             glm::vec3 position, glm::vec3 size, std::string model,
                                             glm::vec4 color = glm::vec4(1.0f),
                                             std::string texture = {}, bool skinned = false);

}  // namespace scenes
