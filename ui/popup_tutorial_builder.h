// Scene helper: the tutorial popup's object tree, its pointer targets and demonstrations.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_tutorial_main.h"

// Build it after the fishing screen's HUD: its pointers are aimed at the HUD's buttons, found by
// name; an element the HUD does not have gets a small target of the tutorial's own. The popup
// lets touches through around its panel, so that a page can wait for a HUD button to be pressed.
// Its Next button is the child "NextButton".
engine::Handle<PopupTutorialMain> BuildTutorialPopup(engine::SceneObject& parent);
