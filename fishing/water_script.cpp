#include "fishing/water_script.h"

#include <cmath>
#include <glm/vec2.hpp>

#include "engine/renderer.h"
#include "engine/world.h"

void WaterScript::Awake() {
    renderer_ = GetComponent<engine::Renderer>();
}

void WaterScript::Start() {
    if (renderer_) renderer_->SetSortingOrder(sortingOrder);
}

void WaterScript::Update() {
    // The clock is read in double: after hours of play a float product would scroll in steps.
    const double now = world().time().timeAsDouble();
    offsetX = static_cast<float>(std::fmod(now * scrollSpeedX, 1.0));
    offsetY = static_cast<float>(std::fmod(now * scrollSpeedY, 1.0));
    if (renderer_) renderer_->material().SetMainTextureOffset(glm::vec2(offsetX, offsetY));
}
