// Builds the object trees of the two popups about casts: out of casts, and casts replenished.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_hearts_replenished_script.h"
#include "ui/popup_out_of_casts_script.h"

// Closed, covering its parent with a clear touch blocker. The panel holds the countdown, the
// orbs refill ("UseOrbsButton" with its price and casts), the watch-video area ("WatchAdArea"
// with "WatchAdButton") and the note that replaces it when no video can be offered, the talent
// hint, and "QuitButton", which closes. Build it before the game manager wakes.
engine::Handle<PopupOutOfCastsScript> BuildOutOfCastsPopup(engine::SceneObject& parent);

// Closed, like the other popups. The panel holds the amount, the cheer line, "OkButton" and the
// saving indicator that takes its place while the upload is awaited.
engine::Handle<PopupHeartsReplenishedScript> BuildHeartsReplenishedPopup(
    engine::SceneObject& parent);
