// A landscape's optional pieces, each shown by its own chance when the landscape is placed.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class SceneObject;
}

class LandscapeScript : public engine::Component {
  public:
    void Start() override;

    std::vector<engine::Handle<engine::SceneObject>> optionalObjects;
    // Per object; truncated to a whole percentage.
    float showChancePercent = 10.0f;
};
