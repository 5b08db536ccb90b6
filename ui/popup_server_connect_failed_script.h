// The server error popup: why the game could not reach or use the server, and what the player
// can do about it (reconnect, quit, or update the game).
#pragma once

#include <string>

#include "core/game_manager_script.h"
#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"

class PopupServerConnectFailedScript : public GenericPopupScript {
  public:
    // What a SERVER_ERROR code shows and which failed request it makes the start-up forget.
    struct Layout {
        std::string text;
        bool actionButton =
            false;  // reconnect (or quit): settingsReceivedButton or noSettingsButton
        bool updateButton = false;
        bool forgetStatusTicket = false;
        bool forgetLoginTicket = false;
    };
    static Layout LayoutFor(int code, bool runningInEditor, AndroidMarketPlace marketplace,
                            const std::string& supportAddress);

    PopupServerConnectFailedScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    // Forgets the failed start-up and runs the handshake again from the server status.
    void ButtonPressedReconnect();
    // Saves the profile and quits the application.
    void ButtonPressedQuit();
    void ButtonPressedUpdate();

    // settingsReceivedButton after the game settings of this run arrived, else noSettingsButton.
    void ShowActionButton();

    // ===== Scene values =====
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::SceneObject> updateButton;
    engine::Handle<engine::SceneObject> settingsReceivedButton;
    engine::Handle<engine::SceneObject> noSettingsButton;
    // Development runs inside the editor have no store to update from.
    bool runningInEditor = false;

    // ===== This opening =====
    bool updateRequested = false;
};
