/*
 * Keeps the battle page in step with shared state: while the page is open, Update has
 * RefreshBattlePage read the session, profile and current battle from GameManagerScript and choose
 * the entry, details or pending panel. Help, cancel and OK presses only leave flags for a later
 * Update, while the battle buttons go straight to StartBattle. StartBattle queues the entry, and
 * BattleCreated takes the orbs once the reply is ready. For a filled battle, PopupInitialize also
 * asks for battle info, and BattleInfoReceived asks again until it arrives or the page closes.
 * Help and friend search hide pageBody, and their close callbacks bring it back.
 */
#include "ui/popup_battle_script.h"

#include <glm/vec4.hpp>

#include "core/audio_clip_ids.h"
#include "core/duration_formatter.h"
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "core/tutorial_type.h"
#include "engine/hidden_string.h"
#include "server/battle_record.h"
#include "server/server_script.h"
#include "ui/popup_battle_find_friend_script.h"
#include "ui/popup_tutorial_main.h"

namespace {

using engine::HiddenString;
using Finder = PopupBattleFindFriendScript;

// Marks the friend line while a friend is chosen; RefreshBattlePage puts kWhite back once the
// choice is cancelled.
constexpr glm::vec4 kFriendChosenColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A widget that is not wired up in the scene is skipped, so callers pass handles without testing
// them first. The whole game object is switched, not just the button's interactable state.
void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
void SetShown(const engine::Handle<engine::Text>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

std::string Weight(std::int32_t ounces) {
    return GameManagerScript::OuncesToString(ounces, true);
}

}  // namespace

std::int64_t BattleCountdownSeconds(std::int32_t battleState, std::int64_t startTime,
                                    std::int64_t endTime, std::int64_t clock,
                                    std::int64_t contestLength, std::int64_t contestStartHour) {
    switch (battleState) {
        case BATTLE_STATE_NO_BATTLE: {
            // A length of 0 from the server must not reach the modulo.
            if (contestLength <= 0) return 0;
            // With a length of 86400 and a start hour of 6, a clock of 20000 gives (20000 - 21600)
            // % 86400 = -1600, because C++ keeps the sign of the dividend. Adding the length makes
            // 84800, so 1600 seconds remain. Without that step the result would exceed one contest
            // length.
            std::int64_t into = (clock - contestStartHour * 3600) % contestLength;
            if (into < 0) into += contestLength;
            // Exactly on a contest boundary `into` is 0 and the full length is returned, so this
            // case counts from contestLength down to 1 and never shows 0.
            return contestLength - into;
        }
        case BATTLE_STATE_NEEDS_FILLING:
        case BATTLE_STATE_FILLED:
            // Start 1000 and end 1600 give 100 at clock 900, 600 at clock 1000 and -100 at clock
            // 1700. The start second itself already counts towards the end.
            return clock < startTime ? startTime - clock : endTime - clock;
        default:
            return 0;
    }
}

// Handlers are found by these strings, so renaming a method does not change the message it answers
// to.
PopupBattleScript::PopupBattleScript() {
    RegisterMessage("ButtonPressedBattle", [this] { ButtonPressedBattle(); });
    RegisterMessage("ButtonPressedBattleTournament", [this] { ButtonPressedBattleTournament(); });
    RegisterMessage("ButtonPressedBattleFriend", [this] { ButtonPressedBattleFriend(); });
    RegisterMessage("ButtonPressedHelp", [this] { ButtonPressedHelp(); });
    RegisterMessage("ButtonPressedHelpTournament", [this] { ButtonPressedHelpTournament(); });
    RegisterMessage("ButtonPressedHelpFriend", [this] { ButtonPressedHelpFriend(); });
    RegisterMessage("ButtonPressedCancelFriend", [this] { ButtonPressedCancelFriend(); });
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
}

// Sends a request whose reply goes to a member function of this popup. The lambda holds a handle
// instead of a bare pointer and tests it when the reply comes, so a reply that outlives the popup
// is dropped. The test is for existence, not for isOpen: a callback can still run on a closed
// page. With no server, nothing is queued and the callback is not called.
template <class Callback>
void PopupBattleScript::Queue(FishingMessageId id, std::int32_t retries, Callback callback) {
    if (!gameManager || !gameManager->mainServer) return;
    const auto self = GetComponent<PopupBattleScript>();
    gameManager->mainServer->ServerQueueRequest(id,
                                                TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES,
                                                retries, [self, callback](RequestTicket& ticket) {
                                                    if (self) ((*self).*callback)(ticket);
                                                });
}

// Puts the page back to a known state on each opening, since the same object keeps its fields and
// widgets from the last one. The first RefreshBattlePage has to come after the flags are reset,
// because RefreshNoBattle reads entryInFlight.
void PopupBattleScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    GameManagerScript* manager = gameManager.get();
    const auto& session = GameManagerScript::session;
    const auto& profile = GameManagerScript::profile;
    const auto& battle = GameManagerScript::currentBattle;
    if (manager) {
        // Update shows these areas and the HUD again when it closes the page; the two places must
        // stay paired.
        manager->ShowSideArea(false);
        manager->ShowBottomArea(false);
        ShowObject(manager->fishingHud, false);
    }
    ShowObject(requestSpinner, false);
    ShowObject(infoSpinner, false);
    SetShown(cancelFriendButton, false);
    ShowButtonRows(true);
    for (const auto& row : {battleButtons, helpButtons}) {
        for (const auto& button : row) {
            if (button) button->SetInteractable(true);
        }
    }
    if (cancelFriendButton) cancelFriendButton->SetInteractable(true);
    if (okButton) okButton->SetInteractable(true);
    const std::int32_t cost = session ? session->GetBattleEntryOrbs() : 0;
    // The prize shown is both players' entries together: an entry of 5 orbs shows 10. It ignores
    // the free tutorial entry.
    for (const auto& prize : prizeTexts) SetText(prize, std::to_string(2 * cost));
    SetText(playerWeightText, "");
    SetText(opponentWeightText, "");
    SetText(opponentNameText, "---");
    SetShown(countdownText, true);
    // Until this opening has its own reply, a battle under way shows "..." for both weights rather
    // than the ounces left from an earlier one.
    scoresReceived = false;
    UpdateCountdown();
    ShowCountdownText();
    if (profile) SetText(playerNameText, profile->nickname);
    // Only a filled battle has scores to fetch. The OK button stays hidden behind the spinner
    // until BattleInfoReceived gets a ready reply, unless RefreshBattlePage finds battles switched
    // off and shows it.
    if (battle && battle->battleState == BATTLE_STATE_FILLED) {
        ShowObject(infoSpinner, true);
        SetShown(okButton, false);
        Queue(FishingMessageId::FISHING_MESSAGE_ID_GET_BATTLE_INFO, 5,
              &PopupBattleScript::BattleInfoReceived);
    } else {
        ShowObject(infoSpinner, false);
        SetShown(okButton, true);
    }
    closeRequested = false;
    // This class clears entryInFlight nowhere else, so one opening of the page sends at most one
    // entry.
    entryInFlight = false;
    quickHelpRequested = tournamentHelpRequested = friendHelpRequested = false;
    helpPageOpen = false;
    RefreshBattlePage();
    // A tutorial popup still showing when the page opens is moved on as if its next button had
    // been pressed.
    if (manager && manager->tutorialPopup && manager->tutorialPopup->activeInHierarchy()) {
        if (auto tutorial = manager->tutorialPopup->GetComponent<PopupTutorialMain>()) {
            tutorial->ForceButtonPressedNext();
        }
    }
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

// Zeroes the value first, so a missing session or battle leaves 0 and not the last count.
// RefreshNoBattle compares the result with the entry limit, and BattleCallbackCommon passes it on,
// so it is more than display text.
void PopupBattleScript::UpdateCountdown() {
    countdownSeconds = 0;
    const auto& session = GameManagerScript::session;
    const auto& battle = GameManagerScript::currentBattle;
    if (!session || !battle) return;
    countdownSeconds = BattleCountdownSeconds(
        battle->battleState, battle->startTime, battle->endTime, session->GetClock(),
        session->GetContestLength(), session->GetContestStartHour());
}

void PopupBattleScript::ShowCountdownText() {
    SetText(countdownText, DurationFormatter::FormatDuration(countdownSeconds));
}

void PopupBattleScript::ShowButtonRows(bool shown) {
    for (const auto& button : battleButtons) SetShown(button, shown);
    for (const auto& button : helpButtons) SetShown(button, shown);
    ShowObject(entryCostGroup, shown);
}

// Unlike ShowButtonRows, this also sets whether the buttons can be pressed, and it leaves the help
// buttons and the entry cost alone.
void PopupBattleScript::SetBattleButtons(bool shown, bool interactable) {
    for (const auto& button : battleButtons) {
        SetShown(button, shown);
        if (button) button->SetInteractable(interactable);
    }
}

// Hides the entry and details panels as it shows the pending one, so that one panel is up at a
// time. The caller fills pendingTexts itself.
void PopupBattleScript::ShowPending(const std::string& title) {
    SetText(titleText, title);
    SetText(timerCaptionText, "");
    SetShown(countdownText, false);
    ShowObject(entryOpenCaption, false);
    ShowObject(detailsPanel, false);
    ShowObject(entryPanel, false);
    ShowObject(pendingPanel, true);
}

// Redraws the page from shared state and keeps no memory of what it drew before, so it can run on
// every open frame. Each branch must therefore set whatever another branch may have changed. If
// session, profile or battle is missing, it returns with the widgets as they were and
// countdownSeconds at 0.
void PopupBattleScript::RefreshBattlePage() {
    UpdateCountdown();
    const auto& session = GameManagerScript::session;
    const auto& profile = GameManagerScript::profile;
    const auto& battle = GameManagerScript::currentBattle;
    if (!session || !profile || !battle) return;

    // friendChosen is a static of the friend search popup, read afresh on each pass. That is why
    // neither the search nor the cancel button has to notify this page: the caption, colour and
    // buttons follow the flag on the next refresh.
    if (Finder::friendChosen) {
        SetText(friendCaptionText, HiddenString("Your friend:").Reveal());
        SetText(friendLineText, Finder::chosenFriendNickname);
        if (friendLineText) friendLineText->SetColor(kFriendChosenColor);
        SetShown(cancelFriendButton, true);
        SetShown(helpButtons[BATTLE_TYPE_FRIEND], false);
    } else {
        SetText(friendCaptionText, HiddenString("Battle a friend:").Reveal());
        SetText(friendLineText, HiddenString("Find them by their id").Reveal());
        if (friendLineText) friendLineText->SetColor(kWhite);
        SetShown(cancelFriendButton, false);
        SetShown(helpButtons[BATTLE_TYPE_FRIEND], true);
    }

    // An id of -1 means no earlier battle. A battle still waiting for its results comes before the
    // current battle's state, and StartBattle refuses a new entry for as long as it lasts.
    if (battle->priorBattleID != -1) {
        ShowPending(HiddenString("RESULTS PENDING #").Reveal() +
                    std::to_string(battle->priorBattleID));
        SetText(pendingTexts[0], HiddenString("Your battle is over").Reveal());
        SetText(pendingTexts[1], HiddenString("The results are on their way").Reveal());
    } else if (session->finalBattleInfoTicket != -1) {
        ShowPending(HiddenString("CHECKING YOUR BATTLE").Reveal());
        SetText(pendingTexts[0], HiddenString("Looking for your opponent").Reveal());
        SetText(pendingTexts[1], HiddenString("One moment...").Reveal());
    } else {
        ShowObject(pendingPanel, false);
        // battleJoined is 0 for tournament, 1 for quick and 2 for friend, as ChooseBattle stores
        // it. This is not the BattleType order, where quick is 0 and tournament is 1, so the two
        // must not be swapped.
        const bool quickOrFriend = profile->battleJoined == 1 || profile->battleJoined == 2;
        switch (battle->battleState) {
            case BATTLE_STATE_FILLED:
                SetText(titleText,
                        HiddenString("BATTLE #").Reveal() + std::to_string(battle->battleID));
                SetText(opponentNameText, battle->opponentNickname);
                SetShown(countdownText, true);
                // The same test as in BattleCountdownSeconds, so the caption changes from start to
                // end at the moment the number does.
                if (session->GetClock() < battle->startTime) {
                    SetText(timerCaptionText, HiddenString("Battle Starts In").Reveal());
                    SetText(
                        statusText,
                        quickOrFriend
                            ? HiddenString("Get ready: your battle starts soon!").Reveal()
                            : HiddenString("Your battle starts with the next tournament").Reveal());
                    SetText(playerWeightText, "");
                    SetText(opponentWeightText, "");
                } else {
                    SetText(timerCaptionText, HiddenString("Battle Ends In").Reveal());
                    SetText(statusText,
                            HiddenString("Battle on: land the heaviest fish!").Reveal());
                    // scoresReceived turns true in BattleInfoReceived, and the next refresh swaps
                    // the dots for the real weights.
                    SetText(playerWeightText,
                            scoresReceived ? Weight(battle->ownOunces) : std::string("..."));
                    SetText(opponentWeightText,
                            scoresReceived ? Weight(battle->opponentOunces) : std::string("..."));
                }
                ShowButtonRows(true);
                ShowObject(detailsPanel, true);
                ShowObject(entryPanel, false);
                break;
            case BATTLE_STATE_NEEDS_FILLING: {
                SetText(titleText, HiddenString("WAITING FOR AN OPPONENT").Reveal());
                SetText(timerCaptionText, HiddenString("Battle Starts In").Reveal());
                SetText(opponentNameText, HiddenString("Searching...").Reveal());
                SetText(opponentWeightText, "");
                SetShown(countdownText, true);
                // Built once, on the first pass through this case, then reused. The order follows
                // battleJoined, and the fourth text is for values outside 0 to 2: a stored 2 picks
                // "Waiting for your friend", a stored -1 picks index 3.
                static const std::string kWaiting[] = {
                    HiddenString("Finding you an opponent for the next tournament").Reveal(),
                    HiddenString("Finding you an opponent for a quick battle").Reveal(),
                    HiddenString("Waiting for your friend").Reveal(),
                    HiddenString("Finding you an opponent").Reveal(),
                };
                const int kind = profile->battleJoined;
                SetText(statusText, kWaiting[kind >= 0 && kind <= 2 ? kind : 3]);
                ShowButtonRows(true);
                ShowObject(detailsPanel, true);
                ShowObject(entryPanel, false);
                break;
            }
            case BATTLE_STATE_NO_BATTLE:
                RefreshNoBattle();
                break;
            default:
                break;
        }
    }

    // A tutorial level of -1 switches battles off. This has to stay after the branches above,
    // since they may have just shown the same buttons. OK is shown so that the page can still be
    // closed.
    if (session->GetBattleTutorialLevel() == -1) {
        for (const auto& row : {battleButtons, helpButtons}) {
            for (const auto& button : row) SetShown(button, false);
        }
        SetShown(cancelFriendButton, false);
        SetShown(okButton, true);
        ShowObject(entryCostGroup, false);
        SetText(entryMessageText, HiddenString("Battles are off right now").Reveal());
    }
}

// Draws the entry panel. It uses session and profile without testing them and relies on a fresh
// countdownSeconds; RefreshBattlePage provides both before it calls. The order of the tests
// matters: a player below the level is told so even when entry has closed.
void PopupBattleScript::RefreshNoBattle() {
    const auto& session = GameManagerScript::session;
    const auto& profile = GameManagerScript::profile;
    SetText(timerCaptionText, "");
    SetShown(countdownText, false);
    // The free entry shown here matches StartBattle, which skips the orb check, and BattleCreated,
    // which records 0 as paid, under the same flag.
    for (const auto& cost : entryCostTexts) {
        SetText(cost, GameManagerScript::battleTutorialStarted
                          ? HiddenString("FREE").Reveal()
                          : std::to_string(session->GetBattleEntryOrbs()));
    }
    SetText(rulesText, battleRules);
    const std::int32_t battleLevel = session->GetBattleTutorialLevel();
    const std::int64_t closes =
        GameManagerScript::IsProductionBuild() ? kEntryClosesSeconds : kEntryClosesSecondsTest;
    // Levels are stored one lower than they are shown. With a battleLevel of 3, a player whose
    // GetLevel() is 2 is told to reach level 4, and gets in once GetLevel() returns 3.
    if (profile->GetLevel() < battleLevel) {
        const std::string level = std::to_string(battleLevel + 1);
        SetText(titleText, HiddenString("BATTLES OPEN AT LEVEL ").Reveal() + level);
        SetText(entryMessageText, HiddenString("Reach level ").Reveal() + level +
                                      HiddenString(" to battle other anglers").Reveal());
        SetBattleButtons(false, false);
        for (const auto& button : helpButtons) SetShown(button, false);
        ShowObject(entryCostGroup, false);
    } else if (countdownSeconds < closes) {
        SetText(titleText, HiddenString("TOO LATE TO ENTER").Reveal());
        SetText(entryMessageText,
                HiddenString("The tournament ends soon: battle in the next one!").Reveal());
        if (!entryInFlight) {
            for (const auto& button : battleButtons) SetShown(button, false);
            for (const auto& button : helpButtons) SetShown(button, false);
            ShowObject(entryCostGroup, false);
        }
    } else {
        SetText(entryMessageText, "");
        SetText(titleText, HiddenString("ENTER A BATTLE").Reveal());
        ShowObject(entryOpenCaption, true);
        // StartBattle hides the rows while its request runs. As this code runs again on the next
        // frame, without the test it would bring them straight back and offer a second entry.
        if (!entryInFlight) {
            SetBattleButtons(true, true);
            SetShown(helpButtons[BATTLE_TYPE_QUICK], true);
            SetShown(helpButtons[BATTLE_TYPE_TOURNAMENT], true);
            SetShown(helpButtons[BATTLE_TYPE_FRIEND], !Finder::friendChosen);
            ShowObject(entryCostGroup, true);
        }
    }
    ShowObject(detailsPanel, false);
    ShowObject(entryPanel, true);
}

// The checks run in order of priority and stop at the first that returns true, so the later ones
// wait for another frame.
bool PopupBattleScript::ChecksOpenedPopup() {
    GameManagerScript* m = gameManager.get();
    return m && (m->PopupCheckFishingTripComplete() || m->PopupCheckForBattleBegins() ||
                 m->PopupCheckForBattleResults() || m->PopupCheckForBattleRefund());
}

void PopupBattleScript::Update() {
    if (isOpen) {
        // The help buttons only set a flag; the popup is opened here. helpPageOpen keeps a second
        // help page from starting until HelpPageClosed clears it.
        if ((quickHelpRequested || tournamentHelpRequested || friendHelpRequested) &&
            !helpPageOpen && gameManager) {
            helpPageOpen = true;
            ShowObject(pageBody, false);
            const int page = quickHelpRequested        ? TUTORIAL_TYPE_QUICK_BATTLE_HELP
                             : tournamentHelpRequested ? TUTORIAL_TYPE_TOURNAMENT_BATTLE_HELP
                                                       : TUTORIAL_TYPE_FRIEND_BATTLE_HELP;
            const auto self = GetComponent<PopupBattleScript>();
            gameManager->StartPopup(gameManager->tutorialPopup, false, page,
                                    [self](engine::Transform& popup) {
                                        if (self) self->HelpPageClosed(popup);
                                    });
            // Cleared once used, or the same help page would open again as soon as helpPageOpen
            // falls back to false.
            quickHelpRequested = tournamentHelpRequested = friendHelpRequested = false;
        }
        bool checkOpened = false;
        // While help is up the other popup checks are left out, so none of them opens over it or
        // closes this page underneath. The countdown keeps running.
        if (helpPageOpen) {
            RefreshBattlePage();
            ShowCountdownText();
        } else {
            checkOpened = ChecksOpenedPopup();
            if (!checkOpened) {
                RefreshBattlePage();
                ShowCountdownText();
            }
        }
        // The page closes on OK or when one of the checks has opened its own popup. Both ways
        // bring back what PopupInitialize hid.
        if (closeRequested || checkOpened) {
            GameManagerScript* manager = gameManager.get();
            if (manager) {
                manager->ShowSideArea(true);
                manager->ShowBottomArea(true);
                ShowObject(manager->fishingHud, true);
            }
            const auto& battle = GameManagerScript::currentBattle;
            // The reminder is for a player who picked a friend and then left without entering. It
            // is tied to closeRequested, so it does not appear when a check closed the page.
            if (closeRequested && Finder::friendChosen && battle &&
                battle->battleState == BATTLE_STATE_NO_BATTLE && manager) {
                manager->StartPopup(manager->friendReminderPopup, false, -1);
            }
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}

// battleKind is the number saved in the profile, and type is the index used for buttons and
// requests. They number the kinds differently: quick is 1 in the first and 0 in the second.
void PopupBattleScript::ChooseBattle(int battleKind, BattleType type) {
    if (GameManagerScript::profile) {
        GameManagerScript::profile->battleJoined = battleKind;
        if (gameManager) gameManager->SaveUserID();
    }
    StartBattle(type);
}

void PopupBattleScript::ButtonPressedBattle() {
    ChooseBattle(1, BATTLE_TYPE_QUICK);
}
void PopupBattleScript::ButtonPressedBattleTournament() {
    ChooseBattle(0, BATTLE_TYPE_TOURNAMENT);
}
void PopupBattleScript::ButtonPressedBattleFriend() {
    ChooseBattle(2, BATTLE_TYPE_FRIEND);
}

// The first press wins: until Update has dealt with one request, presses on the other help buttons
// are ignored. The flag comes by reference so that all three buttons share the rule.
void PopupBattleScript::RequestHelp(bool& flag) {
    if (quickHelpRequested || tournamentHelpRequested || friendHelpRequested) return;
    flag = true;
}
void PopupBattleScript::ButtonPressedHelp() {
    RequestHelp(quickHelpRequested);
}
void PopupBattleScript::ButtonPressedHelpTournament() {
    RequestHelp(tournamentHelpRequested);
}
void PopupBattleScript::ButtonPressedHelpFriend() {
    RequestHelp(friendHelpRequested);
}

// Clearing the flag is enough, since the next refresh redraws the friend line. The chosen nickname
// stays stored but is not shown.
void PopupBattleScript::ButtonPressedCancelFriend() {
    Finder::friendChosen = false;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
}

// Only records the wish to close; Update does the closing, where it can also restore the HUD and
// offer the friend reminder.
void PopupBattleScript::ButtonPressedOk() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    closeRequested = true;
}

void PopupBattleScript::StartBattle(BattleType type) {
    if (!isOpen || !gameManager) return;
    // Without a chosen friend the press opens the search instead, and nothing is sent or paid.
    // Closing the search does not resume the entry: the player presses the friend button again.
    if (type == BATTLE_TYPE_FRIEND && !Finder::friendChosen) {
        ShowObject(pageBody, false);
        const auto self = GetComponent<PopupBattleScript>();
        gameManager->StartPopup(gameManager->findFriendPopup, false, -1,
                                [self](engine::Transform& popup) {
                                    if (self) self->FriendSearchClosed(popup);
                                });
        return;
    }
    const auto& profile = GameManagerScript::profile;
    const auto& session = GameManagerScript::session;
    const auto& battle = GameManagerScript::currentBattle;
    if (!profile || !session || !battle) return;
    // One entry at a time, and only with no battle: a second press never pays twice or
    // replaces the battle under way.
    if (entryInFlight || battle->battleState != BATTLE_STATE_NO_BATTLE ||
        battle->priorBattleID != -1) {
        return;
    }
    // Only a check; the orbs are taken in BattleCreated. A player holding exactly the entry cost
    // may enter, and the tutorial entry skips the test.
    if (profile->GetOrbs() < session->GetBattleEntryOrbs() &&
        !GameManagerScript::battleTutorialStarted) {
        return;
    }
    ShowObject(requestSpinner, true);
    SetShown(okButton, false);
    ShowButtonRows(false);
    entryInFlight = true;
    // Indexed by BattleType, so the order must stay quick, tournament, friend.
    static constexpr FishingMessageId kEntries[] = {
        FishingMessageId::FISHING_MESSAGE_ID_SEND_BATTLE_QUICK_CREATE_REQUEST,
        FishingMessageId::FISHING_MESSAGE_ID_SEND_BATTLE_CREATE_REQUEST,
        FishingMessageId::FISHING_MESSAGE_ID_SEND_BATTLE_FRIEND_CREATE_REQUEST,
    };
    Queue(kEntries[type], 2, &PopupBattleScript::BattleCreated);
}

// Shared by both replies. The battle data is read from the server's messageBattleInfo and not from
// the ticket, and only on a ready status, so a failed request leaves currentBattle untouched.
void PopupBattleScript::BattleCallbackCommon(RequestTicket& ticket) {
    if (ticket.status == TicketStatus::TICKET_STATUS_READY && gameManager &&
        gameManager->mainServer && GameManagerScript::currentBattle) {
        GameManagerScript::currentBattle->FillFromBattleReply(
            gameManager->mainServer->messageBattleInfo);
        gameManager->ApplyBattleBegunNotice(countdownSeconds);
    }
}

// The spinner goes and OK returns whatever the outcome, so a failed entry does not trap the player
// on the page. The charge comes after the status test and is therefore made only for an accepted
// entry.
void PopupBattleScript::BattleCreated(RequestTicket& ticket) {
    ShowObject(requestSpinner, false);
    SetShown(okButton, true);
    BattleCallbackCommon(ticket);
    if (ticket.status != TicketStatus::TICKET_STATUS_READY) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_ENTER_NICKNAME_DAILY_CONTEST);
    const auto& profile = GameManagerScript::profile;
    const auto& session = GameManagerScript::session;
    if (profile && session) {
        if (GameManagerScript::battleTutorialStarted) {
            // The free entry is used up here, so the next one costs orbs.
            GameManagerScript::battleTutorialStarted = false;
            profile->battleEntryPaid = 0;
        } else {
            // A negative cost counts as 0 and cannot add orbs. With 12 orbs and a cost of 5, the
            // profile ends with 7 orbs and battleEntryPaid at 5.
            const std::int32_t cost = std::max(session->GetBattleEntryOrbs(), 0);
            profile->SetOrbs(profile->GetOrbs() - cost);
            profile->battleEntryPaid = cost;
        }
        Trace("battle entered", {{"paid", std::to_string(profile->battleEntryPaid)},
                                 {"orbs", std::to_string(profile->GetOrbs())}});
        // Saved after both the orbs and battleEntryPaid have changed, so that the stored pair
        // agrees.
        if (gameManager) gameManager->SaveUserID();
        // The entry taken from the orbs goes to the server too, or the next login would hand
        // it back.
        if (profile->battleEntryPaid > 0) session->RequestStatsUpload(false, false, false, false);
    }
    if (GameManagerScript::currentBattle) {
        SetText(opponentNameText, GameManagerScript::currentBattle->opponentNickname);
    }
}

// On a ready reply this lifts the spinner and hands the weights over to RefreshBattlePage through
// scoresReceived. Otherwise it queues itself again with 5 more retries, and the chain ends when a
// reply finds the page closed.
void PopupBattleScript::BattleInfoReceived(RequestTicket& ticket) {
    BattleCallbackCommon(ticket);
    if (ticket.status == TicketStatus::TICKET_STATUS_READY) {
        scoresReceived = true;
        ShowObject(infoSpinner, false);
        SetShown(okButton, true);
        return;
    }
    // Asked again (a battle info, never a new entry) for as long as the page is up.
    if (isOpen) {
        Queue(FishingMessageId::FISHING_MESSAGE_ID_GET_BATTLE_INFO, 5,
              &PopupBattleScript::BattleInfoReceived);
    }
}

// Nothing is passed back from the search: a friend picked there is seen by the next refresh
// through friendChosen.
void PopupBattleScript::FriendSearchClosed(engine::Transform& /*popup*/) {
    ShowObject(pageBody, true);
}

// Clearing helpPageOpen lets Update run its popup checks again and accept the next help request.
void PopupBattleScript::HelpPageClosed(engine::Transform& /*popup*/) {
    ShowObject(backdrop, false);
    ShowObject(pageBody, true);
    helpPageOpen = false;
}
