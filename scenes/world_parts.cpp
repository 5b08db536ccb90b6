/*
 * Creates one object under a parent, places and scales it in the parent's space, and gives it a
 * renderer with a shape and a colour. AddBox draws a built-in shape, while AddModel draws a named
 * mesh with an optional texture.
 */
#include "scenes/world_parts.h"

#include <utility>

#include "engine/world.h"

namespace scenes {

engine::Handle<engine::SceneObject> AddBox(engine::SceneObject& parent, std::string name,
                                           glm::vec3 position, glm::vec3 size, glm::vec4 color,
                                           engine::RenderShape shape) {
    auto object = parent.world().CreateObject(std::move(name), &parent);
    object->transform().SetLocalPosition(position);
    // This scale also applies to whatever is later put under the object.
    object->transform().SetLocalScale(size);
    auto renderer = object->AddComponent<engine::Renderer>();
    renderer->SetShape(shape);
    renderer->material().color = color;
    return object;
}

engine::Handle<engine::SceneObject> AddModel(engine::SceneObject& parent, std::string name,
                                             glm::vec3 position, glm::vec3 size, std::string model,
                                             glm::vec4 color, std::string texture, bool skinned) {
    auto object = parent.world().CreateObject(std::move(name), &parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(size);
    // Both branches are brought to the base Renderer handle, so the lines below serve skinned and
    // plain models alike.
    engine::Handle<engine::Renderer> renderer =
        skinned
            ? engine::Handle<engine::Renderer>(object->AddComponent<engine::SkinnedMeshRenderer>())
            : object->AddComponent<engine::Renderer>();
    // The mesh name set next belongs to this shape.
    renderer->SetShape(engine::RenderShape::Mesh);
    renderer->SetMeshName(std::move(model));
    renderer->material().color = color;
    renderer->material().texture = std::move(texture);
    return object;
}

}  // namespace scenes
