// The main scene as built: every object the game looks up is there once, with the parts the
// game reads, and the game manager wakes with nothing missing.
#include "scenes/main_scene.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/game_audio.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/audio_source.h"
#include "engine/camera.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "fishing/fish_spot_script.h"
#include "fishing/lake_definition.h"
#include "scene_world.h"
#include "scenes/scene_resources.h"
#include "scenes/scene_values.h"
#include "ui/popup_builders.h"

namespace {

using scenes_test::CountNamed;
using scenes_test::MainSceneWorld;
using scenes_test::SceneWorld;
using View = GameManagerScript::ViewObject;

// Checks that the main scene as built fits the game manager that wakes in it. The first tests look
// objects up by name and compare them, and the components on them, with what the manager holds and
// with the state expected at start-up. Later ones drive the manager itself through lake landscapes
// and floors, fish spots and the lake name banner, and watch the analytics and the server address
// through the test world. Each test builds its own scene, but the profile and session are reached
// through statics of GameManagerScript, so a test sets the profile fields it depends on after
// building.
TEST(MainScene, HasEveryLookedUpObjectExactlyOnce) {
    MainSceneWorld scene;
    std::vector<std::string> names;
    // Both enums are walked up to their Count entry, so a newly added name is covered without a
    // change here.
    for (int i = 0; i < static_cast<int>(SceneName::Count); ++i) {
        names.push_back(SceneObjectName(static_cast<SceneName>(i)));
    }
    for (int i = 0; i < static_cast<int>(View::Count); ++i) {
        names.push_back(GameManagerScript::ViewObjectName(static_cast<View>(i)));
    }
    // The audio object belongs to neither enum, so its name is added by hand.
    names.push_back(GameAudioObjectName());
    for (const std::string& name : names) {
        // A second object of the same name would leave the game holding whichever came first.
        EXPECT_EQ(CountNamed(scene.world, name), 1u) << name;
    }
}

using Check = std::function<bool(const engine::SceneObject&)>;

// Wraps a component lookup in a plain predicate, so that one table can hold checks for unrelated
// component types. The type can't be deduced and has to be written out, as in Has<engine::Text>().
template <class T>
Check Has() {
    return [](const engine::SceneObject& object) { return bool(object.GetComponent<T>()); };
}

TEST(MainScene, LookedUpObjectsCarryWhatTheGameReads) {
    MainSceneWorld scene;
    // Each row pairs an object with the one component that must sit on that same object; a
    // component on a child would not count.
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
        // Must stop the test here, because the next line dereferences the object.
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
    // A ticket of zero or more means a request was issued, so a negative one would fail here.
    EXPECT_GE(GameManagerScript::session->serverStatusTicket, 0);

    // The held member refers to the manager's own field instead of copying the handle. The scene
    // is declared first and so outlives the table.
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
        {SceneName::AchievementsPopup, manager.achievementsPopup},
    };
    for (const auto& r : references) {
        // Checked apart from the comparison below, which two empty handles could satisfy.
        EXPECT_TRUE(r.held) << SceneObjectName(r.name);
        // Compares identity, not names: the manager must hold the very object that the scene
        // lookup returns.
        EXPECT_TRUE(r.held == scene.Object(r.name)) << SceneObjectName(r.name);
    }
}

TEST(MainScene, GameManagerWakesHoldingTheViewsSoundsAndInput) {
    MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    // These are checked only for being held, through pointers to the manager's fields.
    for (const auto* held :
         {&manager.underwaterCamera, &manager.spareCamera, &manager.waterSurfaceExtra,
          &manager.rainEffect, &manager.underwaterRoot, &manager.spotAnchor,
          &manager.lakeNameBanner}) {
        EXPECT_TRUE(*held);
    }
    EXPECT_TRUE(manager.sunLight);
    EXPECT_TRUE(manager.underwaterLight);
    EXPECT_FALSE(manager.jumpCameras.empty());
    EXPECT_TRUE(manager.GetUnderwaterCameraScript());
    // An ASSERT, as the loop below would pass on an empty list. The landscape test further down
    // relies on the same shape when it indexes by lake and by spots 0 to 2.
    ASSERT_EQ(manager.fishingSpots.size(), static_cast<std::size_t>(LakeDefinition::MAX_NUM_LAKES));
    for (const auto& lake : manager.fishingSpots) EXPECT_EQ(lake.spotPositions.size(), 3u);

    EXPECT_TRUE(manager.soundEffectsSource);
    for (const auto& music : manager.musicSources) EXPECT_TRUE(music);
    EXPECT_TRUE(manager.GetInput());

    // Only the view above the water is on.
    auto on = [](const GameManagerScript::ObjectHandle& camera) {
        // A camera counts as on only if its object is active along with its parents and the
        // component itself is enabled; switching off either is enough.
        return camera->activeInHierarchy() && camera->GetComponent<engine::Camera>()->enabled();
    };
    EXPECT_TRUE(on(manager.mainCamera));
    EXPECT_FALSE(on(manager.underwaterCamera));
    EXPECT_FALSE(on(manager.spareCamera));
    for (const auto& camera : manager.jumpCameras) EXPECT_FALSE(on(camera));
    // The engine's own idea of the main camera must agree with the manager's handle.
    EXPECT_EQ(engine::Camera::main(scene.world),
              manager.mainCamera->GetComponent<engine::Camera>());
}

TEST(MainScene, StartUpScreensShowWhatTheGameGaveThem) {
    MainSceneWorld scene;
    auto sprite = [&](SceneName name) {
        return scene.Object(name)->GetComponent<engine::Image>()->spriteName();
    };
    EXPECT_EQ(sprite(SceneName::SplashImage1), SplashSpriteName(1));
    EXPECT_EQ(sprite(SceneName::SplashImage2), SplashSpriteName(2));
    EXPECT_TRUE(scene.Object(SceneName::LoadingScreen)->activeInHierarchy());
    // Without this, a blank loading text would match a blank status and the comparison below would
    // still pass.
    EXPECT_FALSE(scene.manager->connectStatusText.empty());
    EXPECT_EQ(scene.Object(SceneName::LoadingScreenText)->GetComponent<engine::Text>()->text(),
              scene.manager->connectStatusText);
    // The label depends on the server type, and the scene is expected to start with the production
    // one on both version texts.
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
          SceneName::QuitGamePopup, SceneName::StatsPopup, SceneName::AchievementsPopup}) {
        // Reads the popup's own switch, so a popup left on under an inactive parent would still be
        // caught.
        EXPECT_FALSE(scene.Object(popup)->activeSelf()) << SceneObjectName(popup);
    }
    // An empty list would let the loop below pass without checking a single button.
    ASSERT_FALSE(scene.manager->mainButtons.empty());
    // The popups hang under one node of the canvas, so being its child is what marks a button as a
    // popup's.
    const auto popups = scene.world.Find(SceneObjectName(SceneName::MainCanvas) + "/Popups");
    ASSERT_TRUE(popups);
    for (const auto& button : scene.manager->mainButtons) {
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->gameObject().IsChildOf(*popups)) << button->gameObject().name();
        // The start-up screen holds them until the game opens.
        EXPECT_FALSE(button->interactable()) << button->gameObject().name();
    }
}

TEST(MainScene, EveryLakeAndSpotHasALandscapeAndAFloorTheGameCanPlace) {
    MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    for (int lake = 0; lake < LakeDefinition::MAX_NUM_LAKES; ++lake) {
        EXPECT_TRUE(scene.world.resources().HasTemplate(scenes::LandscapeTemplatePath(lake)));
        // The landscape takes the lake as an argument, unlike the floor below, so it is placed
        // once per lake before the spots are tried.
        manager.PlaceLakeLandscape(lake);
        ASSERT_TRUE(manager.currentLandscape) << lake;
        EXPECT_TRUE(manager.currentLandscape->IsChildOf(*manager.landscapeParent));
        for (int spot = 0; spot < 3; ++spot) {
            // LoadLakeFloor has no arguments and works from the profile, so both lake and spot
            // have to be set before the call.
            GameManagerScript::profile->currentLake = lake;
            GameManagerScript::profile->currentSpot = spot;
            manager.LoadLakeFloor();
            ASSERT_TRUE(manager.currentLakeFloor) << lake << " " << spot;
            // The floor goes under the underwater root, while the landscape goes under its own
            // parent.
            EXPECT_TRUE(manager.currentLakeFloor->IsChildOf(*manager.underwaterRoot));
            // The angler stands at the spot's marker.
            EXPECT_EQ(manager.spotAnchor->transform().localPosition(),
                      manager.fishingSpots[lake].spotPositions[spot]->localPosition());
        }
    }
}

TEST(MainScene, FishSpotsAreMadeUnderTheAnglerWithEveryPart) {
    MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    // Fish spots are parented to the same object that LoadLakeFloor moves to the spot's marker, so
    // they follow the angler from spot to spot.
    EXPECT_EQ(manager.fishParent, manager.spotAnchor);
    // Compares only how many ranges there are, not their values.
    EXPECT_EQ(manager.rodRanges.size(), scene_values::kRodRanges.size());
    // The tutorial flag is the only input that differs, so it alone decides which of the two
    // splash times applies.
    const struct {
        bool tutorial;
        float lasts;
    } cases[] = {{false, scene_values::kSpotSplashSeconds},
                 {true, scene_values::kTutorialSpotSplashSeconds}};
    for (const auto& c : cases) {
        // A new object for each case, so the splash, marker and death time of the first can't leak
        // into the second.
        auto object = scene.world.Instantiate(manager.fishTemplate, manager.fishParent);
        ASSERT_TRUE(object);
        auto spot = object->GetComponent<FishSpotScript>();
        ASSERT_TRUE(spot);
        for (const auto* splash :
             {&spot->smallSplash, &spot->mediumSplash, &spot->largeSplash, &spot->tutorialSplash}) {
            EXPECT_TRUE(*splash);
        }
        EXPECT_TRUE(spot->splashRingRenderer);
        EXPECT_TRUE(spot->sizeDisplay);
        ASSERT_TRUE(spot->spotSound);
        EXPECT_TRUE(spot->spotSound->clip());
        // The marker is held as a template name, so this proves that the name can be resolved
        // before SetFishInfo has to use it.
        EXPECT_TRUE(scene.world.resources().HasTemplate(spot->markerTemplate));

        // The splash, the death time and the marker must all be in place when this returns, as no
        // frame is run before the checks.
        spot->SetFishInfo(false, 24, 16, 32, c.tutorial, false, false);
        ASSERT_TRUE(spot->activeSplash);
        // The death time is a point on the world's clock, not a duration, so the current time is
        // taken off to get how long the spot lasts.
        EXPECT_FLOAT_EQ(spot->deathTime - scene.world.time().time(), c.lasts);
        EXPECT_TRUE(spot->targetMarker);
    }
}

TEST(MainScene, ServerAddressReplacesTheBuiltInOnes) {
    const std::string address = "http://127.0.0.1:9/";
    // The address is handed over at construction because the manager sends its first server
    // request as soon as it wakes; setting it afterwards would be too late for that one.
    MainSceneWorld pointed(address);
    EXPECT_EQ(pointed.manager->mainServer->baseAddress, address);
}

}  // namespace

namespace {

TEST(MainScene, StartsTheAnalyticsOnceWithTheScene) {
    MainSceneWorld scene;
    // Compares the whole list, so a second start or another environment fails as well.
    ASSERT_EQ(scene.fake.analytics->environments, std::vector<std::string>{"production"});
    // The start is requested while the scene is built but finishes on the platform's tick, so one
    // frame's tick comes before the state is read.
    scene.fake.platform.Tick(SceneWorld::kFrame);
    EXPECT_EQ(scene.fake.analytics->State(), engine::AnalyticsState::Ready);
    // Runs many more frames to show that none of them starts the analytics again.
    scene.Run(0.5);
    EXPECT_EQ(scene.fake.analytics->environments.size(), 1u) << "started once";
}

TEST(LakeNameBanner, ShowsTheNewLakeThenFadesAndHidesItselfAgain) {
    scenes_test::MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    ASSERT_TRUE(manager.lakeNameBanner);
    // Two passes, because the first leaves the banner faded and hidden, and the second must bring
    // it back from that state.
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 moves to lake 1 and pass 1 to lake 2, so the second pass is a real change and not
        // the same lake again.
        GameManagerScript::profile->currentLake = pass + 1;
        // The banner comes up within this call; no frame is run before it is checked.
        manager.CheckLakeAndSpotChange();
        ASSERT_TRUE(manager.lakeNameBanner->activeSelf()) << pass;
        auto text = manager.lakeNameBanner->GetComponent<engine::Text>();
        EXPECT_FALSE(text->text().empty());
        EXPECT_FLOAT_EQ(text->alpha(), 1.0f) << "a second showing starts fully seen " << pass;
        // Two runs of 1.5 seconds bracket the fade: the banner must still be active after the
        // first and hidden by 3 seconds in all, which leaves its exact timing free in between.
        scene.Run(1.5);
        EXPECT_TRUE(manager.lakeNameBanner->activeSelf()) << "held a moment first " << pass;
        scene.Run(1.5);
        EXPECT_FALSE(manager.lakeNameBanner->activeSelf()) << "gone after its fade " << pass;
    }
}

}  // namespace
