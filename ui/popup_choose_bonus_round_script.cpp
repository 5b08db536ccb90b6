/*
 * Offers the bonus rounds that are available and takes one pick. Opening decides which buttons
 * show and where; a press only records the choice, and the next Update while open asks the game
 * manager for that round, brings the fishing screen back and closes.
 */
#include "ui/popup_choose_bonus_round_script.h"

#include <cstddef>
#include <string>

#include "core/game_manager_script.h"
#include "engine/ui_rect_transform.h"

PopupChooseBonusRoundScript::PopupChooseBonusRoundScript() {
    for (int type = 1; type < kNumBonusRoundTypes; ++type) {
        // The lambda keeps its own copy of type, so button 3 still calls ButtonPressedRound(3)
        // after the loop has ended.
        RegisterMessage("ButtonPressedRound" + std::to_string(type),
                        [this, type] { ButtonPressedRound(type); });
    }
}

void PopupChooseBonusRoundScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    chosenRound = 0;
    ShowFishingScreen(false);
    anyOffered = false;
    std::size_t place = 0;
    for (int type = 1; type < kNumBonusRoundTypes; ++type) {
        const engine::Handle<engine::SceneObject>& button =
            roundButtons[static_cast<std::size_t>(type)];
        const bool offered = gameManager && gameManager->BonusRoundAvailable(type);
        ShowObject(button, offered);
        anyOffered = anyOffered || offered;
        if (!offered || !button) continue;
        if (auto rect = button->GetComponent<engine::RectTransform>();
            rect && place < buttonPlaces.size()) {
            rect->SetAnchoredPosition(buttonPlaces[place]);
        }
        // Counted only for a button that shows: with types 2 and 4 offered, they take places 0 and
        // 1.
        ++place;
    }
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupChooseBonusRoundScript::ButtonPressedRound(int type) {
    if (!isOpen || !IsBonusRound(type)) return;
    const engine::Handle<engine::SceneObject>& button =
        roundButtons[static_cast<std::size_t>(type)];
    if (button && !button->activeSelf()) return;
    chosenRound = type;
    PlayClickSound();
}

void PopupChooseBonusRoundScript::Update() {
    // With no round in the scene there is nothing to pick: the offer ends rather than trap
    // the player on a page without a way out.
    if (isOpen && (IsBonusRound(chosenRound) || !anyOffered)) {
        // With nothing offered the page closes without asking for a round.
        if (gameManager && anyOffered) gameManager->RequestBonusRound(chosenRound);
        ShowFishingScreen(true);
        PopupCleanup();
    }
    GenericPopupScript::Update();
}
