/*
 * Swings its object about the vertical axis by a sine whose phase grows with frame time, around
 * the angles it had at start.
 */
#include "fishing/fish_target_script.h"

#include <cmath>

#include "engine/transform.h"
#include "engine/world.h"

void FishTargetScript::Start() {
    baseAngles = transform().eulerAngles();
    wobblePhase = world().random().Range(0.0f, kFullTurn);
}

void FishTargetScript::Update() {
    transform().SetEulerAngles(glm::vec3(
        baseAngles.x, std::sin(wobblePhase) * wobbleAmplitude + baseAngles.y, baseAngles.z));
    wobblePhase += wobbleSpeed * world().time().deltaTime();
}
