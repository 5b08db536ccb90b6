// What a full-screen popup hides of the fishing screen while it is up, taken as it was when the
// popup opened so that closing puts back exactly that (a popup opened over another keeps the
// fishing screen hidden).
#pragma once

class GameManagerScript;

struct FishingScreenSnapshot {
    bool sideArea = false;
    bool bottomArea = false;
    bool hud = false;

    static FishingScreenSnapshot Take(const GameManagerScript& manager);
    // Hides the side and bottom areas and the fishing HUD.
    static void Hide(GameManagerScript& manager);
    void Restore(GameManagerScript& manager) const;
};
