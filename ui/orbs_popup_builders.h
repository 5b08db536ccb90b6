// Scene helpers for the orbs popups: the store, the use-orbs popup and the thank-you that pays a
// watched orbs video.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_upgrades.h"
#include "ui/popup_use_orbs_to_buy_gold_script.h"
#include "ui/popup_watched_ad_for_orbs_script.h"

// The title and message with their shadows, "OkButton" and a waiting indicator.
engine::Handle<PopupWatchedAdForOrbsScript> BuildWatchedAdForOrbsPopup(engine::SceneObject& parent);
// The orbs store: "OrbsTab", "MovieTab" and "ExchangeTab" over the three panels, "WatchButton",
// "ExchangeButton", "OpenGiftButton", "HelpButton" and "QuitButton".
engine::Handle<PopupUpgrades> BuildOrbsStorePopup(engine::SceneObject& parent);
// The orbs for what a purchase lacks: "UseButton" pays, "QuitButton" does not.
engine::Handle<PopupUseOrbsToBuyGoldScript> BuildUseOrbsPopup(engine::SceneObject& parent);
