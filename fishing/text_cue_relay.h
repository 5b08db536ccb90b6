// Passes the cues of a text's own animation (its start and its end) on to the game manager.
#pragma once

#include <string>

#include "engine/component.h"

class GameManagerScript;

// On a text object whose animation sends `showCue` as it starts and `doneCue` as it ends; each
// calls its method on the game manager found through the scene (nothing happens without one).
class TextCueRelay : public engine::Component {
  public:
    using Cue = void (GameManagerScript::*)();

    TextCueRelay(std::string showCue, Cue onShow, std::string doneCue, Cue onDone);

  private:
    void Relay(Cue cue);
};
