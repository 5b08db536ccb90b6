// What a finger reaches in the main scene as built: the start-up screens cover the fishing
// screen, and a popup opened over them takes its own touches.
#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_raycast.h"
#include "engine/ui_rect_transform.h"
#include "scene_world.h"
#include "scenes/main_scene.h"
#include "ui/popup_server_connect_failed_script.h"

namespace {

using scenes_test::SceneWorld;

struct WokenMainScene : SceneWorld {
    WokenMainScene() {
        scenes::BuildMainScene(world, services.platform, {});
        world.Step(kFrame);
        manager = Object(SceneName::GameManagerObject)->GetComponent<GameManagerScript>();
    }

    // The object of the topmost graphic that takes touches at the middle of `target`.
    engine::Handle<engine::SceneObject> HitAtMiddleOf(const engine::SceneObject& target) const {
        const auto rect = target.GetComponent<engine::RectTransform>();
        auto hit = engine::RaycastUI(world, rect->screenRect().center());
        return hit ? hit->gameObject().handle() : engine::Handle<engine::SceneObject>();
    }

    engine::Handle<GameManagerScript> manager;
};

TEST(TouchLayers, TheStartUpScreensCoverTheFishingScreen) {
    WokenMainScene scene;
    for (SceneName button : {SceneName::RodButton, SceneName::GemsButton, SceneName::GearButton}) {
        auto hit = scene.HitAtMiddleOf(*scene.Object(button));
        ASSERT_TRUE(hit) << SceneObjectName(button);
        EXPECT_FALSE(hit == scene.Object(button)) << SceneObjectName(button);
        const bool startUpScreen = hit == scene.Object(SceneName::LoadingScreen) ||
                                   hit == scene.Object(SceneName::SplashImage1) ||
                                   hit == scene.Object(SceneName::SplashImage2);
        EXPECT_TRUE(startUpScreen) << SceneObjectName(button) << " is under " << hit->name();
    }
}

TEST(TouchLayers, APopupOverTheStartUpScreensTakesItsOwnTouches) {
    WokenMainScene scene;
    auto failed = scene.manager->serverConnectFailedPopup;
    scene.manager->StartPopup(
        failed, false, static_cast<int>(SERVER_ERROR::SERVER_ERROR_GET_STATUS_CONNECT_FAILURE));
    scene.Run(0.5);  // the scale-in is over
    auto popup = failed->GetComponent<PopupServerConnectFailedScript>();
    ASSERT_TRUE(popup);
    // Before the game settings arrive, its one way out is to quit.
    ASSERT_TRUE(popup->noSettingsButton->activeInHierarchy());
    auto hit = scene.HitAtMiddleOf(*popup->noSettingsButton);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit == popup->noSettingsButton || hit->IsChildOf(*popup->noSettingsButton))
        << "hit " << hit->name();

    scene.Tap(*popup->noSettingsButton);
    scene.Run(0.1);
    EXPECT_TRUE(scene.world.quitRequested());
}

}  // namespace
