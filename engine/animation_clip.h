// Animation clips: a length, events at set times that call handlers by name, property curves.
#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/tween_property.h"

namespace engine {

// At `time` seconds into the clip, the message `handler` (with `arg`) goes to the animated object
// (SceneObject::SendMessage). A time outside [0, length] is brought inside it.
struct AnimationEvent {
    float time = 0.0f;
    std::string handler;
    MessageArg arg;
};

struct Keyframe {
    float time = 0.0f;
    glm::vec4 value{0.0f};
};

// A property of the animated object (or of the object at `path` below it) over time, straight
// lines between keyframes and held flat before the first and after the last.
struct AnimationCurve {
    std::string path;  // empty: the animated object itself
    AnimatedProperty property = AnimatedProperty::LocalScale;
    std::vector<Keyframe> keys;  // in time order (Animation::AddState sorts them)

    // An empty curve answers 0 (and the animation leaves its property alone).
    glm::vec4 Sample(float time) const;
};

struct AnimationClip {
    float length = 0.0f;  // seconds; negative counts as 0
    bool loop = false;    // a looping clip of length 0 plays once
    std::vector<AnimationEvent> events;
    std::vector<AnimationCurve> curves;
};

}  // namespace engine
