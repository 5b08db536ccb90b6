// How other popups reach the tutorial popup: advance it while it is open, ask what it shows.
#pragma once

class GameManagerScript;
class PopupTutorialMain;

// The tutorial popup when its object is open, else null.
PopupTutorialMain* OpenTutorialPopup(const GameManagerScript& manager);
// Advances the open tutorial popup to its next page on its next frame; nothing when it is closed.
void ForceTutorialNextIfOpen(const GameManagerScript& manager);
// The page kind the open tutorial popup shows, or -1 when it is closed.
int OpenTutorialKind(const GameManagerScript& manager);
// Closes the tutorial popup at once when it is open (the button a page waits for was pressed).
void CloseTutorialIfOpen(const GameManagerScript& manager);
