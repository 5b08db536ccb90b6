#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/boot_script.h"
#include "core/scene_names.h"
#include "engine/scene_manager.h"
#include "engine/ui_image.h"
#include "engine/world.h"

namespace {

using engine::World;

// A boot scene as the scene builder makes it, and a main scene that counts its builds.
struct BootWorld {
    World world;
    engine::SceneManager scenes{world};
    int mainBuilds = 0;
    int unloadsAfterBoot = 0;

    explicit BootWorld(float startDelay) {
        world.resources().RegisterSprite(BootLogoSpriteName(),
                                         {BootLogoSpriteName(), 512, 256, std::nullopt});
        scenes.RegisterScene(BootSceneName(), [startDelay](World& w) {
            auto root = w.CreateObject("Boot");
            auto logo = w.CreateObject("Logo", root);
            logo->AddComponent<engine::Image>();
            auto boot = root->AddComponent<BootScript>();
            boot->startDelay = startDelay;
            boot->logoImage = logo;
        });
        scenes.RegisterScene(MainSceneName(), [this](World& w) {
            ++mainBuilds;
            w.CreateObject("Main");
        });
        scenes.LoadScene(BootSceneName());
    }
};

TEST(Boot, AsksForTheMainSceneOnceInTheFirstFrameAfterTheDelay) {
    BootWorld b(2.0f);
    b.world.Step(0.25);  // builds the boot scene; its Start runs at t = 0.25
    auto boot = b.world.FindObjectOfType<BootScript>();
    ASSERT_TRUE(boot);
    EXPECT_FLOAT_EQ(boot->startTime, 0.25f);
    ASSERT_TRUE(boot->logoSprite);
    EXPECT_EQ(boot->logoSprite->name, BootLogoSpriteName());
    EXPECT_EQ(boot->logoImage->GetComponent<engine::Image>()->sprite(), boot->logoSprite);

    // At t = 2.25 exactly 2 s have passed: not yet more than the delay.
    for (int i = 0; i < 8; ++i) b.world.Step(0.25);
    EXPECT_FALSE(boot->mainSceneLoaded);
    EXPECT_FALSE(b.scenes.loadPending());

    b.world.Step(0.25);  // t = 2.5
    EXPECT_FALSE(boot);  // the boot scene went at the end of the frame that asked
    b.world.StepFrames(10, 0.25);
    EXPECT_EQ(b.mainBuilds, 1);
    EXPECT_EQ(b.scenes.activeSceneName(), MainSceneName());
}

TEST(Boot, UnloadLetsTheLogoGoAndUnregisters) {
    BootWorld b(0.0f);
    b.world.Step(0.25);
    auto boot = b.world.FindObjectOfType<BootScript>();
    ASSERT_TRUE(boot);
    std::weak_ptr<const engine::Sprite> sprite = boot->logoSprite;
    EXPECT_EQ(sprite.use_count(), 3);  // the registry, the boot component and the image
    auto logo = boot->logoImage;
    b.world.Step(0.25);  // asks and unloads
    EXPECT_FALSE(logo);
    EXPECT_FALSE(boot);
    EXPECT_EQ(sprite.use_count(), 1);
    // Later scene changes reach no handler of the gone boot component.
    b.scenes.LoadScene(BootSceneName());
    b.world.StepFrames(4, 0.25);
    EXPECT_EQ(b.mainBuilds, 2);  // the rebuilt boot scene asked again, once
}

}  // namespace
