// Aiming: the view's turn for a drag, the aiming touch, the fish under the rod target.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

// The finger that aims, from its press to its release.
struct AimDrag {
    bool active = false;
    glm::vec2 start{0.0f};
    glm::vec2 delta{0.0f};
    // The view turned since the drag began: its end is worth a trace line.
    bool turnedThisDrag = false;
};

struct AimTurnSettings {
    // Horizontal finger movement per frame, in pixels, that turns at full speed.
    float dragForFullSpeed = 200.0f;
    // Degrees per frame at full speed.
    float turnSpeed = 30.0f;
    // The player's touch sensitivity option.
    float sensitivity = 1.0f;
    // The view never turns further than this either way from the spot's own direction.
    float maxYaw = 45.0f;
};

// Degrees the view turns this frame for a horizontal drag of dragDeltaX pixels (negative: left).
// The step shrinks to what is left before ±maxYaw; a drag of exactly 1 pixel turns nothing.
float AimTurnStep(float yawOffset, float dragDeltaX, const AimTurnSettings& settings);

// A drag aims when it starts on the water: below the top bar (normalised y, counted from the
// bottom, under 0.7) and not on one of the controls laid over the water (`onAControl`), wherever
// across the screen that is.
bool TouchStartsAimDrag(glm::vec2 pixelPosition, glm::vec2 screenSize, bool onAControl);

// Which of the touches down aims: the second when it lies right of the first, else the first.
// -1 with no touch.
int ChooseAimTouch(const std::vector<glm::vec2>& touchPositions);

// The fish nearest the rod target on the water (x, z only), and whether it is close enough to be
// the cast's target. With no fish the distance is the largest float.
struct TargetSearch {
    int nearest = -1;
    float distance = std::numeric_limits<float>::max();
    bool inRange = false;
};
TargetSearch FindNearestFish(const std::vector<glm::vec3>& fishPositions, glm::vec3 rodTarget,
                             const std::vector<float>& rodRanges);

// How close a fish must be to the rod target: half the step between the first two rod powers.
// With fewer than two rod powers no fish is ever in range.
float TargetRadius(const std::vector<float>& rodRanges);

// Degrees between the rod target's direction and a fish's direction, both seen from the rod pivot
// on the water plane.
float AngleBetweenAims(glm::vec3 pivot, glm::vec3 rodTarget, glm::vec3 fish);
