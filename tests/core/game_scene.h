// A main scene for the game manager's tests: the named objects, the server component, fake phone
// services, an in-memory settings store and an HTTP client that never answers in time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "core/popup_launch_record.h"
#include "core/scene_lookup.h"
#include "core/scene_names.h"
#include "engine/date.h"
#include "engine/fake_http_client.h"
#include "engine/memory_settings_store.h"
#include "engine/platform/fake_platform.h"
#include "engine/ui_button.h"
#include "engine/ui_event_system.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "engine/world.h"
#include "server/server_script.h"

namespace core_test {

using Status = SessionRecord::CONNECTION_STATUS;
using State = SessionRecord::CONNECTION_STATE;

inline SessionRecord& Session() {
    return *GameManagerScript::session;
}

// Stands in for the popup base on a popup's object: counts itself open with the manager as the
// base does, remembers how it was launched, and closes on request.
class PopupProbe : public engine::Component {
  public:
    struct Opening {
        std::string popup;
        int param;
        bool showDimmer;
    };

    PopupProbe(std::vector<Opening>* log, engine::Handle<GameManagerScript> manager)
        : log_(log), manager_(std::move(manager)) {
        RegisterMessage("PopupInitialize", [this](const engine::MessageArg& arg) {
            const PopupLaunchRecord* record = engine::MessageArgAs<PopupLaunchRecord>(arg);
            if (record == nullptr) return;
            launch = *record;
            log_->push_back({gameObject().name(), record->param, record->showDimmer});
            if (manager_) manager_->PopupStarted();
        });
    }

    void Close() {
        if (!gameObject().activeSelf()) return;
        if (manager_) manager_->PopupComplete(gameObject().handle());
        gameObject().SetActive(false);
        if (launch.onClose) launch.onClose(gameObject().transform());
    }

    PopupLaunchRecord launch;

  private:
    std::vector<Opening>* log_;
    engine::Handle<GameManagerScript> manager_;
};

class GameScene {
  public:
    static constexpr double kFrame = 0.25;
    using Prepare = std::function<void(GameScene&)>;

    // `prepare` runs before anything wakes: set device facts, saved settings, the date.
    explicit GameScene(const Prepare& prepare = {}) {
        ServerScript::ResetSharedState();
        world.SetSettingsStore(&settings);
        world.SetHttpClient(&http);
        world.SetDateSource(&date);
        // Requests stay in flight for the whole of a test.
        http.SetResponder([](const std::string&, const std::vector<engine::FormField>&) {
            return engine::FakeHttpReply::Ok("", 1000000);
        });
        if (prepare) prepare(*this);

        canvas = world.CreateObject(SceneObjectName(SceneName::MainCanvas));
        world.CreateObject("EventSystem", canvas)->AddComponent<engine::EventSystem>();
        for (SceneName name :
             {SceneName::RodTarget, SceneName::WaterSurface, SceneName::LandscapeParent}) {
            world.CreateObject(SceneObjectName(name), canvas);
        }
        for (SceneName name : {SceneName::LoadingScreen, SceneName::SplashImage1,
                               SceneName::SplashImage2, SceneName::SplashStatusText}) {
            world.CreateObject(SceneObjectName(name), canvas)->SetActive(false);
        }
        Object(SceneName::SplashImage1)->AddComponent<engine::Image>();
        Object(SceneName::SplashImage2)->AddComponent<engine::Image>();
        Object(SceneName::SplashStatusText)->AddComponent<engine::Text>();
        world
            .CreateObject(SceneObjectName(SceneName::LoadingScreenText),
                          Object(SceneName::LoadingScreen))
            ->AddComponent<engine::Text>();
        auto hud = world.CreateObject("Hud", canvas);
        for (const char* name : {"CastButton", "LakesButton"}) {
            mainButtons.push_back(world.CreateObject(name, hud)->AddComponent<engine::Button>());
        }
        rodTarget = world.Find(SceneObjectName(SceneName::RodTarget));
        auto popups = world.CreateObject("Popups", canvas);
        for (SceneName name : kPopups) {
            auto popup = world.CreateObject(SceneObjectName(name), popups);
            popupButtons.push_back(
                world.CreateObject("OkButton", popup)->AddComponent<engine::Button>());
            popup->SetActive(false);
        }

        managerObject = world.CreateObject(SceneObjectName(SceneName::GameManagerObject));
        server = managerObject->AddComponent<ServerScript>();
        manager = managerObject->AddComponent<GameManagerScript>(fake.platform);
        for (SceneName name : kPopups) {
            Popup(name)->AddComponent<PopupProbe>(&openings, manager);
        }
    }

    engine::Handle<engine::SceneObject> Popup(SceneName name) const {
        return canvas->Find("Popups/" + SceneObjectName(name));
    }
    // A named object anywhere in the scene.
    engine::Handle<engine::SceneObject> Object(SceneName name) const {
        return FindSceneObject(world, name);
    }
    std::string Text(SceneName name) const {
        return Object(name)->GetComponent<engine::Text>()->text();
    }
    bool MainButtonsInteractable() const {
        for (const auto& b : mainButtons) {
            if (!b->interactable()) return false;
        }
        return true;
    }
    void ClosePopup(SceneName name) { Popup(name)->GetComponent<PopupProbe>()->Close(); }

    // As the handshake leaves things once the game has opened.
    void OpenGame() {
        SessionRecord& s = *GameManagerScript::session;
        s.connectionStatus = SessionRecord::CONNECTION_STATUS::STATUS_CONNECTED;
        s.connectionState = SessionRecord::CONNECTION_STATE::STATE_CONNECTED_AND_LOGGED_IN;
        s.loggedIn = true;
        s.settingsReceived = true;
        while (manager->GetButtonStackCount() > 0) manager->PopScreenOffStack();
    }

    void Frames(int count) { world.StepFrames(count, kFrame); }

    static constexpr SceneName kPopups[] = {
        SceneName::TitlePagePopup,      SceneName::GiftPopup,
        SceneName::TutorialPopup,       SceneName::ServerMessagePopup,
        SceneName::LakesPopup,          SceneName::TalentUpgradesPopup,
        SceneName::LevelUpPopup,        SceneName::ExciterPopup,
        SceneName::FirstFishTodayPopup, SceneName::LakeUnlockedPopup,
        SceneName::ContestResultsPopup, SceneName::HeartsReplenishedPopup,
        SceneName::QuitGamePopup,
    };

    engine::FakePlatform fake = engine::MakeFakePlatform();
    engine::MemorySettingsStore settings;
    engine::FakeHttpClient http;
    engine::FixedDateSource date;
    std::vector<PopupProbe::Opening> openings;
    std::vector<engine::Handle<engine::Button>> mainButtons;
    std::vector<engine::Handle<engine::Button>> popupButtons;
    // Declared last: it goes first, while what its components report to is still there.
    engine::World world;
    engine::Handle<engine::SceneObject> canvas;
    engine::Handle<engine::SceneObject> rodTarget;
    engine::Handle<engine::SceneObject> managerObject;
    engine::Handle<ServerScript> server;
    engine::Handle<GameManagerScript> manager;
};

// A game that has opened for a player past the first tutorial: title page done, idle at the lake.
class OpenedGame : public GameScene {
  public:
    explicit OpenedGame(const Prepare& prepare = {}) : GameScene(prepare) {
        Frames(1);
        // The welcome and the meter lessons are behind the player; the aiming pages are not.
        for (const TUTORIAL_TYPE lesson : {TUTORIAL_TYPE_WELCOME, TUTORIAL_TYPE_SET_HOOK_1,
                                           TUTORIAL_TYPE_SET_HOOK_2, TUTORIAL_TYPE_FIGHT_FISH}) {
            GameManagerScript::profile->tutorialDone[lesson] = true;
        }
        OpenGame();
        manager->titlePageDismissed = true;
        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    }
};

}  // namespace core_test
