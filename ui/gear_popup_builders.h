// Scene helpers for the gear popups: the buy-gear popup with its three tabs, and its confirmation.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_buy_gear_script.h"
#include "ui/popup_upgrade_current_gear_script.h"

// The tabs "LuresTab", "AttractantTab" and "SonarTab", one picture per level of each kind, the
// texts, "BuyButton", "HelpButton" and "QuitButton".
engine::Handle<PopupBuyGearScript> BuildBuyGearPopup(engine::SceneObject& parent);
// The question with its price: "OkButton" buys, "QuitButton" does not.
engine::Handle<PopupUpgradeCurrentGearScript> BuildUpgradeCurrentGearPopup(
    engine::SceneObject& parent);
