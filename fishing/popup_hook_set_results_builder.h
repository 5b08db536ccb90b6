// Builds the results page's object tree under a parent the scene builder gives.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "fishing/popup_hook_set_results_script.h"

// The name the game manager finds the page by.
std::string HookSetResultsPopupName();

// Closed (inactive), covering its parent with a clear touch blocker; a catch panel and a miss
// panel, each with its OK button and waiting indicator; the opening animation, which plays each
// time the page opens and raises the slide-out, landed-it and end-of-slide events. Build it
// before the game manager wakes, so that it finds it.
engine::Handle<PopupHookSetResultsScript> BuildHookSetResultsPopup(engine::SceneObject& parent);
