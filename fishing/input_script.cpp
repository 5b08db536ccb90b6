/*
 * Turns the world's touches into polled touch records once per Update, after Start has picked one
 * of two paths by the platform kind. On a phone, up to two reported touches are copied into the
 * first slots; otherwise finger 0 drives slot 0 through a small phase machine that keeps its state
 * in the record between frames. While a touch is down, both paths settle the pixel position first
 * and derive the normalised values and deltas from it. The getters only read the records, while
 * the reset calls clear phases and so influence the next Update.
 */
#include "fishing/input_script.h"

#include <glm/geometric.hpp>
#include <optional>
#include <string>

#include "core/game_manager_script.h"
#include "engine/input.h"
#include "engine/platform/device_info.h"
#include "engine/world.h"

namespace {

// Closer than this (squared pixels) counts as the same mouse position.
constexpr float kSamePositionSquared = 1e-10f;

// Comparing the squared length avoids a square root. The limit amounts to 1e-5 pixel, so a
// one-pixel move, with squared length 1, counts as a different position.
bool SamePosition(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return glm::dot(d, d) < kSamePositionSquared;
}

std::string PositionText(std::string_view label, glm::vec2 p, std::string_view ySeparator) {
    return std::string(label) + std::to_string(p.x) + std::string(ySeparator) + std::to_string(p.y);
}

// Where the mouse is while its button is held: finger 0 of the frame, down.
std::optional<glm::vec2> HeldMousePosition(const engine::Input& input) {
    for (const engine::Touch& t : input.touches()) {
        if (t.fingerId != 0) continue;
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) break;
        return t.position;
    }
    return std::nullopt;
}

}  // namespace

InputScript::InputScript(std::shared_ptr<const engine::DeviceInfo> device)
    : device_(std::move(device)) {}

void InputScript::Awake() {
    const glm::ivec2 screen = world().screenSize();
    GameManagerScript::DebugLog("Resolution Width: " + std::to_string(screen.x) +
                                " Height: " + std::to_string(screen.y));
    // Running in the background and the screen's sleep are the front end's to keep: a desktop
    // window neither dims nor stops the game on its own.
}

void InputScript::Start() {
    // A device given to the constructor wins over the manager's. The mode chosen below overwrites
    // useDeviceTouches, so a value set before Start does not last.
    if (!device_) {
        if (auto manager = GetComponent<GameManagerScript>()) device_ = manager->platform().device;
    }
    const engine::PlatformKind kind = device_ ? device_->Kind() : engine::PlatformKind::Desktop;
    useDeviceTouches = kind == engine::PlatformKind::Android || kind == engine::PlatformKind::Ios;
    if (logTouches) GameManagerScript::DebugLog(useDeviceTouches ? "ON DEVICE!" : "NOT ON DEVICE!");
    // Phase NONE is what lets the first mouse press enter as BEGAN; a phase left from earlier use
    // would send it into another branch.
    touchCount = 0;
    touches = {};
}

void InputScript::Update() {
    if (useDeviceTouches) {
        UpdateDeviceTouches();
    } else {
        UpdateMouse();
    }
}

// Call once per frame, after the pixel position is final: the old normalised value moves to
// previous before it is overwritten, so a second call would zero the delta. On a 1000 by 500
// screen, (250, 250) becomes (0.25, 0.5); coming from (0.2, 0.5), the delta is (0.05, 0).
void InputScript::Normalize(TouchRecord& record) const {
    const glm::vec2 screen(world().screenSize());
    record.previousNormalizedPosition = record.normalizedPosition;
    record.normalizedPosition = record.position / screen;
    record.deltaNormalizedPosition = record.normalizedPosition - record.previousNormalizedPosition;
}

void InputScript::RefreshDeviceSlot(TouchRecord& record, const engine::Touch& touch) {
    record.previousPhase = record.phase;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            record.phase = TOUCH_PHASE_BEGAN;
            break;
        case engine::TouchPhase::Moved:
            record.phase = TOUCH_PHASE_MOVED;
            break;
        case engine::TouchPhase::Stationary:
            record.phase = TOUCH_PHASE_STILL;
            break;
        case engine::TouchPhase::Ended:
            record.phase = TOUCH_PHASE_ENDED;
            break;
        case engine::TouchPhase::Canceled:
            break;
    }
    switch (record.phase) {
        case TOUCH_PHASE_BEGAN:
            record.position = touch.position;
            record.previousPosition = record.position;
            if (logTouches)
                GameManagerScript::DebugLog(PositionText("Touch Began x:", record.position, " y:"));
            break;
        case TOUCH_PHASE_STILL:
        case TOUCH_PHASE_MOVED:
            // A finger held still reads as a move of nothing: the readers only look for MOVED.
            record.previousPosition = record.position;
            record.phase = TOUCH_PHASE_MOVED;
            record.position = touch.position;
            if (logTouches)
                GameManagerScript::DebugLog(PositionText("Touch Moved x:", record.position, " y:"));
            break;
        case TOUCH_PHASE_ENDED:
            record.previousPosition = record.position;
            record.position = touch.position;
            if (logTouches)
                GameManagerScript::DebugLog(PositionText("Touch Ended x:", record.position, " y:"));
            break;
        default:
            break;
    }
    Normalize(record);
    if (logTouches) {
        GameManagerScript::DebugLog(PositionText("Touch Normalized x:", record.position, " y:"));
    }
    record.deltaPosition = record.position - record.previousPosition;
}

void InputScript::UpdateDeviceTouches() {
    const engine::Input& input = world().input();
    const int reported = input.touchCount();
    if (reported >= kMaxTrackedTouches) {
        touchCount = kMaxTrackedTouches;
        twoTouches = true;
    } else {
        touchCount = reported;
        twoTouches = false;
    }
    // Slots follow the order of the engine's touch list, not finger ids. With one finger reported
    // only slot 0 is refreshed, and slot 1 keeps what it last held.
    for (int i = 0; i < touchCount; ++i) RefreshDeviceSlot(touches[i], input.GetTouch(i));
    if (reported > 0) return;

    // No finger down: every slot ends. The count is left as the last slot's before it ended, so
    // it reads 1 once after the records were fresh and 0 after that.
    twoTouches = false;
    for (TouchRecord& record : touches) {
        // Slot 4 has the last word on the count. Refreshes reach slots 0 and 1 only, so if an
        // earlier empty frame already ended slot 4, lifting the last finger gives 0 at once.
        touchCount = record.phase != TOUCH_PHASE_ENDED ? 1 : 0;
        record.phase = TOUCH_PHASE_ENDED;
    }
}

void InputScript::UpdateMouse() {
    TouchRecord& record = touches[0];
    const std::optional<glm::vec2> mouse = HeldMousePosition(world().input());
    if (!mouse) {
        const bool wasDown = record.phase == TOUCH_PHASE_BEGAN ||
                             record.phase == TOUCH_PHASE_STILL || record.phase == TOUCH_PHASE_MOVED;
        if (touchCount == 1 && wasDown) {
            // The release is seen for one frame, still counted.
            record.phase = TOUCH_PHASE_ENDED;
            if (logTouches) GameManagerScript::DebugLog("Released!");
        } else {
            touchCount = 0;
            record.phase = TOUCH_PHASE_NONE;
        }
        // Leaving here skips the position work, so the ENDED record keeps the position and deltas
        // of the last held frame.
        return;
    }

    touchCount = 1;
    switch (record.phase) {
        case TOUCH_PHASE_NONE:
            record.phase = TOUCH_PHASE_BEGAN;
            record.position = *mouse;
            record.previousPosition = record.position;
            if (logTouches)
                GameManagerScript::DebugLog(
                    PositionText("Touch None Pos x:", record.position, "y:"));
            break;
        case TOUCH_PHASE_BEGAN:
            record.phase = TOUCH_PHASE_STILL;
            // The anchor is set again on the second held frame, so a shift since the press is not
            // reported: pressed at x 100 and now at 104, the pixel delta is 0.
            record.position = *mouse;
            record.previousPosition = record.position;
            if (logTouches)
                GameManagerScript::DebugLog(
                    PositionText("Touch Start Pos x:", record.position, "y:"));
            break;
        case TOUCH_PHASE_STILL:
            // The anchor stays where the finger rested, so the first move's delta spans it all.
            record.position = *mouse;
            if (!SamePosition(record.position, record.previousPosition)) {
                record.phase = TOUCH_PHASE_MOVED;
            }
            break;
        case TOUCH_PHASE_MOVED:
            // The test compares the two positions stored before this frame's mouse is taken in, so
            // STILL comes one frame after the movement stops. With x at 100, 110, 110, 110 from a
            // resting press, the phases run STILL, MOVED, MOVED, STILL.
            if (SamePosition(record.position, record.previousPosition))
                record.phase = TOUCH_PHASE_STILL;
            record.previousPosition = record.position;
            record.position = *mouse;
            if (logTouches)
                GameManagerScript::DebugLog(
                    PositionText("Touch Moved Pos x:", record.position, "y:"));
            break;
        default:
            // Ended while the button is still held: it stays ended until the button comes up.
            break;
    }
    Normalize(record);
    if (logMouseNormalized) {
        GameManagerScript::DebugLog(
            PositionText("Touch Normalized x:", record.normalizedPosition, "y:"));
    }
    record.deltaPosition = record.position - record.previousPosition;
}

// The one range check behind the getters; on null each of them falls back instead of indexing past
// the array. Slots 2 to 4 are valid but are not refreshed from touches.
const TouchRecord* InputScript::Slot(int slot) const {
    if (slot < 0 || slot >= kMaxTouchSlots) return nullptr;
    return &touches[static_cast<std::size_t>(slot)];
}

int InputScript::GetTouchPhase(int slot) const {
    const TouchRecord* r = Slot(slot);
    return r ? r->phase : TOUCH_PHASE_NONE;
}

int InputScript::oldTouchPhase(int slot) const {
    const TouchRecord* r = Slot(slot);
    return r ? r->previousPhase : TOUCH_PHASE_NONE;
}

void InputScript::GetTouchPosition(int slot, glm::vec2& out) const {
    if (const TouchRecord* r = Slot(slot)) out = r->position;
}

void InputScript::GetTouchPositionNormalized(int slot, glm::vec2& out) const {
    if (const TouchRecord* r = Slot(slot)) out = r->normalizedPosition;
}

void InputScript::GetDeltaTouchPosition(int slot, glm::vec2& out) const {
    if (const TouchRecord* r = Slot(slot)) out = r->deltaPosition;
}

void InputScript::GetDeltaTouchPositionNormalized(int slot, glm::vec2& out) const {
    if (const TouchRecord* r = Slot(slot)) out = r->deltaNormalizedPosition;
}

// In mouse mode with the button still held, clearing slot 0 makes the next Update treat it as a
// new press and report BEGAN again.
void InputScript::ResetTouchPhase(int slot) {
    if (slot >= 0 && slot < kMaxTouchSlots)
        touches[static_cast<std::size_t>(slot)].phase = TOUCH_PHASE_NONE;
}

// Positions, deltas and the count stay. On a phone, clearing slot 4 as well means that the next
// frame without fingers reports a count of 1 once.
void InputScript::ResetAllTouchesPhases() {
    for (TouchRecord& record : touches) record.phase = TOUCH_PHASE_NONE;
}
