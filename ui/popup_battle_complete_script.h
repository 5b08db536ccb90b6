// The battle-complete popup: the window has ended; it shows the player's battle weight.
#pragma once

#include "ui/generic_popup_script.h"

class PopupBattleCompleteScript : public GenericPopupScript {
  public:
    PopupBattleCompleteScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    void ButtonPressedNext();

    // ===== Scene values =====
    engine::Handle<engine::Text> weightText;
    engine::Handle<engine::Text> battleIdText;
    engine::Handle<engine::SceneObject> body;

    // ===== This opening =====
    bool closeRequested = false;
};
