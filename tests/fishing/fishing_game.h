// A main scene at the lake with one fish whose place the test chooses, and a trace to read.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "core/fishing_tutorial_type.h"
#include "core/trace.h"
#include "engine/scene_object.h"
#include "tests/core/game_scene.h"

namespace fishing_test {

class FakeFish : public engine::Component {};

class FishingGame : public core_test::OpenedGame {
  public:
    FishingGame() {
        SetTraceSink(&trace);
        fish = world.CreateObject("Fish")->AddComponent<FakeFish>();
        engine::Handle<engine::Component> asComponent = fish;
        manager->liveFishSource = [asComponent] {
            return std::vector<engine::Handle<engine::Component>>{asComponent};
        };
        manager->fishOuncesSource = [](const engine::Handle<engine::Component>&) { return 20; };
        Profile().welcomeTutorialShown = true;
        // Past the aiming prompts and the first fish.
        for (int step = 1; step < PlayerProfile::kTutorialStepCount; ++step) {
            MarkTutorialStepDone(Profile(), static_cast<FISHING_TUTORIAL_TYPE>(step));
        }
        Profile().SetCastsRemaining(3);
        // Past the free casts of a new player.
        Profile().totalBassCount = 10;
    }
    ~FishingGame() { SetTraceSink(nullptr); }

    static PlayerProfile& Profile() { return *GameManagerScript::profile; }

    // The fish right under the rod target, or far from it.
    void FishOnTarget(bool onTarget) {
        glm::vec3 place = rodTarget->transform().position();
        if (!onTarget) place.x += 100.0f;
        fish->gameObject().transform().SetPosition(place);
    }

    // Frames until the machine reaches `state` (at most `limit` frames); true when it did.
    bool RunUntil(GAME_STATE state, int limit = 40) {
        for (int i = 0; i < limit; ++i) {
            if (GameManagerScript::gameState == state) return true;
            // The server takes every upload at once.
            GameManagerScript::session->statsUploadResult = 1;
            Frames(1);
        }
        return GameManagerScript::gameState == state;
    }

    void Tap() {
        world.touchFeed().Press(0, {500.0f, 100.0f});
        Frames(1);
        world.touchFeed().Release(0);
    }

    bool Traced(const std::string& line) const {
        return trace.str().find(line) != std::string::npos;
    }

    std::ostringstream trace;
    engine::Handle<FakeFish> fish;
};

}  // namespace fishing_test
