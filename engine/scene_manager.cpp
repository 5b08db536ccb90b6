/*
 * Changes scenes in two steps driven by the world's frame hooks. LoadScene only stores a name in
 * pending_. After late update, UnloadCurrent moves it to toBuild_ and takes the old scene down;
 * after input, BuildPending builds it and makes it active. A static map from world to manager lets
 * For find the manager.
 */
#include "engine/scene_manager.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {
std::unordered_map<const World*, SceneManager*>& Managers() {
    static std::unordered_map<const World*, SceneManager*> managers;
    return managers;
}
}  // namespace

SceneManager::SceneManager(World& world) : world_(world) {
    Managers()[&world_] = this;
    unloadHook_ = world_.AddFrameHook(FramePoint::AfterLateUpdate, [this] { UnloadCurrent(); });
    buildHook_ = world_.AddFrameHook(FramePoint::AfterInput, [this] { BuildPending(); });
}

SceneManager::~SceneManager() {
    world_.RemoveFrameHook(unloadHook_);
    world_.RemoveFrameHook(buildHook_);
    auto it = Managers().find(&world_);
    // A later manager for the same world takes over the entry, so only the one still listed may
    // erase it.
    if (it != Managers().end() && it->second == this) Managers().erase(it);
}

SceneManager* SceneManager::For(const World& world) {
    auto it = Managers().find(&world);
    return it == Managers().end() ? nullptr : it->second;
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const {
    return builders_.contains(name);
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) return false;
    pending_ = std::string(name);
    return true;
}

SceneManager::HandlerId SceneManager::AddSceneUnloadedHandler(SceneUnloadedHandler handler) {
    const HandlerId id = nextHandlerId_++;
    handlers_.push_back({id, std::move(handler)});
    return id;
}

void SceneManager::RemoveSceneUnloadedHandler(HandlerId id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void SceneManager::UnloadCurrent() {
    if (pending_.empty()) return;
    toBuild_ = std::exchange(pending_, {});
    for (const Handle<SceneObject>& root : world_.rootObjects()) world_.Destroy(root);
    // Without an active scene there is no name to report, so no handler is called.
    if (active_.empty()) return;
    const std::string unloaded = std::exchange(active_, {});
    // A handler may remove itself (or another) while we go through them.
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& h : handlers) {
        // Looked up again for each call, since an earlier handler may have removed this one. A
        // handler added during the loop is not in the copy and first hears of the next unload.
        const bool stillRegistered = std::any_of(handlers_.begin(), handlers_.end(),
                                                 [&h](const Handler& x) { return x.id == h.id; });
        if (stillRegistered) h.fn(unloaded);
    }
}

void SceneManager::BuildPending() {
    // The first scene needs nothing taken down: it is built in the frame after the request.
    if (active_.empty() && toBuild_.empty() && !pending_.empty()) {
        toBuild_ = std::exchange(pending_, {});
    }
    if (toBuild_.empty()) return;
    // Cleared before the builder runs, so a LoadScene made inside it waits in pending_ for the
    // next unload step.
    const std::string name = std::exchange(toBuild_, {});
    auto it = builders_.find(name);
    if (it == builders_.end()) return;
    // Set before the builder runs, so activeSceneName() already gives the new scene while it is
    // being built.
    active_ = name;
    // Copied: the builder may register scenes.
    const SceneBuilder builder = it->second;
    builder(world_);
}

}  // namespace engine
