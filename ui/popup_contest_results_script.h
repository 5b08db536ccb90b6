// The page of a finished tournament's result: the player's place, the prize (a video may double a
// coin prize), the player's and the featured angler's figures. Collecting credits the prize,
// moves the player to the new bracket and closes once that upload has gone through.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"

struct ContestResultsReply;

class PopupContestResultsScript : public GenericPopupScript {
  public:
    PopupContestResultsScript();

    // Wakes as every popup does, then takes the double-winnings video's end from the video
    // layer.
    void Awake() override;

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    // The place with its English ordinal: 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 111th;
    // a negative place has no suffix.
    static std::string RankToString(int rank);
    // The prize text: the prize times the multiplier.
    void SetPrizeAmountText();
    void ButtonPressedWatchAd();
    // Collect: credits the prize and the new bracket once, then waits for the upload.
    void ButtonPressedQuit();
    // How the double-winnings video ended (the video layer calls it): watched doubles the
    // prize; otherwise the offer shows again.
    void DoubleWinningsVideoEnded(bool watched);

    // ===== Scene values =====
    engine::Handle<engine::Text> rankText;
    engine::Handle<engine::Text> prizeAmountText;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> playerWeightText;
    engine::Handle<engine::Text> playerCountText;
    engine::Handle<engine::Text> featuredNameText;
    engine::Handle<engine::Text> featuredWeightText;
    engine::Handle<engine::Text> featuredFishCountText;
    engine::Handle<engine::SceneObject> waitingIndicator;
    engine::Handle<engine::SceneObject> quitButtonObject;
    engine::Handle<engine::SceneObject> orbPrizeImage;
    engine::Handle<engine::SceneObject> coinPrizeImage;
    engine::Handle<engine::SceneObject> celebrationEffect1;
    engine::Handle<engine::SceneObject> celebrationEffect2;
    engine::Handle<engine::SceneObject> watchAdButtonObject;
    engine::Handle<engine::SceneObject> doubledBadge;

    // ===== This opening =====
    bool closing = false;
    int prizeMultiplier = 1;
    int baseMultiplier = 1;

  private:
    // The server component's record; null without a game manager or server.
    const ContestResultsReply* Results() const;
    // The prize with the multiplier, kept within what the balances hold.
    std::int32_t PrizeNow() const;
    void CloseAfterUpload();
};
