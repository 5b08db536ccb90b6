#include "scenes/world_parts.h"

#include <utility>

#include "engine/world.h"

namespace scenes {

engine::Handle<engine::SceneObject> AddBox(engine::SceneObject& parent, std::string name,
                                           glm::vec3 position, glm::vec3 size, glm::vec4 color,
                                           engine::RenderShape shape) {
    auto object = parent.world().CreateObject(std::move(name), &parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(size);
    auto renderer = object->AddComponent<engine::Renderer>();
    renderer->SetShape(shape);
    renderer->material().color = color;
    return object;
}

}  // namespace scenes
