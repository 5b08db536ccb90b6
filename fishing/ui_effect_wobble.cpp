/*
 * Advances both phases by speed and frame time, then has the derived class show them on the
 * target.
 */
#include "fishing/ui_effect_wobble.h"

#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/interpolation.h"

void UIEffectWobble::Update() {
    const float dt = world().time().deltaTime();
    phaseX = AdvanceWobblePhase(phaseX, speedX, dt);
    phaseY = AdvanceWobblePhase(phaseY, speedY, dt);
    if (effectTarget) Apply(*effectTarget);
}
