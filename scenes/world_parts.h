// Makers of the world's simple shapes: a coloured box, plane or sphere under a parent.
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

}  // namespace scenes
