// The battle page: enter a quick, tournament or friend battle, read the rules and help, see the
// countdown to the next battle moment, and follow a battle under way.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "server/request_ticket.h"
#include "ui/generic_popup_script.h"

enum BattleType : int {
    BATTLE_TYPE_QUICK = 0,
    BATTLE_TYPE_TOURNAMENT = 1,
    BATTLE_TYPE_FRIEND = 2,
};

// The seconds the battle page counts down, by the battle's state at `clock`: the running
// tournament's end with no battle, else the battle's start or (once started) its end, negative
// after that. A contest length that is not positive counts nothing.
std::int64_t BattleCountdownSeconds(std::int32_t battleState, std::int64_t startTime,
                                    std::int64_t endTime, std::int64_t clock,
                                    std::int64_t contestLength, std::int64_t contestStartHour);

class PopupBattleScript : public GenericPopupScript {
  public:
    PopupBattleScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    void ButtonPressedBattle();
    void ButtonPressedBattleTournament();
    void ButtonPressedBattleFriend();
    void ButtonPressedHelp();
    void ButtonPressedHelpTournament();
    void ButtonPressedHelpFriend();
    void ButtonPressedCancelFriend();
    void ButtonPressedOk();

    void BattleCreated(RequestTicket& ticket);
    void BattleInfoReceived(RequestTicket& ticket);
    void FriendSearchClosed(engine::Transform& popup);
    void HelpPageClosed(engine::Transform& popup);

    void StartBattle(BattleType type);
    void RefreshBattlePage();
    void UpdateCountdown();

    // Production builds close entry this long before the tournament ends; others 10 s before.
    static constexpr std::int64_t kEntryClosesSeconds = 600;
    static constexpr std::int64_t kEntryClosesSecondsTest = 10;

    // ===== Scene values =====
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> timerCaptionText;
    engine::Handle<engine::Text> countdownText;
    engine::Handle<engine::SceneObject> entryOpenCaption;
    engine::Handle<engine::Text> statusText;
    engine::Handle<engine::Text> entryMessageText;
    std::array<engine::Handle<engine::Text>, 3> entryCostTexts;
    engine::Handle<engine::Text> rulesText;
    std::array<engine::Handle<engine::Text>, 2> prizeTexts;
    engine::Handle<engine::Text> friendCaptionText;
    engine::Handle<engine::Text> friendLineText;
    std::array<engine::Handle<engine::Text>, 2> pendingTexts;
    engine::Handle<engine::Text> playerNameText;
    engine::Handle<engine::Text> playerWeightText;
    engine::Handle<engine::Text> opponentNameText;
    engine::Handle<engine::Text> opponentWeightText;
    // Quick, tournament, friend: the battle buttons and their help buttons.
    std::array<engine::Handle<engine::Button>, 3> battleButtons;
    std::array<engine::Handle<engine::Button>, 3> helpButtons;
    engine::Handle<engine::Button> cancelFriendButton;
    engine::Handle<engine::Button> okButton;
    engine::Handle<engine::SceneObject> detailsPanel;
    engine::Handle<engine::SceneObject> entryPanel;
    engine::Handle<engine::SceneObject> pendingPanel;
    engine::Handle<engine::SceneObject> entryCostGroup;
    engine::Handle<engine::SceneObject> pageBody;
    engine::Handle<engine::SceneObject> requestSpinner;
    engine::Handle<engine::SceneObject> infoSpinner;

    // ===== This opening =====
    std::int64_t countdownSeconds = 0;
    std::string battleRules =
        "- Play Head-to-Head vs. Another Player\n- Highest Total Weight Wins\n- Players Still "
        "Compete in the Daily Tournament";
    bool closeRequested = false;
    bool entryInFlight = false;
    bool scoresReceived = false;
    bool quickHelpRequested = false;
    bool tournamentHelpRequested = false;
    bool friendHelpRequested = false;
    bool helpPageOpen = false;

  private:
    void BattleCallbackCommon(RequestTicket& ticket);
    void ChooseBattle(int battleKind, BattleType type);
    void RequestHelp(bool& flag);
    void ShowButtonRows(bool shown);
    void SetBattleButtons(bool shown, bool interactable);
    void ShowPending(const std::string& title);
    void RefreshNoBattle();
    bool ChecksOpenedPopup();
    void ShowCountdownText();
    template <class Callback>
    void Queue(FishingMessageId id, std::int32_t retries, Callback callback);
};
