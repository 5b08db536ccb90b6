// The fish-frenzy cancel popup: yes ends the running frenzy at once, no leaves it running.
#pragma once

#include "ui/generic_popup_script.h"

class PopupCancelFishFrenzyScript : public GenericPopupScript {
  public:
    PopupCancelFishFrenzyScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    void ButtonPressedYes();
    void ButtonPressedNo();

    // ===== This opening =====
    bool answered = false;
};
