// Find a friend for a friend battle: the player types the friend's unique id, the server looks
// the friend up, and a friend found is chosen for the battle page.
#pragma once

#include <string>

#include "engine/ui_text_input.h"
#include "server/request_ticket.h"
#include "ui/generic_popup_script.h"

class PopupBattleFindFriendScript : public GenericPopupScript {
  public:
    PopupBattleFindFriendScript();

    void Awake() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    void ButtonPressedFind();
    void ButtonPressedQuit();
    void ButtonPressedAcceptFriend();
    void ReceivedPlayerNicknameAndUserID(RequestTicket& ticket);
    void ShowNotFoundPage();
    void TipPageClosed(engine::Transform& popup);

    // The lowest version of the game that plays battles: 0.48.
    static constexpr int kBattleMinorVersion = 48;
    // The pause after a reply before the find button shows again.
    static constexpr float kFindPauseSeconds = 1.0f;

    // Shared with the battle page and the lookup request.
    static inline std::string friendSearchText;
    static inline bool friendSearchQuit = false;
    static inline bool friendFound = false;
    static inline std::string chosenFriendNickname;
    static inline bool friendChosen = false;
    static void ResetStatics();

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> popupBody;
    engine::Handle<engine::SceneObject> quitButton;
    engine::Handle<engine::TextInput> input;
    engine::Handle<engine::SceneObject> findButton;
    engine::Handle<engine::Text> ownIdText;
    engine::Handle<engine::SceneObject> waitingIndicator;
    engine::Handle<engine::SceneObject> messageObject;
    engine::Handle<engine::Text> friendNicknameText;

    // ===== This opening =====
    bool searching = false;
    bool replyReceived = false;
    float lastReplyTime = 0.0f;
    bool findAllowedAtOnce = true;
    bool friendOnOldVersion = false;

  private:
    void OpenTipPage(int kind);
    float Now() const;
};

// The unique id as the server knows it: blanks as underscores, in lower case.
std::string NormalizedFriendId(const std::string& typed);
