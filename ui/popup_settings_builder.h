// Builds the settings and statistics popup's object tree.
#pragma once

#include "core/game_manager_script.h"
#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_settings_script.h"

// Closed, covering its parent with a clear touch blocker. The panel holds the two tab buttons
// ("SettingsTabButton", "StatsTabButton"), "QuitButton", and a scroll window whose content holds
// the settings page (a row per switch with its button, the touch-sensitivity slider, the help,
// mail, social, nickname and reset buttons) and the statistics page; the unique id and version
// texts sit under the window. Build it before the game manager wakes: its slider is the one the
// start-up sets from the saved sensitivity.
engine::Handle<PopupSettingsScript> BuildSettingsPopup(engine::SceneObject& parent);
