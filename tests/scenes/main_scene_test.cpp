// The main scene as built: every object the game looks up is there once, with the parts the
// game reads, and the game manager wakes with nothing missing.
#include "scenes/main_scene.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/audio_source.h"
#include "engine/camera.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "fishing/lake_definition.h"
#include "scene_world.h"
#include "scenes/scene_resources.h"
#include "scenes/scene_values.h"
#include "ui/popup_builders.h"

namespace {

using scenes_test::SceneWorld;

// The main scene built and woken: one frame runs its Awake and Start.
struct MainSceneWorld : SceneWorld {
    explicit MainSceneWorld(std::string serverAddress = {}) : SceneWorld(serverAddress) {
        scenes::BuildMainScene(world, services.platform, serverAddress);
        world.Step(kFrame);
        manager = Object(SceneName::GameManagerObject)->GetComponent<GameManagerScript>();
    }
    engine::Handle<GameManagerScript> manager;
};

std::size_t CountNamed(const engine::SceneObject& object, const std::string& name) {
    std::size_t count = object.name() == name ? 1 : 0;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        count += CountNamed(*object.GetChild(i), name);
    }
    return count;
}

std::size_t CountNamed(const engine::World& world, const std::string& name) {
    std::size_t count = 0;
    for (const auto& root : world.rootObjects()) count += CountNamed(*root, name);
    return count;
}

TEST(MainScene, HasEveryLookedUpObjectExactlyOnce) {
    MainSceneWorld scene;
    for (int i = 0; i < static_cast<int>(SceneName::Count); ++i) {
        const std::string name = SceneObjectName(static_cast<SceneName>(i));
        // A second object of the same name would leave the game holding whichever came first.
        EXPECT_EQ(CountNamed(scene.world, name), 1u) << name;
    }
}

using Check = std::function<bool(const engine::SceneObject&)>;

template <class T>
Check Has() {
    return [](const engine::SceneObject& object) { return bool(object.GetComponent<T>()); };
}

TEST(MainScene, LookedUpObjectsCarryWhatTheGameReads) {
    MainSceneWorld scene;
    const struct {
        SceneName name;
        Check has;
    } cases[] = {
        {SceneName::LoadingScreenText, Has<engine::Text>()},
        {SceneName::SplashStatusText, Has<engine::Text>()},
        {SceneName::VersionText1, Has<engine::Text>()},
        {SceneName::VersionText2, Has<engine::Text>()},
        {SceneName::FrameRateText, Has<engine::Text>()},
        {SceneName::GestureHintText, Has<engine::Text>()},
        {SceneName::SetHookResultText, Has<engine::Text>()},
        {SceneName::CatchemRewardsButtonText, Has<engine::Text>()},
        {SceneName::SplashImage1, Has<engine::Image>()},
        {SceneName::SplashImage2, Has<engine::Image>()},
        {SceneName::SharedBackdrop, Has<engine::Image>()},
        {SceneName::RodButton, Has<engine::Button>()},
        {SceneName::GemsButton, Has<engine::Button>()},
        {SceneName::TalentButton, Has<engine::Button>()},
        {SceneName::GearButton, Has<engine::Button>()},
        {SceneName::CatchemRewardsButton, Has<engine::Button>()},
        {SceneName::AmbientSoundObject, Has<engine::AudioSource>()},
        {SceneName::MainCamera, Has<engine::Camera>()},
        {SceneName::MainCanvas, Has<engine::Canvas>()},
        {SceneName::TitlePagePopup, Has<PopupTitlePage>()},
        {SceneName::ServerMessagePopup, Has<PopupServerMessageScript>()},
        {SceneName::ServerConnectFailedPopup, Has<PopupServerConnectFailedScript>()},
        {SceneName::QuitGamePopup, Has<PopupQuitGameScript>()},
        {SceneName::LakeUnlockedPopup, Has<PopupLakeUnlockedExciter>()},
    };
    for (const auto& c : cases) {
        auto object = scene.Object(c.name);
        ASSERT_TRUE(object) << SceneObjectName(c.name);
        EXPECT_TRUE(c.has(*object)) << SceneObjectName(c.name);
    }
}

TEST(MainScene, GameManagerWakesHoldingTheSceneObjects) {
    MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    EXPECT_TRUE(manager.mainServer);
    EXPECT_TRUE(manager.ambientSound);
    EXPECT_FLOAT_EQ(manager.splashMinimumSeconds, scene_values::kSplashMinimumSeconds);
    // The first server request is out as soon as the manager wakes.
    ASSERT_TRUE(GameManagerScript::session);
    EXPECT_GE(GameManagerScript::session->serverStatusTicket, 0);

    const struct {
        SceneName name;
        const GameManagerScript::ObjectHandle& held;
    } references[] = {
        {SceneName::MainCanvas, manager.canvasObject},
        {SceneName::MainCamera, manager.mainCamera},
        {SceneName::RodTarget, manager.rodTarget},
        {SceneName::WaterSurface, manager.waterSurface},
        {SceneName::LandscapeParent, manager.landscapeParent},
        {SceneName::FirstAdService, manager.firstAdService},
        {SceneName::LoadingScreen, manager.loadingScreen},
        {SceneName::LoadingScreenText, manager.loadingScreenText},
        {SceneName::SplashImage1, manager.splashImage1},
        {SceneName::SplashImage2, manager.splashImage2},
        {SceneName::FrameRateText, manager.frameRateText},
        {SceneName::RodButton, manager.rodButton},
        {SceneName::GestureHint, manager.gestureHint},
        {SceneName::TitlePagePopup, manager.titlePagePopup},
        {SceneName::ServerConnectFailedPopup, manager.serverConnectFailedPopup},
        {SceneName::StatsPopup, manager.statsPopup},
    };
    for (const auto& r : references) {
        EXPECT_TRUE(r.held) << SceneObjectName(r.name);
        EXPECT_TRUE(r.held == scene.Object(r.name)) << SceneObjectName(r.name);
    }
}

TEST(MainScene, StartUpScreensShowWhatTheGameGaveThem) {
    MainSceneWorld scene;
    auto sprite = [&](SceneName name) {
        return scene.Object(name)->GetComponent<engine::Image>()->spriteName();
    };
    EXPECT_EQ(sprite(SceneName::SplashImage1), SplashSpriteName(1));
    EXPECT_EQ(sprite(SceneName::SplashImage2), SplashSpriteName(2));
    EXPECT_TRUE(scene.Object(SceneName::LoadingScreen)->activeInHierarchy());
    EXPECT_FALSE(scene.manager->connectStatusText.empty());
    EXPECT_EQ(scene.Object(SceneName::LoadingScreenText)->GetComponent<engine::Text>()->text(),
              scene.manager->connectStatusText);
    const std::string version =
        GameManagerScript::VersionLabel(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
    for (SceneName name : {SceneName::VersionText1, SceneName::VersionText2}) {
        EXPECT_EQ(scene.Object(name)->GetComponent<engine::Text>()->text(), version);
    }
}

TEST(MainScene, PopupsStartClosedAndTheirButtonsAreNotMainButtons) {
    MainSceneWorld scene;
    for (SceneName popup :
         {SceneName::TitlePagePopup, SceneName::ServerConnectFailedPopup, SceneName::SettingsPopup,
          SceneName::QuitGamePopup, SceneName::StatsPopup}) {
        EXPECT_FALSE(scene.Object(popup)->activeSelf()) << SceneObjectName(popup);
    }
    ASSERT_FALSE(scene.manager->mainButtons.empty());
    const auto popups = scene.world.Find(SceneObjectName(SceneName::MainCanvas) + "/Popups");
    ASSERT_TRUE(popups);
    for (const auto& button : scene.manager->mainButtons) {
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->gameObject().IsChildOf(*popups)) << button->gameObject().name();
        // The start-up screen holds them until the game opens.
        EXPECT_FALSE(button->interactable()) << button->gameObject().name();
    }
}

TEST(MainScene, EveryLakeHasALandscapeTheGameCanPlace) {
    MainSceneWorld scene;
    for (int lake = 0; lake < LakeDefinition::MAX_NUM_LAKES; ++lake) {
        EXPECT_TRUE(scene.world.resources().HasTemplate(scenes::LandscapeTemplatePath(lake)));
        scene.manager->PlaceLakeLandscape(lake);
        ASSERT_TRUE(scene.manager->currentLandscape) << lake;
        EXPECT_TRUE(scene.manager->currentLandscape->IsChildOf(*scene.manager->landscapeParent));
    }
}

TEST(MainScene, ServerAddressReplacesTheBuiltInOnes) {
    const std::string address = "http://127.0.0.1:9/";
    MainSceneWorld pointed(address);
    EXPECT_EQ(pointed.manager->mainServer->baseAddress, address);
}

}  // namespace
