// Builds the object trees of the battle popups: the battle page variants, find-a-friend, the
// friend reminder, and the battle begins, complete and results popups.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"

// All of them, closed, under `parent`, by the names the game manager finds them by. The battle
// page variants differ in their battle buttons: the daily page offers the tournament and friend
// battles, the quick page the quick and friend battles, the quick-and-daily page all three, and
// the first-battle pages one free battle each (quick or tournament).
void BuildBattlePopups(engine::SceneObject& parent);
