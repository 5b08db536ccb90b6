// The game manager's bonus-round frame: the request flags, which popup each opens, the offer held
// back during a battle, and the close of the rod-button lesson's first page.
#include <array>
#include <cstddef>

#include "core/bonus_round_type.h"
#include "core/game_manager_script.h"
#include "engine/scene_object.h"
#include "engine/ui_image.h"
#include "ui/generic_popup_script.h"
#include "ui/popup_tutorial_main.h"

namespace {

struct BonusRoundRow {
    bool GameManagerScript::*flag;
    GameManagerScript::ObjectHandle GameManagerScript::*popup;
};

// Indexed by BonusRoundType, in the order the flags are served; row 0 (TYPE_NONE) is the choice.
constexpr std::array<BonusRoundRow, kNumBonusRoundTypes> kBonusRoundRows = {{
    {&GameManagerScript::pendingChooseBonusRound, &GameManagerScript::chooseBonusRoundPopup},
    {&GameManagerScript::pendingBobbinBobberRound, &GameManagerScript::bobbingBobberBonusPopup},
    {&GameManagerScript::pendingTargetTimeRound, &GameManagerScript::targetTimeBonusPopup},
    {&GameManagerScript::pendingSwattinSkeetersRound, &GameManagerScript::skeeterSwatBonusPopup},
    {&GameManagerScript::pendingBigSpinRound, &GameManagerScript::bigSpinBonusPopup},
    {&GameManagerScript::pendingPressYerLuckRound, &GameManagerScript::pressYerLuckBonusPopup},
}};

bool IsRow(int type) {
    return type >= 0 && type < kNumBonusRoundTypes;
}

}  // namespace

bool GameManagerScript::PopupCheckForBonusRound() {
    for (int type = 0; type < kNumBonusRoundTypes; ++type) {
        const BonusRoundRow& row = kBonusRoundRows[static_cast<std::size_t>(type)];
        if (!(this->*row.flag)) continue;
        this->*row.flag = false;
        // A round whose popup is not in the scene yet would open an empty object that never
        // closes: the request is dropped instead.
        if (!BonusRoundAvailable(type)) {
            DebugLog("bonus round popup missing");
            continue;
        }
        StartPopup(this->*row.popup, false, -1, NoCloseHandler());
        return true;
    }
    return false;
}

void GameManagerScript::PostponedBonusRoundCheck() {
    if (!session) return;
    const int postponed = session->postponedBonusRound;
    if (postponed == kPostponedChooseBonusRound) {
        pendingChooseBonusRound = true;
    } else if (IsBonusRound(postponed)) {
        RequestBonusRound(postponed);
    }
    session->postponedBonusRound = 0;
}

bool GameManagerScript::RequestBonusRound(int type) {
    if (!IsRow(type)) return false;
    this->*kBonusRoundRows[static_cast<std::size_t>(type)].flag = true;
    return true;
}

GameManagerScript::ObjectHandle GameManagerScript::BonusRoundPopup(int type) const {
    if (!IsRow(type)) return {};
    return this->*kBonusRoundRows[static_cast<std::size_t>(type)].popup;
}

bool GameManagerScript::BonusRoundAvailable(int type) const {
    const ObjectHandle popup = BonusRoundPopup(type);
    return popup && popup->GetComponent<GenericPopupScript>();
}

void GameManagerScript::RodButtonPrePageClosed(engine::Transform& /*popup*/) {
    firstRunState.rodPresses = 0;
    firstRunState.rodButtonIntroduced = false;
    if (!tutorialPopup) return;
    const engine::Handle<PopupTutorialMain> tutorial =
        tutorialPopup->GetComponent<PopupTutorialMain>();
    if (!tutorial || !tutorial->pointerTargets.rodButtonTarget) return;
    if (auto image =
            tutorial->pointerTargets.rodButtonTarget->gameObject().GetComponent<engine::Image>()) {
        image->SetEnabled(true);
    }
}
