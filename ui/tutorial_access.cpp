/*
 * The three helpers reach the tutorial popup through OpenTutorialPopup, so when it is missing or
 * inactive a request does nothing and the kind reads as -1.
 */
#include "ui/tutorial_access.h"

#include "core/game_manager_script.h"
#include "ui/popup_tutorial_main.h"

PopupTutorialMain* OpenTutorialPopup(const GameManagerScript& manager) {
    // activeInHierarchy also turns away a popup that is itself on but sits under a hidden parent.
    if (!manager.tutorialPopup || !manager.tutorialPopup->activeInHierarchy()) return nullptr;
    return manager.tutorialPopup->GetComponent<PopupTutorialMain>().get();
}

void ForceTutorialNextIfOpen(const GameManagerScript& manager) {
    if (PopupTutorialMain* tutorial = OpenTutorialPopup(manager))
        tutorial->ForceButtonPressedNext();
}

int OpenTutorialKind(const GameManagerScript& manager) {
    const PopupTutorialMain* tutorial = OpenTutorialPopup(manager);
    return tutorial ? tutorial->GetCurrentTutorialType() : -1;
}

void CloseTutorialIfOpen(const GameManagerScript& manager) {
    if (PopupTutorialMain* tutorial = OpenTutorialPopup(manager)) tutorial->PopupCleanup();
}
