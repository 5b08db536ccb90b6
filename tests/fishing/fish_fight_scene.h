// A fight scene for the fish's tests: the manager (asleep, so only the steps a test calls run),
// the underwater fish, waypoint markers, cameras and the jumping-fish model.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/audio_clip_table.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/camera.h"
#include "engine/line_renderer.h"
#include "engine/platform/fake_platform.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "fishing/fish_jump_path.h"
#include "fishing/fish_jump_script.h"
#include "fishing/jump_camera_script.h"
#include "profile/player_profile.h"

namespace fish_test {

using Obj = engine::Handle<engine::SceneObject>;
using FishType = SessionRecord::FISH_TYPE;

inline Obj CameraObject(engine::World& w, const std::string& name, bool on = true) {
    Obj camera = w.CreateObject(name);
    camera->AddComponent<engine::Camera>();
    camera->SetActive(on);
    return camera;
}

inline bool IsOn(const Obj& camera) {
    return camera && camera->activeSelf() && camera->GetComponent<engine::Camera>()->enabled();
}

class FightScene {
  public:
    static constexpr double kFrame = 0.05;

    // Markers at x = 10 · (index + 1), so a position tells which waypoint it is.
    explicit FightScene(int waypointCount = 8) {
        world.random().InitState(7);
        managerObject = world.CreateObject(SceneObjectName(SceneName::GameManagerObject));
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<GameManagerScript>(phone.platform);
        GameManagerScript::profile = std::make_shared<PlayerProfile>();
        Profile().welcomeTutorialShown = true;
        Profile().vibrationOption = 0;
        // The manager never wakes here, so it takes the clip table by hand.
        manager->audioClips = BuildAudioClips();

        fish = world.CreateObject("UnderwaterFish");
        fish->transform().SetPosition({0.0f, -5.0f, 0.0f});
        parent = world.CreateObject("Waypoints");
        markerRoot = world.CreateObject("Markers");
        for (int i = 0; i < waypointCount; ++i) {
            Obj marker = world.CreateObject("Waypoint" + std::to_string(i), markerRoot);
            marker->transform().SetPosition(WaypointPosition(i));
            manager->fishWaypointMarkers.push_back(marker);
        }
        manager->underwaterFish = fish;
        manager->fishWaypointParent = parent;
        manager->mainCamera = CameraObject(world, "MainCamera", false);
        manager->underwaterCamera = CameraObject(world, "UnderwaterCamera");
        manager->underwaterCamera->transform().SetPosition({0.0f, 0.0f, -20.0f});
        manager->fightDuration = 30.0f;
        manager->gameState = GAME_STATE_FIGHT_FISH_RUN;
    }

    static glm::vec3 WaypointPosition(int index) {
        return {10.0f * static_cast<float>(index + 1), -5.0f, 0.0f};
    }

    PlayerProfile& Profile() { return *GameManagerScript::profile; }
    float Now() const { return world.time().time(); }

    // The fight's clock starts now.
    void StartFight() {
        manager->phaseStartTime = Now();
        manager->phaseStartDelay = 0.0f;
        manager->StartFightSwim();
    }

    // One frame of the fight's run state.
    void Frame(double seconds = kFrame) {
        world.Step(seconds);
        manager->StepFightSwim();
    }

    // Frames until the leg in progress is over and the next has begun.
    void FinishLeg() {
        const float start = manager->swimStartTime;
        for (int i = 0; i < 400 && manager->swimStartTime == start; ++i) Frame();
    }

    // The jumping-fish model with its two variants, each with a path that leaves the water
    // (y = 0) and falls back in.
    void AddJumpingFish() {
        jumpObject = world.CreateObject("JumpingFish");
        for (const char* name : {"Fish Bass 1 1", "PeacockBass"}) {
            Obj model = world.CreateObject(name, jumpObject);
            auto path = model->AddComponent<FishJumpPath>();
            path->points = {{0.0f, -1.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, {2.0f, -1.0f, 0.0f}};
            path->duration = 1.0f;
            Obj line = world.CreateObject(std::string(name) + " Line", model);
            (std::string(name) == "PeacockBass" ? peacockLine : bassLine) = line;
        }
        water = world.CreateObject("Water");
        // Wired before it wakes, as the scene builder does.
        jumpObject->SetActive(false);
        jump = jumpObject->AddComponent<FishJumpScript>();
        jump->bassModel = jumpObject->Find("Fish Bass 1 1");
        jump->peacockModel = jumpObject->Find("PeacockBass");
        jump->bassLinePoint = bassLine;
        jump->peacockLinePoint = peacockLine;
        jump->waterObject = water;
        jumpObject->SetActive(true);
        manager->jumpingFishObject = jumpObject;
        manager->fishJump = jump;
    }

    Obj AddJumpCamera(const std::string& name) {
        Obj camera = CameraObject(world, name, false);
        camera->AddComponent<JumpCameraScript>();
        manager->jumpCameras.push_back(camera);
        return camera;
    }

    engine::FakePlatform phone = engine::MakeFakePlatform();
    engine::World world;
    Obj managerObject;
    engine::Handle<GameManagerScript> manager;
    Obj fish;
    Obj parent;
    Obj markerRoot;
    Obj jumpObject;
    Obj water;
    Obj bassLine;
    Obj peacockLine;
    engine::Handle<FishJumpScript> jump;
};

}  // namespace fish_test
