// The lakes popup as the main scene builds it: the HUD's lakes button opens it, the lesson that
// points at that button moves on, and its close button leaves it.
#include <gtest/gtest.h>

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/ui_button.h"
#include "scene_world.h"
#include "ui/popup_lakes_script.h"
#include "ui/popup_tutorial_main.h"

namespace {

using scenes_test::MainSceneWorld;

TEST(LakesPopupScene, TheLakesButtonOpensItOverTheLakesLessonAndItsCloseButtonLeavesIt) {
    MainSceneWorld scene;
    // As the game has opened: the start-up screens are gone.
    for (SceneName screen : {SceneName::LoadingScreen, SceneName::SplashImage1,
                             SceneName::SplashImage2, SceneName::SplashStatusText}) {
        scene.Object(screen)->SetActive(false);
    }
    GameManagerScript& manager = *scene.manager;
    ASSERT_TRUE(manager.lakesPopup);
    auto lakes = manager.lakesPopup->GetComponent<PopupLakesScript>();
    ASSERT_TRUE(lakes);
    auto tutorial = manager.tutorialPopup->GetComponent<PopupTutorialMain>();

    manager.StartPopup(manager.tutorialPopup, false, TUTORIAL_TYPE_PRESS_LAKES_BUTTON);
    scene.Run(0.5);
    ASSERT_TRUE(tutorial->isOpen);
    scene.Tap(*manager.tutorialPopup->Find("NextButton"));
    scene.Run(0.5);
    ASSERT_TRUE(tutorial->isOpen);
    EXPECT_TRUE(manager.lakesTutorialRunning);

    auto button = FindFishingScreenObject(scene.world, FishingScreenName::LakesButton);
    ASSERT_TRUE(button);
    // A player far enough along to be shown the lakes has the side column up.
    for (auto up = button; up; up = up->parent()) up->SetActive(true);
    ASSERT_TRUE(button->activeInHierarchy());
    scene.Tap(*button);
    scene.Run(0.5);
    ASSERT_TRUE(lakes->isOpen);
    EXPECT_FALSE(manager.fishingHud->activeSelf());
    EXPECT_TRUE(GameManagerScript::profile->lakesTutorialShown);
    // The page that waited for the button is done with.
    EXPECT_FALSE(tutorial->isOpen);

    ASSERT_TRUE(lakes->quitButton);
    EXPECT_EQ(lakes->quitButton->gameObject().name(), "QuitButton");
    scene.Tap(lakes->quitButton->gameObject());
    scene.Run(0.1);
    EXPECT_FALSE(lakes->isOpen);
    // The fishing screen it hid is back.
    ASSERT_TRUE(manager.fishingHud);
    EXPECT_TRUE(manager.fishingHud->activeSelf());
}

}  // namespace
