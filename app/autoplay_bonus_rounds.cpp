// The scripted player's hand in the bonus rounds played on the 3-D scene: it taps what a player
// would aim at, one tap at a time.
#include <limits>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "core/game_manager_script.h"
#include "engine/camera.h"
#include "engine/transform.h"
#include "ui/popup_target_time_bonus_script.h"
#include "ui/target_script.h"

namespace app {

bool Autoplay::PlayActionRound() {
    const auto manager = host_.manager();
    if (!manager || !manager->targetTimeBonusPopup) return false;
    const auto popup = manager->targetTimeBonusPopup->GetComponent<PopupTargetTimeBonusScript>();
    if (!popup || !popup->isOpen) return false;
    if (popup->state != PopupTargetTimeBonusScript::STATE_BONUS_RUN || !popup->rangeCamera) {
        return true;
    }
    if (finger_ != Finger::Up) {
        Lift();
        return true;
    }
    // The nearest open face that pays; an X costs coins, so it is left alone.
    const engine::Camera& camera = *popup->rangeCamera;
    std::optional<glm::vec2> aim;
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& target : popup->targets) {
        if (!target || target->state != TargetScript::STATE_OPEN) continue;
        if (target->kind == TARGET_TYPE_X) continue;
        const glm::vec3 at = camera.WorldToScreenPoint(target->transform().position());
        if (at.z <= 0.0f || at.z >= nearest) continue;
        nearest = at.z;
        aim = glm::vec2(at.x, at.y);
    }
    if (aim) Press(*aim, Finger::Tapping);
    return true;
}

}  // namespace app
