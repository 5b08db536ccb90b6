// Leaving the game from a popup: the profile is saved first, so nothing of the run is lost.
#pragma once

namespace engine {
class World;
}
class GameManagerScript;

// Saves the player profile through `gameManager` (when there is one), then asks the front end to
// end the application after this frame.
void SaveProfileAndQuit(GameManagerScript* gameManager, engine::World& world);
