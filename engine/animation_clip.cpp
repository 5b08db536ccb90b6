/*
 * Blends linearly between the first keyframe at or after the asked time and the one before it.
 */
#include "engine/animation_clip.h"

namespace engine {

glm::vec4 AnimationCurve::Sample(float time) const {
    if (keys.empty()) return glm::vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        // With keys at 1 and 3 seconds, time 1.5 gives f = 0.25.
        if (time <= b.time) {
            const float span = b.time - a.time;
            const float f = span > 0.0f ? (time - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * f;
        }
    }
    return keys.back().value;
}

}  // namespace engine
