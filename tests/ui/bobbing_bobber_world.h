// The bonus-round test scene with the nibbling-bobbers popup built, a fishing camera looking out
// over a spot of the first lake, the world root the field goes under and the input the taps are
// read from.
#pragma once

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/camera.h"
#include "fishing/input_script.h"
#include "tests/ui/bonus_round_world.h"
#include "ui/bobbing_bobber_popup_builder.h"

namespace ui_test {

struct BobbingBobberWorld : BonusRoundWorld {
    using State = PopupBobbingBobberBonusScript::BobbingBobberState;

    BobbingBobberWorld() {
        bobbing = BuildBobbingBobberBonusPopup(*popups);
        manager->bobbingBobberBonusPopup = bobbing->gameObject().handle();
        manager->worldRoot = world.CreateObject("WorldRoot");
        manager->mainCamera = world.CreateObject("MainCamera", manager->worldRoot);
        manager->mainCamera->SetTag("MainCamera");
        manager->mainCamera->AddComponent<engine::Camera>();
        manager->mainCamera->transform().SetPosition({0.0f, 8.0f, -20.0f});
        manager->mainCamera->transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
        manager->tutorialPopup = tutorial->gameObject().handle();
        spot = world.CreateObject("Spot0", manager->worldRoot);
        GameManagerScript::FishingSpots firstLake;
        firstLake.spotPositions.emplace_back(&spot->transform());
        manager->fishingSpots = {firstLake};
        if (!managerObject->GetComponent<InputScript>()) managerObject->AddComponent<InputScript>();
    }

    void Open() {
        manager->pendingBobbinBobberRound = true;
        Frames(1);
    }

    // Opened by the chain, then played from its welcome to the first frame of play.
    void OpenAndPlay() {
        Open();
        ASSERT_TRUE(bobbing->isOpen);
        ASSERT_TRUE(FramesUntil([&] { return bobbing->state == State::STATE_TUTORIAL_RUN; }));
        ASSERT_TRUE(tutorial->isOpen);
        tutorial->PopupCleanup();
        bobbing->gameObject().SendMessage("BobbingBobberBonusTutorialComplete");
        ASSERT_TRUE(FramesUntil([&] { return bobbing->state == State::STATE_BONUS_RUN; }));
    }

    // Where `bobber` shows on the screen through the fishing camera.
    glm::vec2 ScreenPointOf(const BouncingBobberScript& bobber) const {
        const glm::vec3 at =
            manager->mainCamera->GetComponent<engine::Camera>()->WorldToScreenPoint(
                bobber.transform().position());
        return {at.x, at.y};
    }

    // Frames until `bobber` nibbles, its nibble started now.
    void NibbleNow(BouncingBobberScript& bobber) {
        bobber.nibbleTime = world.time().time();
        ASSERT_TRUE(FramesUntil(
            [&] { return bobber.state == BouncingBobberScript::STATE_NIBBLE_RUN; }, 10));
    }

    engine::Handle<PopupBobbingBobberBonusScript> bobbing;
    engine::Handle<engine::SceneObject> spot;
};

}  // namespace ui_test
