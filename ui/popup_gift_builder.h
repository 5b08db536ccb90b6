// Builds the gift popup's object tree.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "core/game_manager_script.h"
#include "ui/popup_gift_script.h"

// Closed, covering its parent with a clear touch blocker. The panel holds the title, the message,
// the four kinds' icons beside the amount, "OkButton" and the saving indicator that takes its
// place while the upload is awaited. Build it before the game manager wakes.
engine::Handle<PopupGiftScript> BuildGiftPopup(engine::SceneObject& parent);
