/*
 * Looks a friend up by typed id and leaves the result in the class's static fields.
 * ButtonPressedFind normalizes the id, turns away the player's own and queues the server request;
 * the reply handler only records what came back. Update polls those flags, and it alone moves the
 * page on: to the chosen friend, or to a tip page that hides the body until the tip closes. A
 * choice or a quit is likewise just a flag, on which Update closes the popup.
 */
#include "ui/popup_battle_find_friend_script.h"

#include <algorithm>
#include <cctype>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/tutorial_type.h"
#include "engine/world.h"
#include "server/server_script.h"
#include "ui/popup_enter_nickname_script.h"

namespace {

constexpr int kMaxIdCharacters = 40;

}  // namespace

std::string NormalizedFriendId(const std::string& typed) {
    std::string id = typed;
    std::replace(id.begin(), id.end(), ' ', '_');
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127. "Big Bass" comes out as "big_bass".
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id;
}

void PopupBattleFindFriendScript::ResetStatics() {
    friendSearchText.clear();
    friendSearchQuit = false;
    friendFound = false;
    chosenFriendNickname.clear();
    friendChosen = false;
}

PopupBattleFindFriendScript::PopupBattleFindFriendScript() {
    RegisterMessage("ButtonPressedFind", [this] { ButtonPressedFind(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
    RegisterMessage("ButtonPressedAcceptFriend", [this] { ButtonPressedAcceptFriend(); });
}

float PopupBattleFindFriendScript::Now() const {
    return world().time().time();
}

void PopupBattleFindFriendScript::Awake() {
    GenericPopupScript::Awake();
    // The typed text goes through the same character check as a nickname.
    if (input) {
        input->SetCharacterLimit(kMaxIdCharacters);
        input->SetCharacterValidator(&PopupEnterNicknameScript::validateInput);
    }
}

void PopupBattleFindFriendScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    if (GameManagerScript::profile) SetText(ownIdText, GameManagerScript::profile->friendCode);
    // These are static and outlive the popup, so a choice or quit left from an earlier opening
    // would make the first Update close this one at once.
    friendSearchQuit = false;
    friendChosen = false;
    friendFound = false;
    searching = false;
    replyReceived = false;
    ShowObject(findButton, false);
    ShowObject(waitingIndicator, false);
    ShowObject(messageObject, false);
    ShowObject(backdrop, false);
    ShowObject(quitButton, true);
    lastReplyTime = Now();
    // Lets the find button show as soon as something is typed, without the pause that follows a
    // reply.
    findAllowedAtOnce = true;
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupBattleFindFriendScript::ButtonPressedFind() {
    // One lookup at a time: while searching is set, further presses are dropped.
    if (searching || !input || input->text().empty()) return;
    const std::string id = NormalizedFriendId(input->text());
    input->SetText(id);
    const auto& profile = GameManagerScript::profile;
    // Both sides are normalized, so the player's own code is recognized whatever its case or
    // blanks. Without a profile own is empty and cannot match, as id is never empty here.
    const std::string own = profile ? NormalizedFriendId(profile->friendCode) : std::string();
    if (id == own) {
        if (gameManager) gameManager->PlaySound(AUDIO_CLIP_BONUS_TARGET_BAD);
        ShowObject(popupBody, false);
        OpenTipPage(TUTORIAL_TYPE_BATTLE_FRIEND_YOU_ENTERED_YOUR_ID);
        return;
    }
    searching = true;
    replyReceived = false;
    findAllowedAtOnce = false;
    ShowObject(quitButton, false);
    ShowObject(messageObject, false);
    ShowObject(waitingIndicator, true);
    friendSearchText = id;
    // With no server to ask, the search counts as answered with nobody found, and the next Update
    // shows the not-found page instead of waiting forever.
    if (!gameManager || !gameManager->mainServer) {
        replyReceived = true;
        return;
    }
    gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
    gameManager->mainServer->friendNicknameUniqueID = id;
    // The reply comes later, so the callback holds a handle and tests it before use rather than
    // capturing this.
    const auto self = GetComponent<PopupBattleFindFriendScript>();
    gameManager->mainServer->ServerQueueRequest(
        FishingMessageId::FISHING_MESSAGE_ID_GET_PLAYER_NICKNAME_AND_USER_ID,
        TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES, 2, [self](RequestTicket& ticket) {
            if (self) self->ReceivedPlayerNicknameAndUserID(ticket);
        });
}

void PopupBattleFindFriendScript::ReceivedPlayerNicknameAndUserID(RequestTicket& ticket) {
    // Set before the status is looked at, so a failed request also ends the search; with neither
    // result flag raised it becomes the not-found page.
    replyReceived = true;
    lastReplyTime = Now();
    if (ticket.status != TicketStatus::TICKET_STATUS_READY || !gameManager ||
        !gameManager->mainServer) {
        return;
    }
    const PlayerLookupReply& found = gameManager->mainServer->messagePlayerLookup;
    // Versions compare major first: 1.0 and 0.48 can play, 0.47 is found but too old. A negative
    // major version raises no flag and so counts as not found.
    if (found.friendMajorVersion > 0 ||
        (found.friendMajorVersion == 0 && found.friendMinorVersion >= kBattleMinorVersion)) {
        friendFound = true;
    } else if (found.friendMajorVersion == 0) {
        friendOnOldVersion = true;
    }
}

void PopupBattleFindFriendScript::Update() {
    if (isOpen) {
        const bool typed = input && !input->text().empty();
        // After a reply at 10.0 seconds the button stays hidden until the clock is past 11.0,
        // unless findAllowedAtOnce still holds; the first real search clears that for the rest of
        // the opening.
        ShowObject(findButton,
                   typed && !searching &&
                       (Now() - lastReplyTime > kFindPauseSeconds || findAllowedAtOnce));
        // searching is cleared first, so each reply is handled in a single frame.
        if (searching && replyReceived) {
            searching = false;
            ShowObject(waitingIndicator, false);
            ShowObject(quitButton, true);
            if (friendFound) {
                friendFound = false;
                if (gameManager) gameManager->PlaySound(AUDIO_CLIP_HIT_02);
                const std::string name =
                    gameManager && gameManager->mainServer
                        ? gameManager->mainServer->messagePlayerLookup.friendNickname
                        : std::string();
                SetText(friendNicknameText, name);
                chosenFriendNickname = name;
                friendChosen = true;
            } else {
                ShowNotFoundPage();
            }
        }
        // Checked after the reply is handled, so a friend found in this frame also closes the
        // popup in this frame.
        if (friendSearchQuit || friendChosen) PopupCleanup();
    }
    GenericPopupScript::Update();
}

void PopupBattleFindFriendScript::ShowNotFoundPage() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_BONUS_TARGET_BAD);
    ShowObject(popupBody, false);
    if (friendOnOldVersion) {
        // Cleared once used, so that a later failed search is not reported as an old version.
        friendOnOldVersion = false;
        OpenTipPage(TUTORIAL_TYPE_BATTLE_FRIEND_FOUND_BUT_ON_OLD_VERSION);
    } else {
        OpenTipPage(TUTORIAL_TYPE_BATTLE_FRIEND_NOT_FOUND);
    }
}

void PopupBattleFindFriendScript::OpenTipPage(int kind) {
    if (!gameManager) return;
    const auto self = GetComponent<PopupBattleFindFriendScript>();
    // Callers hide popupBody before this; the close callback is what shows it again.
    gameManager->StartPopup(gameManager->tutorialPopup, false, kind,
                            [self](engine::Transform& popup) {
                                if (self) self->TipPageClosed(popup);
                            });
}

void PopupBattleFindFriendScript::TipPageClosed(engine::Transform& /*popup*/) {
    ShowObject(popupBody, true);
}

void PopupBattleFindFriendScript::ButtonPressedQuit() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    friendSearchQuit = true;
}

void PopupBattleFindFriendScript::ButtonPressedAcceptFriend() {
    friendChosen = true;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
}
