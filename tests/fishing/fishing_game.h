// A main scene at the lake with one fish whose place the test chooses, and a trace to read.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "core/fishing_tutorial_type.h"
#include "core/trace.h"
#include "engine/scene_object.h"
#include "fishing/fish_spot_script.h"
#include "tests/core/game_scene.h"

namespace fishing_test {

class FishingGame : public core_test::OpenedGame {
  public:
    FishingGame() {
        SetTraceSink(&trace);
        manager->WireFishingRun();
        // The first logged-in frame fills the lake afresh; the test's fish comes after it.
        Frames(1);
        Profile().shownLake = Profile().currentLake;
        Profile().shownSpot = Profile().currentSpot;
        fish = world.CreateObject("Fish")->AddComponent<FishSpotScript>();
        fish->sizeInOunces = 20;
        // The fish stays for the whole test.
        fish->deathTime = 1e9f;
        manager->liveFish.push_back(fish);
        manager->rodRanges = {20.0f, 30.0f, 40.0f};
        Profile().welcomeTutorialShown = true;
        Profile().enterNicknameShown = true;
        Profile().talentTutorialShown = true;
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
    engine::Handle<FishSpotScript> fish;
};

}  // namespace fishing_test
