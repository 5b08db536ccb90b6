// The blur image effect a camera can carry: switched on and off, with a blur size the front end
// draws.
#pragma once

#include "engine/component.h"

// On while the component is enabled.
class BlurEffect : public engine::Component {
  public:
    float blurSize = 0.0f;
};
