/*
 * Runs the popup in which the player types a tournament nickname, either for the first time or to
 * change it. The button handlers and the server callback only record flags and a send state, and
 * the per-frame step acts on them, so closing happens in one place. A press of OK moves the state
 * from entry to sent, and the callback then makes it accepted or failed. Failure returns to entry,
 * while acceptance copies the name into the shared profile and closes the popup. A first entry
 * also waits for a stats upload to succeed before it closes.
 */
#include "ui/popup_enter_nickname_script.h"

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "server/protocol/nickname_rules.h"
#include "server/request_ticket.h"
#include "server/server_script.h"

namespace {

constexpr const char* kChangeMessage =
    "Enter the nickname you would like to use in Tournaments.\n\nPrizes based on your total Daily "
    "Weight.";
constexpr const char* kFirstEntryMessage =
    "With that catch, you entered the FREE Daily Tournament where you can win in-game "
    "prizes!\n\nPlease don't use your real name.";

}  // namespace

PopupEnterNicknameScript::PopupEnterNicknameScript() {
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
}

char32_t PopupEnterNicknameScript::validateInput(const std::string& /*text*/, int /*charIndex*/,
                                                 char32_t addedChar) {
    // Only the added character is judged; the length is held by the limit set in Awake.
    return protocol::IsNicknameCharacter(addedChar) ? addedChar : U'\0';
}

void PopupEnterNicknameScript::Awake() {
    GenericPopupScript::Awake();
    if (nicknameInput) {
        nicknameInput->SetCharacterLimit(protocol::kMaxNicknameLength);
        nicknameInput->SetCharacterValidator(&PopupEnterNicknameScript::validateInput);
    }
    const auto& profile = GameManagerScript::profile;
    if (profile && profile->enterNicknameShown && nicknameInput) {
        nicknameInput->SetText(profile->nickname);
    }
}

// Resets what an earlier opening left behind, including a quit button hidden by a first entry.
void PopupEnterNicknameScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    okPressed = false;
    quitPressed = false;
    sendState = kEntry;
    entrySoundPlayed = false;
    settingsWasHidden = false;
    firstEntry = false;

    ShowWaiting(false);
    if (quitButton) quitButton->gameObject().SetActive(true);
    const auto& profile = GameManagerScript::profile;
    if (profile && !profile->nickname.empty()) {
        if (nicknameLabel) nicknameLabel->SetText(profile->nickname);
        if (nicknameInput) nicknameInput->SetText(profile->nickname);
    }
    if (profile && profile->enterNicknameShown) {
        if (messageText) messageText->SetText(kChangeMessage);
    } else {
        // Kept for the whole opening, because pressing OK sets enterNicknameShown and the profile
        // can then no longer tell a first entry from a change.
        firstEntry = true;
        if (messageText) messageText->SetText(kFirstEntryMessage);
        if (quitButton) quitButton->gameObject().SetActive(false);
    }
    if (gameManager && gameManager->settingsPopup &&
        gameManager->settingsPopup->activeInHierarchy()) {
        gameManager->settingsPopup->SetActive(false);
        // Remembered so that Close brings the settings back only if this popup hid them.
        settingsWasHidden = true;
    }
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
    // The keyboard types into the field from the start.
    if (nicknameInput) nicknameInput->ActivateInputField();
}

void PopupEnterNicknameScript::ShowWaiting(bool waiting) {
    ShowObject(waitingIndicator, waiting);
    if (okButton) okButton->gameObject().SetActive(!waiting);
}

void PopupEnterNicknameScript::ButtonPressedOk() {
    if (okPressed || quitPressed) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    // Set before the request is queued, so an answer that arrived during the call would not be
    // overwritten.
    sendState = kSent;
    pendingNickname = nicknameInput ? nicknameInput->text() : std::string();
    const engine::Handle<ServerScript> server =
        gameManager ? gameManager->mainServer : engine::Handle<ServerScript>();
    if (server) {
        server->nicknameToSend = pendingNickname;
        // The callback holds a handle, not a bare pointer, and checks it because the popup may be
        // gone when the answer comes.
        engine::Handle<PopupEnterNicknameScript> self(this);
        server->ServerQueueRequest(FishingMessageId::FISHING_MESSAGE_ID_SEND_NICKNAME,
                                   TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES, kSendRetries,
                                   [self](RequestTicket& ticket) {
                                       if (self) self->NicknameSent(ticket);
                                   });
    } else {
        // Nobody to send it to: the player is back at the entry on the next frame.
        sendState = kFailed;
    }
    const auto& profile = GameManagerScript::profile;
    if (firstEntry && profile && GameManagerScript::session) {
        profile->enterNicknameShown = true;
        GameManagerScript::session->RequestStatsUpload(false, false, false, false);
    }
    ShowWaiting(true);
    // Blocks a second send and also quitting until the answer is in; a failure clears it in
    // Update.
    okPressed = true;
}

void PopupEnterNicknameScript::NicknameSent(const RequestTicket& ticket) {
    sendState = ticket.status == TicketStatus::TICKET_STATUS_READY ? kAccepted : kFailed;
}

void PopupEnterNicknameScript::ButtonPressedQuit() {
    if (quitPressed || okPressed) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    quitPressed = true;
}

// Returns true once the popup may close. Update calls it each frame while the state is accepted,
// so it must be harmless to repeat: it writes the same values again.
bool PopupEnterNicknameScript::TakeAcceptedNickname() {
    const auto& profile = GameManagerScript::profile;
    if (profile) {
        // Takes the name that was sent, not the field's present text.
        profile->nickname = pendingNickname;
        // The server's unique id for the nickname is the profile's friend code.
        if (gameManager && gameManager->mainServer) {
            profile->friendCode = gameManager->mainServer->messageNickname.nicknameUniqueID;
        }
    }
    if (!firstEntry) return true;
    SessionRecord* session = GameManagerScript::session.get();
    if (!session) return true;
    // A result of -1 starts the upload again, 1 lets the popup close, and any other value means
    // asking again next frame.
    if (session->statsUploadResult == -1) session->RequestStatsUpload(false, false, false, false);
    return session->statsUploadResult == 1;
}

void PopupEnterNicknameScript::Update() {
    if (isOpen) {
        const auto& profile = GameManagerScript::profile;
        // Waits for the opening animation to end, and plays only until OK marks the nickname entry
        // as shown.
        if (!IsPopupScaling() && !entrySoundPlayed && profile && !profile->enterNicknameShown) {
            entrySoundPlayed = true;
            if (gameManager) gameManager->PlaySound(AUDIO_CLIP_ENTER_NICKNAME_DAILY_CONTEST);
        }
        if (quitPressed) {
            Close();
        } else if (sendState == kEntry) {
            // Never over a screen laid on top of this one, which keeps the buttons locked.
            const bool hasText = nicknameInput && !nicknameInput->text().empty();
            if (okButton) okButton->SetInteractable(hasText && stackDepth <= 0);
        } else if (sendState == kFailed) {
            // The typed text stays in the field, so the player can press OK again.
            sendState = kEntry;
            okPressed = false;
            ShowWaiting(false);
        } else if (sendState == kAccepted && TakeAcceptedNickname()) {
            Close();
        }
    }
    GenericPopupScript::Update();
}

void PopupEnterNicknameScript::Close() {
    if (settingsWasHidden && gameManager && gameManager->settingsPopup) {
        gameManager->settingsPopup->SetActive(true);
    }
    PopupCleanup();
}
