// The day's first fish: a short page that celebrates it, closed with OK.
#pragma once

#include "ui/generic_popup_script.h"

class PopupFirstFishTodayScript : public GenericPopupScript {
  public:
    PopupFirstFishTodayScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    void ButtonPressedOk();

    bool closeRequested = false;
};
