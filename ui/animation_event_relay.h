// Passes an animation's events on to another object: an animation on a part of a popup reports
// to the popup's own script.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

class AnimationEventRelay : public engine::Component {
  public:
    // Messages named `handler` that reach this object go on to `target`'s object; nothing when
    // the target is gone.
    void Forward(std::string handler);

    engine::Handle<engine::SceneObject> target;
};
