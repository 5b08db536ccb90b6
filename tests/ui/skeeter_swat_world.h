// The bonus-round test scene with the skeeter-swatting popup built, a fishing camera, the world
// root the arena goes under and the input the bobber reads.
#pragma once

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "fishing/input_script.h"
#include "tests/ui/bonus_round_world.h"
#include "ui/skeeter_swat_popup_builder.h"

namespace ui_test {

struct SkeeterSwatWorld : BonusRoundWorld {
    using State = PopupSkeeterSwatBonusScript::SkeeterState;

    SkeeterSwatWorld() {
        skeeters = BuildSkeeterSwatBonusPopup(*popups);
        manager->skeeterSwatBonusPopup = skeeters->gameObject().handle();
        manager->worldRoot = world.CreateObject("WorldRoot");
        manager->mainCamera = world.CreateObject("MainCamera", manager->worldRoot);
        manager->mainCamera->SetTag("MainCamera");
        manager->mainCamera->AddComponent<engine::Camera>();
        manager->tutorialPopup = tutorial->gameObject().handle();
        if (!managerObject->GetComponent<InputScript>()) managerObject->AddComponent<InputScript>();
    }

    // Opened by the chain, then played from its welcome to the first frame of play.
    void OpenAndPlay() {
        manager->pendingSwattinSkeetersRound = true;
        Frames(1);
        ASSERT_TRUE(skeeters->isOpen);
        ASSERT_TRUE(FramesUntil([&] { return skeeters->state == State::STATE_TUTORIAL_RUN; }));
        ASSERT_TRUE(tutorial->isOpen);
        tutorial->PopupCleanup();
        skeeters->gameObject().SendMessage("TutorialComplete");
        ASSERT_TRUE(FramesUntil([&] { return skeeters->state == State::STATE_BONUS_RUN; }));
    }

    // The mosquitoes on the screen now.
    std::vector<engine::Handle<MosquitoScript>> Mosquitoes() const {
        return skeeters->mosquitoArea->GetComponentsInChildren<MosquitoScript>();
    }

    engine::Handle<PopupSkeeterSwatBonusScript> skeeters;
};

}  // namespace ui_test
