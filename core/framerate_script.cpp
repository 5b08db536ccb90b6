#include "core/framerate_script.h"

#include "engine/world.h"

FramerateScript::FramerateScript() {
    lastFramesPerSecond = 0.0f;
}

void FramerateScript::Update() {
    const engine::Time& time = world().time();
    const float delta = time.deltaTime();
    timeLeft -= delta;
    // A frame without time (a paused clock) says nothing about the rate.
    if (delta > 0.0f) frameRateSum += time.timeScale() / delta;
    ++frameCount;
    if (timeLeft <= 0.0f) {
        lastFramesPerSecond = frameRateSum / static_cast<float>(frameCount);
        timeLeft = kWindowSeconds;
        frameRateSum = 0.0f;
        frameCount = 0;
    }
}
