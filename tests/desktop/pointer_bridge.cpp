/*
 * Replays finger 0's touches as mouse motion, press and release, with `down_` remembering whether
 * the button is held so that it is released once.
 */
#include "tests/desktop/pointer_bridge.h"

#include "app/desktop/desktop_front_end.h"

namespace desktoptest {

void PointerBridge::MoveTo(glm::vec2 screen) {
    mouse_.MoveTo(frontEnd_.window(), WindowPixelOf(screen, frontEnd_.pixelSize().y));
}

void PointerBridge::Forward() {
    for (const engine::Touch& touch : intents_.ReadFrame().touches) {
        if (touch.fingerId != 0) continue;  // a mouse has one finger
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                // The pointer moves first, so the press lands where the finger touched.
                MoveTo(touch.position);
                mouse_.Press();
                down_ = true;
                break;
            case engine::TouchPhase::Moved:
                MoveTo(touch.position);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                // No move here: the button is released where the last motion left the pointer.
                Lift();
                break;
            case engine::TouchPhase::Stationary:
                break;
        }
    }
}

void PointerBridge::Lift() {
    if (!down_) return;
    mouse_.Release();
    down_ = false;
}

}  // namespace desktoptest
