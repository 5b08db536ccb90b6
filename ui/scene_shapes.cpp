/*
 * Creates a child object under the given parent, places and scales it, and gives it a renderer
 * with the wanted shape and colour.
 */
#include "ui/scene_shapes.h"

#include <utility>

#include "engine/world.h"

namespace scene_shapes {

engine::Handle<engine::SceneObject> Shape(engine::SceneObject& parent, std::string name,
                                          glm::vec3 at, glm::vec3 size, glm::vec4 color,
                                          engine::RenderShape shape) {
    engine::Handle<engine::SceneObject> object =
        parent.world().CreateObject(std::move(name), &parent);
    // Both values are local, so a shape follows its parent, as the bobber's parts do when the
    // recoil moves the bobber.
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalScale(size);
    engine::Handle<engine::Renderer> renderer = object->AddComponent<engine::Renderer>();
    renderer->SetShape(shape);
    renderer->material().color = color;
    return object;
}

}  // namespace scene_shapes
