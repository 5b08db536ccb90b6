// Plain coloured 3-D shapes, the stuff the bonus rounds' little scenes are made of.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/handle.h"
#include "engine/renderer.h"
#include "engine/scene_object.h"

namespace scene_shapes {

// A `shape` of `color` at local `at`, scaled to `size`, under `parent`.
engine::Handle<engine::SceneObject> Shape(engine::SceneObject& parent, std::string name,
                                          glm::vec3 at, glm::vec3 size, glm::vec4 color,
                                          engine::RenderShape shape);

}  // namespace scene_shapes
