// The orbs store as the main scene builds it: its help page takes the store's place while it
// shows, and the store comes back as it was when the page is read.
#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "core/tutorial_type.h"
#include "engine/ui_button.h"
#include "scene_world.h"
#include "ui/popup_tutorial_main.h"
#include "ui/popup_upgrades.h"
#include "ui/tutorial_access.h"

namespace {

using scenes_test::MainSceneWorld;

TEST(OrbsStoreScene, TheHelpPageHidesTheStoreWhileItShowsAndTheStoreComesBackAfterIt) {
    MainSceneWorld scene;
    for (SceneName screen : {SceneName::LoadingScreen, SceneName::SplashImage1,
                             SceneName::SplashImage2, SceneName::SplashStatusText}) {
        scene.Object(screen)->SetActive(false);
    }
    GameManagerScript& manager = *scene.manager;
    auto store = manager.orbsStorePopup->GetComponent<PopupUpgrades>();
    auto tutorial = manager.tutorialPopup->GetComponent<PopupTutorialMain>();
    const int popupsBefore = manager.openPopupCount;
    const int screensBefore = manager.GetButtonStackCount();
    manager.ButtonPressedUpgradeOrbs();
    scene.Run(0.5);
    ASSERT_TRUE(store->isOpen);

    manager.orbsStorePopup->Find("Panel/HelpButton")->GetComponent<engine::Button>()->onClick.Invoke();
    scene.Run(0.5);
    ASSERT_TRUE(tutorial->isOpen);
    EXPECT_EQ(OpenTutorialKind(manager), TUTORIAL_TYPE_HELP_BUY_GEMS);
    EXPECT_FALSE(manager.orbsStorePopup->activeInHierarchy()) << "the store hides under its help";

    for (int page = 0; page < 4 && tutorial->isOpen; ++page) {
        scene.Tap(*manager.tutorialPopup->Find("NextButton"));
        scene.Run(0.5);
    }
    ASSERT_FALSE(tutorial->isOpen);
    EXPECT_TRUE(manager.orbsStorePopup->activeInHierarchy()) << "the store is back";
    EXPECT_TRUE(store->isOpen);

    store->ButtonPressedQuit();
    scene.Run(0.5);
    EXPECT_FALSE(store->isOpen);
    EXPECT_FALSE(manager.orbsStorePopup->activeSelf());
    EXPECT_EQ(manager.openPopupCount, popupsBefore);
    EXPECT_EQ(manager.GetButtonStackCount(), screensBefore);
}

}  // namespace
