// The frame-rate meter: frames per second averaged over half-second windows.
#pragma once

#include "engine/component.h"

class FramerateScript : public engine::Component {
  public:
    static constexpr float kWindowSeconds = 0.5f;

    FramerateScript();
    void Update() override;

    // The last closed window's average; 0 before the first closes.
    static float GetFPS() { return lastFramesPerSecond; }

    float frameRateSum = 0.0f;
    int frameCount = 0;
    float timeLeft = kWindowSeconds;

  private:
    static inline float lastFramesPerSecond = 0.0f;
};
