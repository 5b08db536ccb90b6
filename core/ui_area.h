// The screen areas of the fishing screen that the game shows and hides as a whole.
#pragma once

// Kept unscoped: areas travel as plain ints through popups and tutorial pages.
enum UI_AREA : int {
    // The header, side and bottom areas together.
    UI_AREA_MAIN_GAME = 0,
    UI_AREA_SET_HOOK = 1,
    UI_AREA_FIGHT_FISH = 2,
    // The results page shows itself; asking for it changes nothing.
    UI_AREA_SET_HOOK_RESULTS = 3,
    MAX_NUM_UI_AREAS = 4,
};
