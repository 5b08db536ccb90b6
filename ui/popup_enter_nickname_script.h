// The nickname entry: the player names themselves for the tournaments and the server registers
// the name.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"
#include "engine/ui_text_input.h"
#include "ui/generic_popup_script.h"

struct RequestTicket;

// Opened by the tutorial check for the first entry (no way out but a nickname) and by the
// settings popup to change it (the player may quit). OK sends the nickname; the popup closes once
// the server took it, and on the first entry once the statistics upload that OK asked for is done.
class PopupEnterNicknameScript : public GenericPopupScript {
  public:
    // sendState values.
    static constexpr int kEntry = 0;
    static constexpr int kSent = 1;
    static constexpr int kAccepted = 2;
    static constexpr int kFailed = 3;
    static constexpr int kSendRetries = 5;

    PopupEnterNicknameScript();

    void Awake() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    void ButtonPressedOk();
    void ButtonPressedQuit();
    // The input field's character filter: the character to insert, or 0 to refuse it.
    static char32_t validateInput(const std::string& text, int charIndex, char32_t addedChar);
    // The send-nickname request's end.
    void NicknameSent(const RequestTicket& ticket);

    // ===== Scene values =====
    engine::Handle<engine::Text> nicknameLabel;
    engine::Handle<engine::Button> okButton;
    engine::Handle<engine::Button> quitButton;
    engine::Handle<engine::SceneObject> waitingIndicator;
    engine::Handle<engine::TextInput> nicknameInput;
    engine::Handle<engine::Text> messageText;

    // ===== This opening =====
    bool okPressed = false;
    bool quitPressed = false;
    int sendState = kEntry;
    bool entrySoundPlayed = false;
    bool settingsWasHidden = false;
    bool firstEntry = false;
    // The nickname most recently sent; the profile takes it once the server accepted it.
    std::string pendingNickname;

  private:
    void Close();
    void ShowWaiting(bool waiting);
    // The profile takes the accepted nickname; answers whether the popup may close now.
    bool TakeAcceptedNickname();
};
