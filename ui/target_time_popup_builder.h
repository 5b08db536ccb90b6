// Builds the Target Time popup and registers the templates it instantiates: the 3-D target range
// (three variants, each with its camera and its group of targets), the score pop-up and the hit
// effect.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_target_time_bonus_script.h"

inline constexpr const char* kTargetRangeTemplate = "Bonus\\TargetRange";
inline constexpr const char* kTargetScoreTemplate = "Bonus\\TargetScore";
inline constexpr const char* kTargetHitEffectTemplate = "Bonus\\TargetHitEffect";

// Where the range stands in the world: far above the lakes, so their scenery is never in its view.
inline constexpr glm::vec3 kTargetRangePosition{0.0f, 500.0f, 0.0f};

// Closed. A welcome panel, the countdown, the play HUD with the round count, the game-over text,
// the layer of score pop-ups, then the results panel with "ExitButton".
engine::Handle<PopupTargetTimeBonusScript> BuildTargetTimeBonusPopup(engine::SceneObject& parent);

// The range's targets: each a box collider tagged as a target on the target's own object, its
// face (coin, gem and X pieces, one shown by kind) in front.
void RegisterTargetRangeTemplate(engine::World& world);
