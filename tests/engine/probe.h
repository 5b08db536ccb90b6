// Test helper: a component that writes every lifecycle call it gets into a shared log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"

namespace enginetest {

using Log = std::vector<std::string>;

class Probe : public engine::Component {
  public:
    Probe(Log* log, std::string id) : log_(log), id_(std::move(id)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // The entry is logged first, so whatever the hook itself causes to be logged comes after
        // "id:Update". An empty hook is skipped.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus(1)" : "Focus(0)"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(1)" : "Pause(0)"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& what) { log_->push_back(id_ + ":" + what); }

    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

  private:
    // Borrowed, not owned: the log has to outlive the probe's last lifecycle call, which can come
    // as late as the teardown of the world.
    Log* log_;
    std::string id_;
};

// The entries of `log` that start with `prefix`.
inline Log Only(const Log& log, const std::string& prefix) {
    Log out;
    for (const auto& e : log) {
        // A search back from position 0 can match only at the very start. With the prefix "tick",
        // "tick 3" is kept and "s:Update" is dropped.
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    }
    return out;
}

}  // namespace enginetest
