// Builds the skeeter-swatting popup and registers the templates it instantiates: the round's 3-D
// arena (its camera with the bobber that fires at every touch), one mosquito and the score
// pop-up of a swat.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_skeeter_swat_bonus_script.h"

inline constexpr const char* kSkeeterArenaTemplate = "Bonus\\SkeeterArena";
inline constexpr const char* kMosquitoTemplate = "Bonus\\Mosquito";
inline constexpr const char* kSkeeterScoreTemplate = "Bonus\\SkeeterScore";

// Closed. A welcome panel, the countdown, the play HUD with the clock, the mosquitoes' area, the
// game-over words, then the results panel with "ExitButton".
engine::Handle<PopupSkeeterSwatBonusScript> BuildSkeeterSwatBonusPopup(
    engine::SceneObject& parent);

// The arena, the mosquito (a button named "Mosquito" that wobbles and flies off) and the score.
void RegisterSkeeterSwatTemplates(engine::World& world);
