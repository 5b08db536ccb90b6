// The leaderboards in the main scene as built: the fishing screen's button opens the page, and
// its close button, found by name as the scripted player finds it, closes it.
#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/ui_button.h"
#include "scene_world.h"
#include "ui/popup_contest_top_players_builder.h"

namespace {

using scenes_test::MainSceneWorld;
using Area = PopupContestTopPlayersScript::LeadersArea;

TEST(LeaderboardsScene, TheHudButtonOpensThePageAndQuitButtonClosesIt) {
    MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    ASSERT_TRUE(manager.contestTopPlayersPopup);
    const auto popup = manager.contestTopPlayersPopup->GetComponent<PopupContestTopPlayersScript>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(manager.contestTopPlayersPopup->activeSelf());
    for (Area area : {Area::TOURNAMENT, Area::MONTHLY, Area::ALL_TIME}) {
        EXPECT_TRUE(scene.world.resources().HasTemplate(LeaderboardRowTemplatePath(area)));
    }

    ASSERT_TRUE(manager.dailyContestButton);
    manager.dailyContestButton->GetComponent<engine::Button>()->onClick.Invoke();
    scene.Run(0.5);
    EXPECT_TRUE(popup->isOpen);

    const auto quit = manager.contestTopPlayersPopup->Find("Panel/QuitButton");
    ASSERT_TRUE(quit);
    quit->GetComponent<engine::Button>()->onClick.Invoke();
    scene.Run(0.1);
    EXPECT_FALSE(popup->isOpen);
    EXPECT_FALSE(manager.contestTopPlayersPopup->activeSelf());
}

}  // namespace
