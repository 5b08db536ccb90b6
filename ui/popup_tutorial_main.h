// The tutorial popup: shows the pages of one page kind over the game, one after another.
#pragma once

#include "ui/generic_popup_script.h"

class PopupTutorialMain : public GenericPopupScript {
  public:
    // Leave the page shown on the next frame, without the click sound. The popups that a page
    // sends the player to call it when they open.
    void ForceButtonPressedNext() { advanceRequested = true; }
    // The TUTORIAL_TYPE of the page kind shown (the kind last opened).
    int GetCurrentTutorialType() const { return currentKind_; }

  protected:
    bool advanceRequested = false;
    int currentKind_ = 0;
};
