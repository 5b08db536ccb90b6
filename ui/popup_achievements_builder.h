// Builds the achievements popup's object tree under a parent the scene builder gives.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_achievements_script.h"

// Closed, covering its parent with a clear touch blocker. The main panel holds the achievement
// (description, progress bar, reward, the completed group) and the buttons: "ClaimButton", the
// two visit buttons and "SkipButton" in the button group, which a waiting indicator replaces
// while an upload is awaited, and "QuitButton", which closes. The goal-reached introduction is
// an animation on the popup's object that plays on the "Intro" child and raises the four
// GoalReached events. Build it before the game manager wakes, so that it finds it.
engine::Handle<PopupAchievementsScript> BuildAchievementsPopup(engine::SceneObject& parent);
