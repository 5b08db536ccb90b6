// The bonus-round test scene with the Target Time popup built, a fishing camera, the world root
// the range goes under and the input the shots are read from.
#pragma once

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/camera.h"
#include "fishing/input_script.h"
#include "tests/ui/bonus_round_world.h"
#include "ui/target_time_popup_builder.h"

namespace ui_test {

struct TargetTimeWorld : BonusRoundWorld {
    using State = PopupTargetTimeBonusScript::TargetTimeState;

    TargetTimeWorld() {
        targetTime = BuildTargetTimeBonusPopup(*popups);
        manager->targetTimeBonusPopup = targetTime->gameObject().handle();
        manager->worldRoot = world.CreateObject("WorldRoot");
        manager->mainCamera = world.CreateObject("MainCamera", manager->worldRoot);
        manager->mainCamera->SetTag("MainCamera");
        manager->mainCamera->AddComponent<engine::Camera>();
        manager->tutorialPopup = tutorial->gameObject().handle();
        if (!managerObject->GetComponent<InputScript>()) managerObject->AddComponent<InputScript>();
    }

    // Opened by the chain, then played from its welcome.
    void OpenAndPlay() {
        manager->pendingTargetTimeRound = true;
        Frames(1);
        ASSERT_TRUE(targetTime->isOpen);
        PlayFromWelcome();
    }

    // From the opening on: past the welcome, the tutorial page and the countdown.
    void PlayFromWelcome() {
        ASSERT_TRUE(FramesUntil([&] { return targetTime->state == State::STATE_TUTORIAL_RUN; }));
        // The page closes, as the tutorial's own close does, and tells the round.
        ASSERT_TRUE(tutorial->isOpen);
        tutorial->PopupCleanup();
        targetTime->gameObject().SendMessage("TargetTimeBonusTutorialComplete");
        ASSERT_TRUE(FramesUntil([&] { return targetTime->state == State::STATE_BONUS_RUN; }));
    }

    // Frames until one of the targets is open; that target.
    engine::Handle<TargetScript> OpenTarget() {
        engine::Handle<TargetScript> open;
        FramesUntil([&] {
            for (const auto& target : targetTime->targets) {
                if (target && target->state == TargetScript::STATE_OPEN) open = target;
            }
            return static_cast<bool>(open);
        });
        return open;
    }

    // Where `target`'s middle shows on the screen through the range camera.
    glm::vec2 ScreenPointOf(const TargetScript& target) const {
        const glm::vec3 at =
            targetTime->rangeCamera->WorldToScreenPoint(target.transform().position());
        return {at.x, at.y};
    }

    engine::Handle<PopupTargetTimeBonusScript> targetTime;
};

}  // namespace ui_test
