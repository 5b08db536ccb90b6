// The celebration of a lake unlocked by a level-up: an animation that closes itself at its end.
#pragma once

#include "ui/generic_popup_script.h"

class PopupLakeUnlockedExciter : public GenericPopupScript {
  public:
    PopupLakeUnlockedExciter();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;
    void PopupCleanup() override;

    // Events of the celebration's animation.
    void ExciterFadeout();
    void ExciterComplete();

    bool exciterDone = false;
};
