// The gift popup: a gift the server holds for the player, the daily gift, or the welcome-back
// gift of orbs. OK grants it once, clears what offered it and closes once the upload that tells
// the server has gone through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/session_record.h"
#include "ui/generic_popup_script.h"

class PopupGiftScript : public GenericPopupScript {
  public:
    // Where the gift comes from: the launch value.
    static constexpr int kFromServer = 0;
    static constexpr int kDaily = 1;
    static constexpr int kAway = 2;
    // What it gives.
    static constexpr int kCoins = 0;
    static constexpr int kBlueGems = 1;
    static constexpr int kGems = 2;
    static constexpr int kUnlimited = 3;
    // The very first daily gift, whatever the settings say.
    static constexpr int kFirstDailyGiftGems = 5;
    // After a gift is taken, until new game settings come: the daily gift's kind and amount.
    static constexpr int kDailyGiftAmountAfterTaking = 1000;

    PopupGiftScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    // Once an opening: grants, clears the offer and asks for the upload that books it.
    void ButtonPressedOk();

    // Every two-character "\n" (a backslash and an n, as a server message may carry it) becomes
    // a line break.
    static std::string WithLineBreaks(std::string_view text);

    // ===== Scene values =====
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::SceneObject> coinsIcon;
    engine::Handle<engine::SceneObject> blueGemsIcon;
    engine::Handle<engine::SceneObject> gemsIcon;
    engine::Handle<engine::SceneObject> unlimitedIcon;
    engine::Handle<engine::SceneObject> savingIndicator;
    engine::Handle<engine::SceneObject> okButtonObject;

    // ===== This opening =====
    bool okPressed = false;
    int giftKind = kCoins;
    int giftValue = 1;
    int giftSource = kFromServer;
    // The upload that carries this gift.
    StatsUploadReceipt uploadReceipt;

    // True while a welcome-back gift is on screen.
    static inline bool awayGiftShowing = false;

  private:
    void ShowAmount();
    void Grant();
    void ClearOffer();
    void Book();
    void Finish();
};
