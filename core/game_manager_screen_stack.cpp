// The main screen's stack of layered screens, and the opening and counting of popups.
#include <algorithm>
#include <utility>

#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/scene_object.h"

void GameManagerScript::CollectMainButtons() {
    mainButtons.clear();
    if (canvasObject) mainButtons = canvasObject->GetComponentsInChildren<engine::Button>();
}

void GameManagerScript::SetMainButtonsInteractable(bool interactable) {
    for (const engine::Handle<engine::Button>& button : mainButtons) {
        if (button) button->SetInteractable(interactable);
    }
}

void GameManagerScript::PushScreenOntoStack() {
    if (buttonStackCount == 0) {
        SetMainButtonsInteractable(false);
        if (rodTarget) rodTarget->SetActive(false);
    }
    ++buttonStackCount;
}

void GameManagerScript::PopScreenOffStack() {
    // A pop with nothing pushed belongs to no screen: it must neither take the count below 0
    // nor give the player the buttons while something else still covers them.
    if (buttonStackCount <= 0) {
        buttonStackCount = 0;
        return;
    }
    --buttonStackCount;
    if (buttonStackCount == 0) {
        if (reconnectPending) {
            reconnectPending = false;
            // The reconnect lays its own screen over the game; the buttons stay off under it.
            if (ReconnectToServer()) return;
        }
        if (rodTarget) rodTarget->SetActive(true);
        SetMainButtonsInteractable(true);
    }
}

void GameManagerScript::PopupStarted() {
    ++openPopupCount;
}

void GameManagerScript::PopupComplete(const ObjectHandle& popup) {
    // An unmatched close would leave the count below 0 and the state machine waiting for ever.
    if (openPopupCount > 0) --openPopupCount;

    ObjectHandle closing = popup;
    if (!closing && !openedPopups_.empty()) closing = openedPopups_.back();
    std::erase_if(openedPopups_, [&closing](const ObjectHandle& h) { return !h || h == closing; });
    Trace("popup", {{"close", closing ? closing->name() : std::string("?")}});
}

void GameManagerScript::StartPopup(const ObjectHandle& popup, bool showDimmer, int param,
                                   PopupClosedHandler onClose) {
    if (!popup || popup->activeInHierarchy()) return;
    PopupLaunchRecord record;
    record.onClose = std::move(onClose);
    record.param = param;
    record.showDimmer = showDimmer;
    popup->SetActive(true);
    openedPopups_.push_back(popup);
    Trace("popup", {{"open", popup->name()}});
    popup->BroadcastMessage("PopupInitialize", engine::MessageArg(record));
}
