// Builds the object tree of the popup that offers the bonus rounds.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_choose_bonus_round_script.h"

// Closed, covering its parent. The panel holds a title and one button per round, "RoundButton1"
// to "RoundButton5" by round type, each sending "ButtonPressedRoundN".
engine::Handle<PopupChooseBonusRoundScript> BuildChooseBonusRoundPopup(engine::SceneObject& parent);
