/*
 * Turns a server error code into a message, a choice of buttons and a list of request tickets to
 * forget, then applies that to the scene and the session. LayoutFor makes the decision without
 * touching either, and PopupInitialize carries it out. Reconnecting resets the session's flags and
 * closes the popup, and a press on update is held in a flag until the next Update opens the store
 * page.
 */
#include "ui/popup_server_connect_failed_script.h"

#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "ui/application_quit.h"
#include "ui/support_address.h"

namespace {

// Puts the number on a line of its own under the message: code 7 adds "(code 7)".
std::string CodeSuffix(int code) {
    return "\n(code " + std::to_string(code) + ")";
}

}  // namespace

PopupServerConnectFailedScript::PopupServerConnectFailedScript() {
    RegisterMessage("ButtonPressedReconnect", [this] { ButtonPressedReconnect(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
    RegisterMessage("ButtonPressedUpdate", [this] { ButtonPressedUpdate(); });
}

PopupServerConnectFailedScript::Layout PopupServerConnectFailedScript::LayoutFor(
    int code, bool runningInEditor, AndroidMarketPlace marketplace,
    const std::string& supportAddress) {
    Layout layout;
    // A code with no case below keeps this text, shows neither an action nor an update button and
    // forgets no ticket.
    layout.text = "Server failure";
    switch (static_cast<SERVER_ERROR>(code)) {
        case SERVER_ERROR::SERVER_ERROR_GET_STATUS_CONNECT_FAILURE:
            layout.forgetStatusTicket = true;
            layout.text =
                "Failed to connect to server.  Please check your internet connection and try "
                "again." +
                CodeSuffix(code);
            layout.actionButton = true;
            break;
        case SERVER_ERROR::SERVER_ERROR_GET_STATUS_GAME_UPDATE_AVAILABLE:
            layout.forgetStatusTicket = true;
            layout.text = "Update available!";
            // In the editor just the headline remains, with no update button.
            if (!runningInEditor) {
                layout.text +=
                    "\nPlease update to the latest version.\n\nPress UPDATE to go to the Store";
                // The closing full stop is added for Google Play alone; other stores get the
                // sentence without it.
                if (marketplace == AndroidMarketPlace::GooglePlay) layout.text += ".";
                layout.updateButton = true;
            }
            break;
        case SERVER_ERROR::SERVER_ERROR_GET_STATUS_SERVER_DOWN_FOR_MAINTENANCE:
            layout.forgetStatusTicket = true;
            layout.text =
                "Server is down for maintenance,\nplease try again later." + CodeSuffix(code);
            break;
        case SERVER_ERROR::SERVER_ERROR_GET_STATUS_UNKNOWN_ERROR:
        case SERVER_ERROR::SERVER_ERROR_GET_GAME_SETTINGS_FAILURE:
            layout.forgetStatusTicket = true;
            layout.text =
                "Received an unexpected error, please try again later." + CodeSuffix(code);
            layout.actionButton = true;
            break;
        case SERVER_ERROR::SERVER_ERROR_GET_PLAYER_INFO_FAILURE:
            layout.forgetLoginTicket = true;
            layout.text = "Couldn't retrieve player info, please try again." + CodeSuffix(code);
            layout.actionButton = true;
            break;
        // Shows the support address in place of a reconnect button, yet still forgets the login
        // ticket.
        case SERVER_ERROR::SERVER_ERROR_PLAYER_BANNED:
            layout.forgetLoginTicket = true;
            layout.text =
                "Player account retrieval failure.\nContact: " + supportAddress + CodeSuffix(code);
            break;
        default:
            break;
    }
    return layout;
}

void PopupServerConnectFailedScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    if (gameManager) ShowObject(gameManager->loadingScreen, false);
    // All three are hidden first because the object may be opened again: ShowActionButton runs
    // only for some codes, so a button from an earlier error would otherwise stay visible.
    ShowObject(updateButton, false);
    ShowObject(settingsReceivedButton, false);
    ShowObject(noSettingsButton, false);

    const Layout layout = LayoutFor(launchRecord.param, runningInEditor,
                                    GameManagerScript::androidMarketPlace, SupportEmailAddress());
    if (messageText) messageText->SetText(layout.text);
    if (const auto& session = GameManagerScript::session) {
        // Each ticket is set to -1 only for the request that failed. A failed player info request,
        // for instance, clears the login ticket and leaves the status ticket as it was.
        if (layout.forgetStatusTicket) session->serverStatusTicket = -1;
        if (layout.forgetLoginTicket) session->loginTicket = -1;
    }
    if (layout.actionButton) ShowActionButton();
    ShowObject(updateButton, layout.updateButton);

    updateRequested = false;
    PopupInitializePost(launch);
}

// Exactly one of the two buttons is chosen. Having no session counts as settings not received.
void PopupServerConnectFailedScript::ShowActionButton() {
    const bool settingsReceived =
        GameManagerScript::session && GameManagerScript::session->settingsReceived;
    ShowObject(settingsReceivedButton, settingsReceived);
    ShowObject(noSettingsButton, !settingsReceived);
}

void PopupServerConnectFailedScript::ButtonPressedReconnect() {
    // A press after the popup has closed must not push another screen onto the stack, since the
    // handshake takes off just one.
    if (!isOpen) return;
    PlayClickSound();
    if (const auto& session = GameManagerScript::session) {
        // Settings and login are marked as not done before the request is raised, so the new run
        // doesn't take the old results for its own.
        session->settingsReceived = false;
        session->loggedIn = false;
        session->reconnectRequested = true;
        // The login of the failed run is over too; the handshake asks for a new one.
        session->loginTicket = -1;
    }
    if (gameManager) {
        // The handshake ends by taking one screen off the main stack, as it does at start-up
        // (the failure that opened this popup took the first one): give it one, which also keeps
        // the main buttons off until it is through. Its loading screen shows how far it got.
        gameManager->PushScreenOntoStack();
        ShowObject(gameManager->loadingScreen, true);
    }
    PopupCleanup();
}

void PopupServerConnectFailedScript::ButtonPressedQuit() {
    PlayClickSound();
    SaveProfileAndQuit(gameManager.get(), world());
}

void PopupServerConnectFailedScript::ButtonPressedUpdate() {
    PlayClickSound();
    updateRequested = true;
}

void PopupServerConnectFailedScript::Update() {
    if (updateRequested) {
        // Cleared before the call, so one press opens the store page once.
        updateRequested = false;
        if (gameManager) gameManager->GotoGamePageInStore();
    }
    GenericPopupScript::Update();
}
