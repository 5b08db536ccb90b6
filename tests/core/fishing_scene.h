// A main scene with the fishing screen's HUD, areas, badges and run objects, opened at the lake.
#pragma once

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/fishing_screen_names.h"
#include "core/fishing_tutorial_type.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "core/trace.h"
#include "engine/particle_system.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "tests/core/game_scene.h"

namespace core_test {

inline constexpr float kExperienceFrameWidth = 200.0f;

// Every fishing-screen object, under one root; texts carry a Text, buttons a Button.
inline void BuildFishingScreen(engine::World& world) {
    auto root = world.CreateObject("FishingScreen");
    for (int i = 0; i < static_cast<int>(FishingScreenName::Count); ++i) {
        const auto name = static_cast<FishingScreenName>(i);
        auto object = world.CreateObject(FishingScreenObjectName(name), root);
        const std::string spelled = FishingScreenObjectName(name);
        if (spelled.find("Text") != std::string::npos) object->AddComponent<engine::Text>();
        if (spelled.ends_with("Button")) object->AddComponent<engine::Button>();
    }
    auto find = [&world](FishingScreenName name) { return FindFishingScreenObject(world, name); };
    find(FishingScreenName::RodButtonEffect)->AddComponent<engine::ParticleSystem>();
    find(FishingScreenName::GiftBadge)
        ->AddComponent<engine::Tween>(engine::AnimatedProperty::LocalScale, glm::vec4(2.0f), 1.0f)
        ->SetLoop(engine::TweenLoop::PingPong);
    find(FishingScreenName::GiftBadge)->transform().SetLocalScale(glm::vec3(0.5f));
    engine::RectTransform::Ensure(*find(FishingScreenName::ExperienceBarFrame))
        ->SetSize({kExperienceFrameWidth, 20.0f});
    engine::RectTransform::Ensure(*find(FishingScreenName::ExperienceBar))->SetSize({1.0f, 20.0f});
    find(FishingScreenName::HookSetResultsPopup)->SetActive(false);
    world.CreateObject(SceneObjectName(SceneName::RodButton), root)->AddComponent<engine::Button>();
    world.CreateObject(SceneObjectName(SceneName::SettingsPopup), root)->SetActive(false);
    world.CreateObject(SceneObjectName(SceneName::GestureHint), root);
    world.CreateObject(SceneObjectName(SceneName::MainCamera), root);
    world.CreateObject(SceneObjectName(SceneName::FrameRateText), root)
        ->AddComponent<engine::Text>();
}

inline void FinishEveryTutorialStep(PlayerProfile& profile) {
    profile.tutorialDone.fill(true);
    profile.welcomeTutorialShown = true;
    profile.enterNicknameShown = true;
    profile.talentTutorialShown = true;
}

// Records every trace line while it lives.
class TraceCapture {
  public:
    TraceCapture() { SetTraceSink(&out_); }
    ~TraceCapture() { SetTraceSink(nullptr); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::string text() const { return out_.str(); }
    // The states the machine passed through, as the trace reported them.
    std::vector<int> States() const {
        std::vector<int> states;
        static const std::regex kLine("game_state state=(\\w+)");
        const std::string all = out_.str();
        for (auto it = std::sregex_iterator(all.begin(), all.end(), kLine);
             it != std::sregex_iterator(); ++it) {
            for (int s = 0; s <= MAX_NUM_GAME_STATES; ++s) {
                if ((*it)[1] == GameStateName(s)) states.push_back(s);
            }
        }
        return states;
    }
    // The lines of one event, in order.
    std::vector<std::string> Lines(const std::string& event) const {
        std::vector<std::string> lines;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) {
            if (line == event || line.starts_with(event + " ")) lines.push_back(line);
        }
        return lines;
    }

  private:
    std::ostringstream out_;
};

// Opened for a player who has finished the fishing tutorial, idle at the lake, the results page
// and the settings popup standing in as probes.
class FishingScene : public GameScene {
  public:
    explicit FishingScene(const Prepare& prepare = {})
        : GameScene([prepare](GameScene& g) {
              BuildFishingScreen(g.world);
              if (prepare) prepare(g);
          }) {
        for (const auto& popup : {ResultsPopup(), Object(SceneName::SettingsPopup)}) {
            popup->AddComponent<PopupProbe>(&openings, manager);
        }
        Frames(1);
        FinishEveryTutorialStep(Profile());
        // The lake is on screen already, as the handshake leaves it.
        Profile().shownLake = Profile().currentLake;
        Profile().shownSpot = Profile().currentSpot;
        OpenGame();
        manager->titlePageDismissed = true;
        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    }

    static PlayerProfile& Profile() { return *GameManagerScript::profile; }
    static GAME_STATE State() { return GameManagerScript::gameState; }
    static void SetState(GAME_STATE state) { GameManagerScript::gameState = state; }

    engine::Handle<engine::SceneObject> Screen(FishingScreenName name) const {
        return FindFishingScreenObject(world, name);
    }
    engine::Handle<engine::SceneObject> ResultsPopup() const {
        return Screen(FishingScreenName::HookSetResultsPopup);
    }
    bool Shown(FishingScreenName name) const { return Screen(name)->activeSelf(); }
    std::string ScreenText(FishingScreenName name) const {
        return Screen(name)->GetComponent<engine::Text>()->text();
    }
    glm::vec4 ScreenTextColor(FishingScreenName name) const {
        return Screen(name)->GetComponent<engine::Text>()->color();
    }
    bool ResultsOpen() const { return ResultsPopup()->activeSelf(); }
    void CloseResults() { ResultsPopup()->GetComponent<PopupProbe>()->Close(); }
    // What the cast button does once it lets a cast go.
    void Cast() {
        manager->PushScreenOntoStack();
        SetState(GAME_STATE_FISHING_CLEANUP);
    }
    // The periodic save reporting on the upload it was asked for.
    static void UploadFinished(int result) {
        Session().statsUploadPending = false;
        Session().statsUploadResult = result;
    }
    // Steps until `done` holds, at most `limit` frames; answers whether it did.
    template <class Done>
    bool FramesUntil(Done done, int limit = 40) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
};

}  // namespace core_test
