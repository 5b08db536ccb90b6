// Scene helpers for the orbs popups: the thank-you that pays a watched orbs video.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_watched_ad_for_orbs_script.h"

// The title and message with their shadows, "OkButton" and a waiting indicator.
engine::Handle<PopupWatchedAdForOrbsScript> BuildWatchedAdForOrbsPopup(engine::SceneObject& parent);
