// The game manager's talent button, which the talent tutorial's last page points at.
#include "core/game_manager_script.h"
#include "core/tutorial_type.h"
#include "ui/popup_tutorial_main.h"
#include "ui/tutorial_access.h"

void GameManagerScript::ButtonPressedTalents() {
    // The page that points at this button closes with the press, even if it never raised the
    // prompt flag: left open, it would keep the talents popup from opening its own pages.
    const bool pointedAt = OpenTutorialKind(*this) == TUTORIAL_TYPE_PRESS_TALENT_BUTTON;
    if (firstRunState.talentButtonIntroduced || pointedAt) {
        firstRunState.talentButtonIntroduced = false;
        if (PopupTutorialMain* tutorial = OpenTutorialPopup(*this)) tutorial->PopupCleanup();
    }
    StartPopup(talentUpgradesPopup, false, -1, NoCloseHandler());
}
