/*
 * A recursive search by name runs through the world's roots and their children and hands back the
 * first match as a handle. The SceneName overload only translates its value to text and joins the
 * same path.
 */
#include "core/scene_lookup.h"

#include <string>

#include "engine/world.h"

namespace {

engine::SceneObject* FindBelow(engine::SceneObject& object, std::string_view name) {
    if (object.name() == name) return &object;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        engine::Handle<engine::SceneObject> child = object.GetChild(i);
        // A child handle can be empty, and the recursion needs a real object.
        if (!child) continue;
        if (engine::SceneObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Handle<engine::SceneObject> FindSceneObject(const engine::World& world,
                                                    std::string_view name) {
    engine::SceneObject* found = nullptr;
    world.VisitRootObjects([&](engine::SceneObject& root) {
        // A root waiting to be destroyed is skipped with everything below it; children are not
        // tested for this.
        if (!root.destroyPending()) found = FindBelow(root, name);
        return found == nullptr;
    });
    return found ? found->handle() : engine::Handle<engine::SceneObject>{};
}

engine::Handle<engine::SceneObject> FindSceneObject(const engine::World& world, SceneName name) {
    return FindSceneObject(world, SceneObjectName(name));
}
