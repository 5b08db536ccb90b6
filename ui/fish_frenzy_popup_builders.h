// Builds the fish-frenzy start and cancel popups' object trees under a parent the scene gives.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_cancel_fish_frenzy_script.h"
#include "ui/popup_start_fish_frenzy_script.h"

// Closed, covering its parent with a clear touch blocker. Its panel holds "StartPanel" (with
// "PaidPanel": the orb price on "UseGemsButton", "WatchAdButton" or the placeholder beside it;
// and "FreePanel" with "FreeFrenzyButton"), "CooldownPanel" with the time left, "FrenzyOnPanel",
// the not-enough-orbs warning and "OkButton", which closes.
engine::Handle<PopupStartFishFrenzyScript> BuildStartFishFrenzyPopup(engine::SceneObject& parent);
// Closed, with the question and "YesButton" and "NoButton".
engine::Handle<PopupCancelFishFrenzyScript> BuildCancelFishFrenzyPopup(engine::SceneObject& parent);
