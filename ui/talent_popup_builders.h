// Scene helpers for the talent popups: the talents popup and the three it opens over itself.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_finish_talent_upgrade_script.h"
#include "ui/popup_talent_upgrade_complete_script.h"
#include "ui/popup_talent_upgrades_script.h"
#include "ui/popup_upgrade_current_talent_script.h"

// The tree of thirteen talent buttons, the chosen talent's detail, the upgrade button (named as
// the talent tutorial finds it) and the close button "QuitButton".
engine::Handle<PopupTalentUpgradesScript> BuildTalentUpgradesPopup(engine::SceneObject& parent);
// The question before an upgrade: pay, pay less with a video, or "QuitButton".
engine::Handle<PopupUpgradeCurrentTalentScript> BuildUpgradeCurrentTalentPopup(
    engine::SceneObject& parent);
// Finish the running upgrade now: "OkButton" pays the orbs, "QuitButton" leaves it running.
engine::Handle<PopupFinishTalentUpgradeScript> BuildFinishTalentUpgradePopup(
    engine::SceneObject& parent);
// The finished upgrade; its "OkButton" shows once the new level is uploaded.
engine::Handle<PopupTalentUpgradeCompleteScript> BuildTalentUpgradeCompletePopup(
    engine::SceneObject& parent);
