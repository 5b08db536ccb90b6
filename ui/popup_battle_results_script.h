// The battle's results: decides the outcome from the final weights (or a refund when nobody came),
// pays the orbs at OK, clears the battle and waits for the statistics upload before it closes.
#pragma once

#include <cstdint>

#include "ui/generic_popup_script.h"

enum BATTLE_OUTCOME : int {
    BATTLE_OUTCOME_WON = 0,
    BATTLE_OUTCOME_LOST = 1,
    BATTLE_OUTCOME_TIE = 2,
    BATTLE_OUTCOME_REFUND = 3,
};

class BattleRecord;

// The outcome of `battle` at `clock`: a refund for a battle still waiting after its start with
// no prior battle, else the weights decide.
BATTLE_OUTCOME DecideBattleOutcome(const BattleRecord& battle, std::int64_t clock);
// The orbs an outcome pays: twice the entry for a win, the entry back for a tie; a refund gives
// back what the entry took (nothing for a free one); a loss nothing. Never negative.
std::int32_t BattleReward(BATTLE_OUTCOME outcome, std::int32_t entryCost, std::int32_t entryPaid);

class PopupBattleResultsScript : public GenericPopupScript {
  public:
    PopupBattleResultsScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void PopupCleanup() override;
    void Update() override;

    void ButtonPressedOk();

    // Read by the refund check: no final battle info is asked while the results are up.
    static inline bool resultsPopupOpen = false;

    // ===== Scene values =====
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> outcomeText;
    engine::Handle<engine::Text> prizeLineText;
    engine::Handle<engine::Text> footerText;
    engine::Handle<engine::Text> playerNameText;
    engine::Handle<engine::Text> playerWeightText;
    engine::Handle<engine::Text> opponentNameText;
    engine::Handle<engine::Text> opponentWeightText;
    engine::Handle<engine::SceneObject> winBadge;
    engine::Handle<engine::SceneObject> prizeImage;
    engine::Handle<engine::SceneObject> prizeLine;
    engine::Handle<engine::SceneObject> okButton;
    engine::Handle<engine::SceneObject> waitingIndicator;

    // ===== This opening =====
    BATTLE_OUTCOME battleOutcome = BATTLE_OUTCOME_WON;
    std::int32_t rewardOrbs = 0;
    bool waitingForUpload = false;
    bool paid = false;
    // Quick battles refunded in a row; kept from one opening to the next.
    int unfilledQuickBattles = 0;

  private:
    void ShowOutcome(std::int32_t entryCost);
    void FinishAfterUpload();
};
