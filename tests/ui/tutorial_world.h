// A main scene for the tutorial popup's tests: the HUD buttons its pages point at and enable, the
// rod target, the real tutorial popup over them, and the game manager with fake phone services.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/fake_http_client.h"
#include "engine/memory_settings_store.h"
#include "engine/platform/fake_platform.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "server/server_script.h"
#include "tests/ui/popup_test_support.h"
#include "ui/popup_builders.h"
#include "ui/popup_tutorial_builder.h"

namespace ui_test {

// Builds a whole scene in the constructor and leaves it running with an empty button stack. A test
// then calls Open to bring up the tutorial, moves time on with Frames or Seconds, presses buttons
// with Tap, and reads the outcome through the public handles. Popups open through the game
// manager's StartPopup, and time passes in fixed steps of kFrame.
class TutorialWorld {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    TutorialWorld() {
        // Clears state shared between ServerScript instances, so nothing an earlier test left
        // there reaches the one added below.
        ServerScript::ResetSharedState();
        world.SetSettingsStore(&settings);
        world.SetHttpClient(&http);
        // Every request gets the same successful reply, whatever its address or form fields.
        http.SetResponder([](const std::string&, const std::vector<engine::FormField>&) {
            return engine::FakeHttpReply::Ok("", 1000000);
        });

        canvas = world.CreateObject(SceneObjectName(SceneName::MainCanvas));
        canvas->AddComponent<engine::Canvas>();
        world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        world.CreateObject(SceneObjectName(SceneName::RodTarget));

        hud = world.CreateObject(SceneObjectName(SceneName::FishingHud), canvas);
        hud->AddComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rodButton = HudButton(SceneObjectName(SceneName::RodButton), {0.0f, -700.0f});
        talentButton = HudButton(SceneObjectName(SceneName::TalentButton), {-400.0f, 800.0f});
        gemsButton = HudButton(SceneObjectName(SceneName::GemsButton), {400.0f, 800.0f});
        gearButton = HudButton(SceneObjectName(SceneName::GearButton), {-400.0f, 600.0f});
        catchemButton =
            HudButton(SceneObjectName(SceneName::CatchemRewardsButton), {400.0f, 600.0f});
        lakesButton =
            HudButton(FishingScreenObjectName(FishingScreenName::LakesButton), {420.0f, -200.0f});
        achievementsButton =
            HudButton(FishingScreenObjectName(FishingScreenName::HeaderButton1), {-200.0f, 900.0f});
        world.CreateObject(SceneObjectName(SceneName::RodHint), hud)->SetActive(false);
        world.CreateObject(SceneObjectName(SceneName::GearHelpCover), hud);
        world.CreateObject(SceneObjectName(SceneName::CatchemHelpCover), hud);

        BuildSharedBackdrop(*canvas);
        world.CreateObject(SceneObjectName(SceneName::GestureHint), canvas)->SetActive(false);
        auto loading = world.CreateObject(SceneObjectName(SceneName::LoadingScreen), canvas);
        loading->SetActive(false);

        // Made after the HUD and the backdrop, so the popup lies over both. Anchors from 0 to 1
        // with a zero size delta stretch the layer over the whole canvas.
        auto popups = world.CreateObject("Popups", canvas);
        auto layer = popups->AddComponent<engine::RectTransform>();
        layer->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        layer->SetSizeDelta({0.0f, 0.0f});
        tutorial = BuildTutorialPopup(*popups);

        // Comes after the objects above, since the manager finds scene objects by name.
        auto managerObject = world.CreateObject(SceneObjectName(SceneName::GameManagerObject));
        managerObject->AddComponent<ServerScript>();
        manager = managerObject->AddComponent<GameManagerScript>(fake.platform);
        // One step lets the new components start. Whatever is on the button stack by then is
        // popped, so a test opens its popup on an empty stack.
        world.Step(kFrame);
        while (manager->GetButtonStackCount() > 0) manager->PopScreenOffStack();
    }

    void Open(int kind, PopupClosedHandler onClose = {}) {
        // Opens the popup the manager itself holds, not the `tutorial` handle.
        manager->StartPopup(manager->tutorialPopup, false, kind, std::move(onClose));
    }
    void Frames(int count) { world.StepFrames(count, kFrame); }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.02 s is 1.2 frames, becomes 1.7
    // and runs 1. Less than half a frame runs none.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
    // A finger down and up on the middle of `button`, one frame each.
    void Tap(const engine::Button& button) { TapButton(world, button, kFrame); }
    bool RodTargetShown() const { return manager->rodTarget && manager->rodTarget->activeSelf(); }

    // The fakes stand before `world` because members are destroyed in reverse order: the world was
    // given the addresses of the settings store and the HTTP client, so both must outlive it.
    engine::FakePlatform fake = engine::MakeFakePlatform();
    engine::MemorySettingsStore settings;
    engine::FakeHttpClient http;
    engine::World world;
    engine::Handle<engine::SceneObject> canvas;
    engine::Handle<engine::SceneObject> hud;
    engine::Handle<engine::Button> rodButton, talentButton, gemsButton, gearButton, catchemButton,
        lakesButton, achievementsButton;
    engine::Handle<PopupTutorialMain> tutorial;
    engine::Handle<GameManagerScript> manager;

  private:
    // Parents the button to `hud`, which must therefore exist before the first call.
    engine::Handle<engine::Button> HudButton(const std::string& name, glm::vec2 offset) {
        auto object = world.CreateObject(name, hud);
        auto rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({140.0f, 140.0f});
        rect->SetAnchoredPosition(offset);
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }
};

}  // namespace ui_test
