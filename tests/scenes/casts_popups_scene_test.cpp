/*
 * Opens the out-of-casts popup in the real main scene and closes it with a tap, to show that both
 * casts popups are built and that closing one does not bring up the other.
 */
#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "tests/scenes/scene_world.h"
#include "ui/popup_hearts_replenished_script.h"
#include "ui/popup_out_of_casts_script.h"

namespace {

using scenes_test::MainSceneWorld;

TEST(MainSceneCasts, BothPopupsStandReadyAndTheCloseButtonLeavesTheOutOfCastsPopup) {
    MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    ASSERT_TRUE(manager.heartsReplenishedPopup);
    EXPECT_TRUE(manager.heartsReplenishedPopup->GetComponent<PopupHeartsReplenishedScript>());
    ASSERT_TRUE(manager.outOfCastsPopup);
    auto popup = manager.outOfCastsPopup->GetComponent<PopupOutOfCastsScript>();
    ASSERT_TRUE(popup);

    // As the cast button opens it with no casts left.
    GameManagerScript::profile->SetCastsRemaining(0);
    manager.StartPopup(manager.outOfCastsPopup, true, -1);
    scene.Run(0.5);  // the scale-in is over
    ASSERT_TRUE(popup->isOpen);
    ASSERT_TRUE(popup->quitButton);
    // A real tap, not a direct call, so the button must also be reachable on the screen.
    scene.Tap(popup->quitButton->gameObject());
    scene.Run(0.1);
    EXPECT_FALSE(popup->isOpen);
    // The replenished popup must not appear here, since no casts came back.
    EXPECT_FALSE(manager.heartsReplenishedPopup->activeSelf());
}

}  // namespace
