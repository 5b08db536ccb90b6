// Builds the object trees of the two pages that close a day's tournament: its result, and the
// trip summary.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_contest_results_script.h"
#include "ui/popup_fishing_trip_complete_script.h"

// Closed, like the other popups. The panel holds the title, the place, the prize with its coin
// and orb marks and its doubled badge, the player's and the featured angler's figures, the two
// celebration marks, "WatchAdButton", "QuitButton" (collect) and the saving indicator.
engine::Handle<PopupContestResultsScript> BuildContestResultsPopup(engine::SceneObject& parent);

// Closed, like the other popups. The panel holds the tournament, the count and weight, the
// message, "NextButton" and the saving indicator.
engine::Handle<PopupFishingTripCompleteScript> BuildFishingTripCompletePopup(
    engine::SceneObject& parent);
