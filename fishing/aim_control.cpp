/*
 * Stateless arithmetic for aiming: turning a drag into a yaw step, picking the touch that steers,
 * and measuring how fish lie relative to the rod's target. Each result depends on the arguments
 * alone, so callers keep the yaw and apply the returned step themselves. Distances and angles are
 * taken on the ground plane, x and z, and height is ignored.
 */
#include "fishing/aim_control.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

float AimTurnStep(float yawOffset, float dragDeltaX, const AimTurnSettings& settings) {
    if (settings.dragForFullSpeed <= 0.0f) return 0.0f;
    const float speed = std::min(std::fabs(dragDeltaX) / settings.dragForFullSpeed, 1.0f);
    const float step = settings.turnSpeed * speed * settings.sensitivity;
    if (dragDeltaX < 1.0f) {
        const float target = std::max(yawOffset - step, -settings.maxYaw);
        return std::min(target - yawOffset, 0.0f);
    }
    if (dragDeltaX > 1.0f) {
        const float target = std::min(yawOffset + step, settings.maxYaw);
        // With yaw 29, step 3 and maxYaw 30 this gives 1. The outer max keeps a yaw already past
        // the limit from being pulled back.
        return std::max(target - yawOffset, 0.0f);
    }
    return 0.0f;
}

bool TouchStartsAimDrag(glm::vec2 pixelPosition, glm::vec2 screenSize, bool onAControl) {
    if (onAControl || screenSize.x <= 0.0f || screenSize.y <= 0.0f) return false;
    const glm::vec2 normalised = pixelPosition / screenSize;
    return normalised.x >= 0.0f && normalised.x <= 1.0f && normalised.y >= 0.0f &&
           normalised.y < 0.7f;
}

int ChooseAimTouch(const std::vector<glm::vec2>& touchPositions) {
    if (touchPositions.empty()) return -1;
    // The further right of the first two touches wins; a tie keeps touch 0, and later touches are
    // not looked at.
    if (touchPositions.size() >= 2 && touchPositions[1].x > touchPositions[0].x) return 1;
    return 0;
}

float TargetRadius(const std::vector<float>& rodRanges) {
    // A zero radius puts no fish in range, as the distance test is strict.
    if (rodRanges.size() < 2) return 0.0f;
    return (rodRanges[1] - rodRanges[0]) * 0.5f;
}

TargetSearch FindNearestFish(const std::vector<glm::vec3>& fishPositions, glm::vec3 rodTarget,
                             const std::vector<float>& rodRanges) {
    TargetSearch search;
    for (std::size_t i = 0; i < fishPositions.size(); ++i) {
        const glm::vec2 offset(fishPositions[i].x - rodTarget.x, fishPositions[i].z - rodTarget.z);
        const float distance = glm::length(offset);
        // Equal distances keep the earlier fish.
        if (distance < search.distance) {
            search.distance = distance;
            search.nearest = static_cast<int>(i);
        }
    }
    search.inRange = search.nearest >= 0 && search.distance < TargetRadius(rodRanges);
    return search;
}

float AngleBetweenAims(glm::vec3 pivot, glm::vec3 rodTarget, glm::vec3 fish) {
    const auto flat = [&pivot](glm::vec3 point) {
        const glm::vec2 direction(point.x - pivot.x, point.z - pivot.z);
        const float length = glm::length(direction);
        // A point right on the pivot counts as straight ahead, avoiding a division by zero.
        return length > 0.0f ? direction / length : glm::vec2(0.0f, 1.0f);
    };
    const glm::vec2 toTarget = flat(rodTarget);
    const glm::vec2 toFish = flat(fish);
    constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
    // Rounding can push a unit vector's part just past 1, where asin gives NaN.
    const float a = std::asin(std::clamp(toTarget.y, -1.0f, 1.0f)) * kDegrees;
    const float b = std::asin(std::clamp(toFish.y, -1.0f, 1.0f)) * kDegrees;
    // On opposite sides of the pivot's forward line the two angles are measured from opposite ends.
    if ((toTarget.x < 0.0f) != (toFish.x < 0.0f)) return (90.0f - a) + (90.0f - b);
    return std::fabs(a - b);
}
