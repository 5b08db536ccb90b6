// The scripted player's errands between casts, and the small moves they share.
#include "app/autoplay.h"
#include "app/game_host.h"
#include "core/game_manager_script.h"
#include "core/game_state.h"

namespace app {

bool Autoplay::IdleAtTheLake() const {
    const auto manager = host_.manager();
    if (!manager) return false;
    return GameManagerScript::gameState == GAME_STATE_FISHING_RUN && finger_ == Finger::Up &&
           manager->buttonStackCount == 0 && manager->openPopupCount == 0 && !manager->targetFish;
}

bool Autoplay::RunErrands() {
    for (Errand& errand : errands_) {
        if (errand.state.started && !errand.state.done) {
            ++errand.state.frames;
            if (!(this->*errand.step)(errand.state)) errand.state.done = true;
            return !errand.state.done;
        }
    }
    if (!IdleAtTheLake()) return false;
    for (Errand& errand : errands_) {
        if (errand.state.started) continue;
        // A step that answers true has begun; false means its moment has not come yet.
        if ((this->*errand.step)(errand.state)) {
            errand.state.started = true;
            return true;
        }
    }
    return false;
}

bool Autoplay::TapButtonNamed(const char* name) {
    if (finger_ != Finger::Up) {
        Lift();
        return false;
    }
    bool seen = false;
    previousMiddles_.swap(buttonMiddles_);
    buttonMiddles_ = previousMiddles_;
    const auto middle = SettledButton(name, seen);
    if (!middle) return false;
    Press(*middle, Finger::Tapping);
    return true;
}

}  // namespace app
