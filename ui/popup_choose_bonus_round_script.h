// The popup that offers the bonus rounds after a level-up: the player picks one, the popup asks
// for that round and closes, and the round's own popup opens on a following frame.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "core/bonus_round_type.h"
#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/generic_popup_script.h"

class PopupChooseBonusRoundScript : public GenericPopupScript {
  public:
    PopupChooseBonusRoundScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    // The button of a round: the last one pressed before the next frame is the choice. A type
    // that is not a round, or a round not offered, is ignored.
    void ButtonPressedRound(int type);

    // The button object of each round, by BonusRoundType (entry 0 unused). A round whose popup is
    // not in the scene has its button hidden.
    std::array<engine::Handle<engine::SceneObject>, kNumBonusRoundTypes> roundButtons;
    // Where the offered buttons stand, top first: the rounds offered fill them in type order,
    // so no gap shows where a round is missing.
    std::vector<glm::vec2> buttonPlaces;

    // 0 while nothing is picked, else the BonusRoundType of the button pressed.
    int chosenRound = 0;
    // Some round could be offered at this opening.
    bool anyOffered = false;
};
