// Scenes by name: builders registered once, one scene loaded at a time, unload notices.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world.h"

namespace engine {

// Builds a scene's objects into the world (the scenes folder registers one per scene).
using SceneBuilder = std::function<void(World&)>;
// Told the name of a scene that is being unloaded, while its objects are still there.
using SceneUnloadedHandler = std::function<void(const std::string& sceneName)>;

// A world's scene loader. Make it after the world and let it go before the world; components
// reach it with SceneManager::For(world()).
//
// LoadScene is a request. At the end of the frame in which it is made (or of the next frame, when
// made between frames) every root object of the world is destroyed and the unload handlers are
// told, and the next frame begins by building the new scene, before any Start or Update of that
// frame. The first scene has nothing to take down: it is built at the start of the next frame.
// A second request before the change replaces the first.
class SceneManager {
  public:
    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The manager made for `world`, or nullptr.
    static SceneManager* For(const World& world);

    // Registering a name again replaces its builder.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;

    // False, and nothing changes, for a name that was never registered.
    bool LoadScene(std::string_view name);
    // The scene built last; empty before the first.
    const std::string& activeSceneName() const { return active_; }
    bool loadPending() const { return !pending_.empty(); }

    using HandlerId = std::uint64_t;
    HandlerId AddSceneUnloadedHandler(SceneUnloadedHandler handler);
    // Safe from inside a handler, and for an id already removed.
    void RemoveSceneUnloadedHandler(HandlerId id);

    // Assets are shared and counted by their users already; nothing is left to release.
    void ReleaseUnusedAssets() {}

  private:
    void UnloadCurrent();
    void BuildPending();

    World& world_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::string active_;
    std::string pending_;  // asked for, old scene not yet taken down
    std::string toBuild_;  // old scene taken down, to be built at the next frame's start
    struct Handler {
        HandlerId id;
        SceneUnloadedHandler fn;
    };
    std::vector<Handler> handlers_;
    HandlerId nextHandlerId_ = 1;
    World::HookId unloadHook_ = 0;
    World::HookId buildHook_ = 0;
};

}  // namespace engine
