/*
 * Looks up the scene's game manager object by name and hands back its script component, or an
 * empty handle.
 */
#include "fishing/game_manager_lookup.h"

#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "engine/world.h"

engine::Handle<GameManagerScript> FindGameManager(const engine::World& world) {
    const engine::Handle<engine::SceneObject> object =
        FindSceneObject(world, SceneName::GameManagerObject);
    return object ? object->GetComponent<GameManagerScript>() : nullptr;
}
