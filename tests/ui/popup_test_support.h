// Small helpers the popup tests share: finding a built popup's parts and reading the saved profile.
#pragma once

#include <string_view>

#include "engine/scene_object.h"
#include "engine/settings_store.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "profile/player_profile.h"
#include "profile/profile_store.h"

namespace ui_test {

// The button at `path` below a popup's object, or an empty handle.
inline engine::Handle<engine::Button> ButtonAt(const engine::Component& popup,
                                               std::string_view path) {
    engine::Handle<engine::SceneObject> object = popup.gameObject().Find(path);
    return object ? object->GetComponent<engine::Button>() : engine::Handle<engine::Button>();
}

// A finger down and up on the middle of `button`, one frame each.
inline void TapButton(engine::World& world, const engine::Button& button, double frame) {
    const glm::vec2 at = button.rectTransform()->screenRect().center();
    world.touchFeed().Press(0, at);
    world.Step(frame);
    world.touchFeed().Release(0);
    world.Step(frame);
}

inline bool Shown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->activeSelf();
}

// The profile as the game would load it at its next start.
inline PlayerProfile SavedProfile(engine::SettingsStore& settings) {
    PlayerProfile saved;
    ProfileStore(settings).Load(saved, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
    return saved;
}

}  // namespace ui_test
