// The results page inside the running game: the game-state machine opens it, and its OK hands
// the game back to the lake.
#include <gtest/gtest.h>

#include "fishing/popup_hook_set_results_builder.h"
#include "tests/core/fishing_scene.h"

namespace {

using core_test::FishingScene;

// The fishing scene with the real page in place of the probe.
class ResultsInGame {
  public:
    ResultsInGame()
        : scene([this](core_test::GameScene& g) {
              core_test::BuildFishingScreen(g.world);
              auto layer = g.world.CreateObject("ResultsLayer");
              page = BuildHookSetResultsPopup(*layer);
          }) {
        // The fishing screen's probe has the page's name too; the manager opens the real one.
        scene.manager->hookSetResultsPopup = page->gameObject().handle();
    }

    engine::Handle<PopupHookSetResultsScript> page;
    FishingScene scene;
};

TEST(ResultsPopupInGame, AnUntargetedCastEndsOnTheCastReasonAndOkGoesBackToTheLake) {
    ResultsInGame game;
    FishingScene& g = game.scene;
    g.manager->fishingRun.castRun = [] { return true; };
    g.manager->RunningMissCountCast = 2;

    g.Cast();
    ASSERT_TRUE(g.FramesUntil([&] { return game.page->isOpen; }));
    EXPECT_EQ(game.page->missReasonTitle->text(), "No Fish There!");
    EXPECT_EQ(g.manager->RunningMissCountCast, 3);
    EXPECT_FALSE(game.page->missOkButton->activeSelf());

    FishingScene::UploadFinished(1);
    ASSERT_TRUE(g.FramesUntil([&] { return game.page->missOkButton->activeSelf(); }));
    game.page->OkButtonPressed();
    ASSERT_TRUE(g.FramesUntil([&] { return !game.page->isOpen; }));
    // The third cast in a row with no fish asks for the how-to-play help.
    EXPECT_TRUE(g.manager->threeMissedFishPending);
    EXPECT_EQ(g.manager->RunningMissCountCast, 0);
    EXPECT_TRUE(g.FramesUntil([&] { return g.State() == GAME_STATE_FISHING_RUN; }));
}

}  // namespace
