// The boot scene as built: the logo while it stands, then the main scene, asked for once.
#include "scenes/boot_scene.h"

#include <gtest/gtest.h>

#include "core/boot_script.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/ui_image.h"
#include "scene_world.h"
#include "scenes/main_scene.h"
#include "scenes/scene_values.h"

namespace {

using scenes_test::SceneWorld;

TEST(BootScene, ShowsTheLogoThenAsksForTheMainSceneOnce) {
    SceneWorld game;
    engine::SceneManager& manager = scenes::BuildGame(game.world, game.services);
    int mainBuilds = 0;
    // The real main scene, counted.
    manager.RegisterScene(MainSceneName(), [&](engine::World& world) {
        ++mainBuilds;
        scenes::BuildMainScene(world, game.services.platform, {});
    });

    game.world.Step(SceneWorld::kFrame);
    EXPECT_EQ(manager.activeSceneName(), BootSceneName());
    auto boot = game.world.FindObjectOfType<BootScript>();
    ASSERT_TRUE(boot);
    EXPECT_FLOAT_EQ(boot->startDelay, scene_values::kBootLogoSeconds);
    ASSERT_TRUE(boot->logoImage);
    EXPECT_EQ(boot->logoImage->GetComponent<engine::Image>()->spriteName(), BootLogoSpriteName());

    // Just short of the delay nothing is asked for yet.
    game.Run(scene_values::kBootLogoSeconds - 0.1);
    EXPECT_EQ(mainBuilds, 0);
    EXPECT_TRUE(boot);

    // Well past it, and for a good while after: one main scene, and the boot scene is gone.
    game.Run(5.0);
    EXPECT_EQ(mainBuilds, 1);
    EXPECT_EQ(manager.activeSceneName(), MainSceneName());
    EXPECT_FALSE(boot);
    EXPECT_FALSE(game.world.Find("BootCanvas"));
    EXPECT_TRUE(game.Object(SceneName::GameManagerObject));
}

}  // namespace
