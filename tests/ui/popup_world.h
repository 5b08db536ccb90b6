// A main scene for the popup tests: the canvas with its popups (built by the scene helpers), the
// shared backdrop, gesture hint, fishing controls and loading screen, the game manager with its
// server component, fake phone services, and a trace the tests read.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "core/trace.h"
#include "engine/fake_http_client.h"
#include "engine/memory_settings_store.h"
#include "engine/platform/fake_platform.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/world.h"
#include "server/server_script.h"
#include "tests/ui/popup_test_support.h"
#include "ui/generic_popup_script.h"
#include "ui/popup_achievements_builder.h"
#include "ui/popup_builders.h"
#include "ui/popup_names.h"

namespace ui_test {

// Collects the game's trace lines while it lives.
class TraceLog {
  public:
    TraceLog() { SetTraceSink(&out_); }
    ~TraceLog() { SetTraceSink(nullptr); }
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The lines that start with `event` (for example "music" or "sound"), in order.
    std::vector<std::string> Of(const std::string& event) const {
        std::vector<std::string> found;
        for (const std::string& line : Lines()) {
            if (line.rfind(event + " ", 0) == 0) found.push_back(line);
        }
        return found;
    }
    bool Has(const std::string& line) const {
        for (const std::string& l : Lines()) {
            if (l == line) return true;
        }
        return false;
    }
    void Clear() { out_.str(""); }

  private:
    std::ostringstream out_;
};

// The plainest popup: opens with a scale-in and takes its buttons at once.
class TestPopup : public GenericPopupScript {
  public:
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override {
        GenericPopupScript::PopupInitialize(launch);
        ScalePopup(false, 1.0f);
        PopupInitializePost(launch);
    }
};

// The parts of a test popup, to look at after it woke.
struct TestPopupParts {
    engine::Handle<TestPopup> popup;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> icon;        // a touch target
    engine::Handle<engine::Image> decoration;  // not a touch target
    engine::Handle<engine::SceneObject> backdrop;
};

class PopupWorld {
  public:
    static constexpr double kFrame = 1.0 / 60.0;
    using Prepare = std::function<void(PopupWorld&)>;

    // `prepare` runs before anything wakes: device facts, saved settings.
    explicit PopupWorld(const Prepare& prepare = {}) {
        ServerScript::ResetSharedState();
        world.SetSettingsStore(&settings);
        world.SetHttpClient(&http);
        // Requests stay in flight for the whole of a test.
        http.SetResponder([](const std::string&, const std::vector<engine::FormField>&) {
            return engine::FakeHttpReply::Ok("", 1000000);
        });
        if (prepare) prepare(*this);

        canvas = world.CreateObject(SceneObjectName(SceneName::MainCanvas));
        canvas->AddComponent<engine::Canvas>();
        world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();

        sharedBackdrop = BuildSharedBackdrop(*canvas);
        gestureHint = world.CreateObject(SceneObjectName(SceneName::GestureHint), canvas);
        fishingHud = world.CreateObject(SceneObjectName(SceneName::FishingHud), canvas);
        loadingScreen = world.CreateObject(SceneObjectName(SceneName::LoadingScreen), canvas);
        loadingScreen->SetActive(false);
        auto cast = world.CreateObject("CastButton", canvas);
        cast->AddComponent<engine::RectTransform>();
        cast->AddComponent<engine::Image>();
        mainButton = cast->AddComponent<engine::Button>();

        popups = world.CreateObject("Popups", canvas);
        auto layer = popups->AddComponent<engine::RectTransform>();
        layer->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        layer->SetSizeDelta({0.0f, 0.0f});
        quit = BuildQuitGamePopup(*popups);
        serverMessage = BuildServerMessagePopup(*popups);
        connectFailed = BuildServerConnectFailedPopup(*popups);
        titlePage = BuildTitlePage(*popups);
        lakeUnlocked = BuildLakeUnlockedExciter(*popups);
        achievements = BuildAchievementsPopup(*popups);
        tutorial = BuildTestPopup(SceneObjectName(SceneName::TutorialPopup), false).popup;

        managerObject = world.CreateObject(SceneObjectName(SceneName::GameManagerObject));
        server = managerObject->AddComponent<ServerScript>();
        manager = managerObject->AddComponent<GameManagerScript>(fake.platform);
        // The scene starts; the start-up screen it pushes is gone once the game has opened.
        world.Step(kFrame);
        while (manager->GetButtonStackCount() > 0) manager->PopScreenOffStack();
    }

    // A popup under the popup layer, as the scene helpers make them: a clear cover that takes
    // touches, a button, a touch-target icon, a decoration that is not one, and maybe a backdrop.
    TestPopupParts BuildTestPopup(const std::string& name, bool withBackdrop) {
        TestPopupParts parts;
        auto root = world.CreateObject(name, popups);
        root->SetActive(false);
        auto rect = root->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        root->AddComponent<engine::Image>()->SetAlpha(0.0f);
        if (withBackdrop) {
            parts.backdrop = world.CreateObject(PopupBackdropName(), root);
            parts.backdrop->AddComponent<engine::RectTransform>();
            parts.backdrop->AddComponent<engine::Image>();
        }
        auto button = world.CreateObject("Button", root);
        button->AddComponent<engine::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
        button->AddComponent<engine::Image>();
        parts.button = button->AddComponent<engine::Button>();
        auto icon = world.CreateObject("Icon", root);
        icon->AddComponent<engine::RectTransform>();
        parts.icon = icon->AddComponent<engine::Image>();
        auto decoration = world.CreateObject("Decoration", root);
        decoration->AddComponent<engine::RectTransform>();
        parts.decoration = decoration->AddComponent<engine::Image>();
        parts.decoration->SetRaycastTarget(false);
        parts.popup = root->AddComponent<TestPopup>();
        return parts;
    }

    // As StartPopup opens a popup.
    void Open(const engine::Component& popup, bool showDimmer = true, int param = -1,
              PopupClosedHandler onClose = {}) {
        manager->StartPopup(popup.gameObject().handle(), showDimmer, param, std::move(onClose));
    }

    // As the handshake leaves things once the game has opened.
    void OpenGame() {
        SessionRecord& s = *GameManagerScript::session;
        s.connectionStatus = SessionRecord::CONNECTION_STATUS::STATUS_CONNECTED;
        s.connectionState = SessionRecord::CONNECTION_STATE::STATE_CONNECTED_AND_LOGGED_IN;
        s.loggedIn = true;
        s.settingsReceived = true;
    }

    void Frames(int count) { world.StepFrames(count, kFrame); }

    // A finger down and up on the middle of `button`, one frame each.
    void Tap(const engine::Button& button) { TapButton(world, button, kFrame); }

    engine::FakePlatform fake = engine::MakeFakePlatform();
    engine::MemorySettingsStore settings;
    engine::FakeHttpClient http;
    // Declared last among the services: it goes first, while what its parts report to is there.
    engine::World world;
    engine::Handle<engine::SceneObject> canvas;
    engine::Handle<engine::SceneObject> sharedBackdrop;
    engine::Handle<engine::SceneObject> gestureHint;
    engine::Handle<engine::SceneObject> fishingHud;
    engine::Handle<engine::SceneObject> loadingScreen;
    // A button of the fishing screen, which the manager's own stack locks.
    engine::Handle<engine::Button> mainButton;
    engine::Handle<engine::SceneObject> popups;
    engine::Handle<engine::SceneObject> managerObject;
    engine::Handle<ServerScript> server;
    engine::Handle<GameManagerScript> manager;

    engine::Handle<PopupQuitGameScript> quit;
    engine::Handle<PopupServerMessageScript> serverMessage;
    engine::Handle<PopupServerConnectFailedScript> connectFailed;
    engine::Handle<PopupTitlePage> titlePage;
    engine::Handle<PopupLakeUnlockedExciter> lakeUnlocked;
    engine::Handle<PopupAchievementsScript> achievements;
    engine::Handle<TestPopup> tutorial;
};

}  // namespace ui_test
