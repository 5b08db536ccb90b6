// A main scene for the effect and widget tests.
//
// The game manager with its audio, canvas elements made inactive so that their settings are in
// place before they wake (as a scene builder does), and a component to run sequences on.
#pragma once

#include <string>
#include <vector>

#include "core/game_audio.h"
#include "engine/ui_rect_transform.h"
#include "tests/core/game_scene.h"

namespace fishing_test {

// Runs the sequences a test starts, as a popup or a fish would run its own.
class Runner : public engine::Component {};

class EffectScene : public core_test::GameScene {
  public:
    EffectScene() : GameScene([](GameScene& g) { BuildGameAudio(g.world); }) {
        runner = world.CreateObject("Runner")->AddComponent<Runner>();
    }

    engine::Handle<engine::SceneObject> Element(const char* name,
                                                glm::vec2 position = glm::vec2(0.0f)) {
        engine::Handle<engine::SceneObject> element = world.CreateObject(name, canvas);
        element->SetActive(false);
        engine::RectTransform::Ensure(*element)->SetAnchoredPosition(position);
        return element;
    }

    // Effect sounds heard so far, by clip name.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& e : world.audioSettings().nullBackend().plays()) {
            if (e.kind == engine::AudioEventKind::PlayOneShot) names.emplace_back(e.clip);
        }
        return names;
    }

    float Now() const { return world.time().time(); }
    void Step(double seconds) { world.Step(seconds); }

    engine::Handle<Runner> runner;
};

}  // namespace fishing_test
