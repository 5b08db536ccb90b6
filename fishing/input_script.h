// The one input component: the frame's touches (or, off the phone, the mouse) as touch records.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/component.h"

namespace engine {
class DeviceInfo;
struct Touch;
}  // namespace engine

// Phases as the fishing code reads them; stored as plain ints in the records.
enum TOUCH_PHASE : int {
    TOUCH_PHASE_NONE = 0,
    TOUCH_PHASE_BEGAN = 1,
    TOUCH_PHASE_STILL = 2,
    TOUCH_PHASE_MOVED = 3,
    TOUCH_PHASE_ENDED = 4,
};

// One touch slot as seen this frame; positions are screen pixels, normalised ones are fractions
// of the screen's width and height.
struct TouchRecord {
    int phase = TOUCH_PHASE_NONE;
    // The phase before this frame's refresh (device mode only).
    int previousPhase = TOUCH_PHASE_NONE;
    glm::vec2 position{0.0f};
    glm::vec2 previousPosition{0.0f};
    glm::vec2 deltaPosition{0.0f};
    glm::vec2 normalizedPosition{0.0f};
    glm::vec2 previousNormalizedPosition{0.0f};
    glm::vec2 deltaNormalizedPosition{0.0f};
};

// Sits on the game manager's object. Both modes read the world's touches: on a phone each finger
// is a touch; on the desktop the front end feeds the mouse as finger 0 through the same source,
// and the mouse mode reads "button held" as finger 0 being down.
//
// How the two modes differ, which the readers rely on: on the phone a finger held still reads
// MOVED with a zero delta (never STILL) and a lifted finger stays ENDED until the next one
// begins; with the mouse a press passes BEGAN, then STILL or MOVED, and a release shows one frame
// of ENDED before NONE.
class InputScript : public engine::Component {
  public:
    static constexpr int kMaxTouchSlots = 5;
    // Touches beyond the second are never tracked.
    static constexpr int kMaxTrackedTouches = 2;

    // `device` says whether this is a phone; without one the game manager's device on the same
    // object answers, and without that the desktop is assumed.
    explicit InputScript(std::shared_ptr<const engine::DeviceInfo> device = nullptr);

    void Awake() override;
    void Start() override;
    void Update() override;

    int GetTouchCount() const { return touchCount; }
    // A slot outside 0..4 answers TOUCH_PHASE_NONE and leaves an out argument as it was.
    int GetTouchPhase(int slot) const;
    int oldTouchPhase(int slot) const;
    void GetTouchPosition(int slot, glm::vec2& out) const;
    void GetTouchPositionNormalized(int slot, glm::vec2& out) const;
    void GetDeltaTouchPosition(int slot, glm::vec2& out) const;
    void GetDeltaTouchPositionNormalized(int slot, glm::vec2& out) const;
    void ResetTouchPhase(int slot);
    void ResetAllTouchesPhases();

    std::array<TouchRecord, kMaxTouchSlots> touches{};
    bool useDeviceTouches = true;
    bool logTouches = false;
    bool logMouseNormalized = false;
    int touchCount = 0;
    bool twoTouches = false;

  private:
    void UpdateDeviceTouches();
    void UpdateMouse();
    void RefreshDeviceSlot(TouchRecord& record, const engine::Touch& touch);
    // The normalised position and its delta from the record's current pixel position.
    void Normalize(TouchRecord& record) const;
    const TouchRecord* Slot(int slot) const;

    std::shared_ptr<const engine::DeviceInfo> device_;
};
