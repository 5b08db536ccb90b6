// The quit question the back key raises while fishing: yes leaves the game, no goes back to it.
#pragma once

#include "ui/generic_popup_script.h"

class PopupQuitGameScript : public GenericPopupScript {
  public:
    PopupQuitGameScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    // Saves the profile and quits the application.
    void ButtonPressedYes();
    void ButtonPressedNo();

    bool closeRequested = false;
};
