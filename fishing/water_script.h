// The water surface's scrolling texture and its place in the drawing order.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Renderer;
}

class WaterScript : public engine::Component {
  public:
    void Awake() override;
    void Start() override;
    void Update() override;

    float scrollSpeedX = 1.0f;
    float scrollSpeedY = 1.0f;
    int sortingOrder = -100;
    // The main texture's offset this frame, each within (-1, 1).
    float offsetX = 0.0f;
    float offsetY = 0.0f;

  private:
    engine::Handle<engine::Renderer> renderer_;
};
