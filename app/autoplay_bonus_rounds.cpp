// The scripted player's hand in the bonus rounds played with taps on moving things: it taps what
// a player would aim at, one tap at a time.
#include <limits>
#include <optional>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "core/game_manager_script.h"
#include "engine/camera.h"
#include "engine/transform.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "ui/bouncing_bobber_script.h"
#include "ui/popup_bobbing_bobber_bonus_script.h"
#include "ui/popup_skeeter_swat_bonus_script.h"
#include "ui/popup_target_time_bonus_script.h"
#include "ui/skeeter_swat_pieces.h"
#include "ui/target_script.h"

namespace app {

namespace {

// What a round asks of the hand this frame: whether it is up, and where to tap if anywhere.
struct RoundAim {
    bool up = false;
    std::optional<glm::vec2> at;
};

template <class Popup>
engine::Handle<Popup> OpenPopup(const engine::Handle<engine::SceneObject>& object) {
    if (!object) return {};
    const auto popup = object->GetComponent<Popup>();
    return popup && popup->isOpen ? popup : engine::Handle<Popup>();
}

// The nearest open face that pays; an X costs coins, so it is left alone.
RoundAim AimAtTargets(const GameManagerScript& manager) {
    const auto popup = OpenPopup<PopupTargetTimeBonusScript>(manager.targetTimeBonusPopup);
    if (!popup) return {};
    RoundAim aim{true, std::nullopt};
    if (popup->state != PopupTargetTimeBonusScript::STATE_BONUS_RUN || !popup->rangeCamera) {
        return aim;
    }
    const engine::Camera& camera = *popup->rangeCamera;
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& target : popup->targets) {
        if (!target || target->state != TargetScript::STATE_OPEN) continue;
        if (target->kind == TARGET_TYPE_X) continue;
        const glm::vec3 at = camera.WorldToScreenPoint(target->transform().position());
        if (at.z <= 0.0f || at.z >= nearest) continue;
        nearest = at.z;
        aim.at = glm::vec2(at.x, at.y);
    }
    return aim;
}

// The mosquito that has waited longest and can still be swatted.
RoundAim AimAtMosquitoes(const GameManagerScript& manager) {
    const auto popup = OpenPopup<PopupSkeeterSwatBonusScript>(manager.skeeterSwatBonusPopup);
    if (!popup) return {};
    RoundAim aim{true, std::nullopt};
    if (popup->state != PopupSkeeterSwatBonusScript::STATE_BONUS_RUN || !popup->mosquitoArea) {
        return aim;
    }
    float oldest = std::numeric_limits<float>::infinity();
    for (const auto& mosquito : popup->mosquitoArea->GetComponentsInChildren<MosquitoScript>()) {
        if (!mosquito || mosquito->flyingAway || mosquito->spawnTime >= oldest) continue;
        const auto button = mosquito->gameObject().GetComponent<engine::Button>();
        const auto rect = mosquito->gameObject().GetComponent<engine::RectTransform>();
        if (!rect || (button && !button->IsInteractable())) continue;
        oldest = mosquito->spawnTime;
        aim.at = rect->screenRect().center();
    }
    return aim;
}

// A bobber while it nibbles: a tap then always brings up a fish.
RoundAim AimAtBobbers(const GameManagerScript& manager) {
    const auto popup = OpenPopup<PopupBobbingBobberBonusScript>(manager.bobbingBobberBonusPopup);
    if (!popup) return {};
    RoundAim aim{true, std::nullopt};
    const auto camera = manager.mainCamera ? manager.mainCamera->GetComponent<engine::Camera>()
                                           : engine::Handle<engine::Camera>();
    if (popup->state != PopupBobbingBobberBonusScript::STATE_BONUS_RUN || !camera) return aim;
    for (const auto& bobber : popup->bobbers) {
        if (!bobber || !bobber->gameObject().activeInHierarchy() || !bobber->nibbling ||
            bobber->state != BouncingBobberScript::STATE_NIBBLE_RUN) {
            continue;
        }
        // Only what shows on the screen can be tapped.
        const glm::vec3 seen = camera->WorldToViewportPoint(bobber->transform().position());
        if (seen.z <= 0.0f || seen.x < 0.02f || seen.x > 0.98f || seen.y < 0.02f ||
            seen.y > 0.98f) {
            continue;
        }
        const glm::vec3 at = camera->WorldToScreenPoint(bobber->transform().position());
        aim.at = glm::vec2(at.x, at.y);
        break;
    }
    return aim;
}

}  // namespace

bool Autoplay::PlayActionRound() {
    const auto manager = host_.manager();
    if (!manager) return false;
    using Aimer = RoundAim (*)(const GameManagerScript&);
    for (const Aimer aimer : {&AimAtTargets, &AimAtMosquitoes, &AimAtBobbers}) {
        const RoundAim aim = aimer(*manager);
        if (!aim.up) continue;
        if (finger_ != Finger::Up) {
            Lift();
        } else if (aim.at) {
            Press(*aim.at, Finger::Tapping);
        }
        return true;
    }
    return false;
}

}  // namespace app
