// The bands of the fishing screen that popups show and hide.
#pragma once

enum UI_AREA : int {
    UI_AREA_MAIN_GAME = 0,  // the header, side and bottom areas together
    UI_AREA_SET_HOOK = 1,
    UI_AREA_FIGHT_FISH = 2,
    UI_AREA_SET_HOOK_RESULTS = 3,
    MAX_NUM_UI_AREAS = 4,
};
