// Builds the lakes popup's object tree under a parent the scene builder gives.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_lakes_script.h"

// Closed, covering its parent. Three pages under one title: the lake map (a viewport on a wider
// strip of ten "Lake<n>Button"s, each with its name, lock group, unlocked marker and buy button),
// the fish-size page ("CurrentLakeFishButton", "HighestLakeFishButton") and the spot map
// ("Spot0Button" to "Spot2Button" over one picture per lake, scaling in when shown). Below them
// "NextButton" and "QuitButton", which a waiting indicator replaces while an upload is awaited.
// Build it before the game manager wakes, so that it finds it.
engine::Handle<PopupLakesScript> BuildLakesPopup(engine::SceneObject& parent);
