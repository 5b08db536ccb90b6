// The friend reminder: the player left the battle page with a friend chosen and no battle
// entered; Yes goes back to the battle page.
#pragma once

#include "ui/generic_popup_script.h"

class PopupBattleFriendReminderScript : public GenericPopupScript {
  public:
    PopupBattleFriendReminderScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    void ButtonPressedYes();
    void ButtonPressedNo();

    bool closeRequested = false;
    bool goToBattlePage = false;
};
