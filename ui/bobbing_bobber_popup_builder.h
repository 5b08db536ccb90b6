// Builds the nibbling-bobbers popup and registers the templates it instantiates: the field of
// bobbers laid on the water at the player's spot, and the score pop-up of a catch.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_bobbing_bobber_bonus_script.h"

inline constexpr const char* kBobberFieldTemplate = "Bonus\\BobberField";
inline constexpr const char* kBobberScoreTemplate = "Bonus\\BobberScore";

// Closed. A welcome panel, the countdown, the play HUD with the clock, the end words, then the
// results panel with "ExitButton".
engine::Handle<PopupBobbingBobberBonusScript> BuildBobbingBobberBonusPopup(
    engine::SceneObject& parent);

// The field: six bobbers out in front of the spot, each with its collider, its fish (crappie,
// catfish, bass) and the empty hook that a lift can bring up.
void RegisterBobbingBobberTemplates(engine::World& world);
