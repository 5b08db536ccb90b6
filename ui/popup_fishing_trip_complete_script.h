// The page that closes a finished tournament for the player: its totals and word that the
// results are on the way. It starts the new trip (today's catch back to 0) and closes once that
// upload has gone through.
#pragma once

#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"

class PopupFishingTripCompleteScript : public GenericPopupScript {
  public:
    PopupFishingTripCompleteScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    void ButtonPressedNext();

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> waitingIndicator;
    engine::Handle<engine::SceneObject> nextButtonObject;
    engine::Handle<engine::Text> weightText;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Text> tournamentText;
    engine::Handle<engine::Text> messageText;

    // ===== This opening =====
    bool closing = false;
};
