// A main scene with the objects the views switch: cameras, lights, water, rain, the underwater
// root, the angler's anchor and the spot markers, plus counted landscape and floor templates.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "engine/camera.h"
#include "engine/light.h"
#include "engine/ui_text.h"
#include "engine/world.h"
#include "fishing/blur_effect.h"
#include "fishing/camera_script.h"
#include "tests/core/game_scene.h"

namespace fishing_test {

class ViewScene {
  public:
    using ObjectHandle = engine::Handle<engine::SceneObject>;
    using View = GameManagerScript::ViewObject;
    // Must not exceed 10, or marker x positions of neighbouring lakes would coincide.
    static constexpr int kSpotsPerLake = 3;
    static constexpr float kSunAlpha = 0.25f;

    // Build is handed to GameScene as a callback that captures this, so it fills the members of
    // this very object. One frame passes before the game is opened, and tests therefore begin with
    // the game already open.
    ViewScene() : g([this](core_test::GameScene& scene) { Build(scene.world); }) {
        manager = g.manager;
        g.Frames(1);
        g.OpenGame();
    }

    // Every landscape and lake floor of the ten lakes, and the spot floors named in `spotFloors`
    // (lake number and spot, as in "3_1").
    void RegisterTemplates(const std::vector<std::string>& spotFloors = {}) {
        // Template paths count lakes from 1 to 10, whereas the lake objects made in Build are
        // named from Lake0 to Lake9.
        for (int lake = 1; lake <= 10; ++lake) {
            Register("Landscape\\Landscape" + std::to_string(lake));
            Register("UnderwaterLandscape\\LakeFloor" + std::to_string(lake));
        }
        for (const std::string& suffix : spotFloors) {
            Register("UnderwaterLandscape\\LakeFloor" + suffix);
        }
    }
    // The template adds nothing to the object it is given; it only counts how often that path was
    // instantiated. The path is captured by value because the callback outlives this call.
    void Register(const std::string& path) {
        world().resources().RegisterTemplate(path,
                                             [this, path](engine::SceneObject&) { ++built[path]; });
    }
    // Looks the path up with find, so asking about a path that was never built returns 0 and adds
    // no entry. The path must match the registered one exactly, backslash included.
    int Built(const std::string& path) const {
        auto it = built.find(path);
        return it == built.end() ? 0 : it->second;
    }

    // Shown: the camera component enabled and its object active.
    static bool CameraOn(const ObjectHandle& camera) {
        // Looks at the object's own flag only, so a jump camera still counts as on while its
        // parent is inactive. The object must carry a Camera component, since the result of
        // GetComponent is used unchecked.
        return camera->activeSelf() && camera->GetComponent<engine::Camera>()->enabled();
    }

    engine::World& world() { return g.world; }
    // The profile is a static of GameManagerScript, not part of this scene, so it must be set
    // before this is called.
    PlayerProfile& profile() { return *GameManagerScript::profile; }
    engine::RenderSettings& render() { return g.world.renderSettings(); }
    // This and the water surface are looked up through GameScene on each call, as Build does not
    // create them.
    ObjectHandle landscapeParent() { return g.Object(SceneName::LandscapeParent); }
    ObjectHandle water() { return g.Object(SceneName::WaterSurface); }

    ObjectHandle mainCamera;
    ObjectHandle underwaterCamera;
    ObjectHandle spareCamera;
    std::vector<ObjectHandle> jumpCameras;
    ObjectHandle sun;
    ObjectHandle underwaterLight;
    ObjectHandle waterExtra;
    ObjectHandle rain;
    ObjectHandle underwaterRoot;
    ObjectHandle spotAnchor;
    ObjectHandle banner;
    std::map<std::string, int> built;

    // Declared after the handles and counters that Build and the templates write to. Members are
    // initialised in declaration order, so those exist before g can run a callback, and they
    // outlive the world it holds.
    core_test::GameScene g;
    engine::Handle<GameManagerScript> manager;

  private:
    static std::string Name(View v) { return GameManagerScript::ViewObjectName(v); }

    ObjectHandle CameraObject(engine::World& w, std::string name, ObjectHandle parent = {}) {
        ObjectHandle o = w.CreateObject(std::move(name), parent);
        o->AddComponent<engine::Camera>();
        return o;
    }

    void Build(engine::World& w) {
        mainCamera = CameraObject(w, SceneObjectName(SceneName::MainCamera));
        mainCamera->transform().SetLocalPosition({0, 5, -10});
        underwaterCamera = CameraObject(w, Name(View::UnderwaterCamera));
        underwaterCamera->AddComponent<BlurEffect>();
        underwaterCamera->AddComponent<CameraScript>();
        spareCamera = CameraObject(w, Name(View::SpareCamera));
        ObjectHandle jumps = w.CreateObject(Name(View::JumpCameras));
        // The order fixes the indices: jumpCameras[0] is JumpLeft and jumpCameras[1] is JumpRight.
        for (const char* name : {"JumpLeft", "JumpRight"}) {
            jumpCameras.push_back(CameraObject(w, name, jumps));
        }
        sun = w.CreateObject(Name(View::SunLight));
        sun->transform().SetPosition({10, 200, 30});
        sun->transform().SetEulerAngles({50, 20, 0});
        sun->AddComponent<engine::Light>()->SetColor({0.9f, 0.8f, 0.7f, kSunAlpha});
        underwaterLight = w.CreateObject(Name(View::UnderwaterLight));
        underwaterLight->AddComponent<engine::Light>();
        waterExtra = w.CreateObject(Name(View::WaterSurfaceExtra));
        // Parented to the main camera, so the rain moves with it. With the camera unrotated at (0,
        // 5, -10), the local offset (0, 3, 4) puts the rain at (0, 8, -6).
        rain = w.CreateObject(Name(View::RainEffect), mainCamera);
        rain->transform().SetLocalPosition({0, 3, 4});
        underwaterRoot = w.CreateObject(Name(View::UnderwaterRoot));
        spotAnchor = w.CreateObject(Name(View::SpotAnchor));
        banner = w.CreateObject(Name(View::LakeNameBanner));
        banner->AddComponent<engine::Text>();
        // Starts hidden, so a test that finds the banner active knows that something switched it
        // on.
        banner->SetActive(false);
        ObjectHandle lakes = w.CreateObject(Name(View::FishingSpots));
        for (int lake = 0; lake < 10; ++lake) {
            ObjectHandle spots = w.CreateObject("Lake" + std::to_string(lake), lakes);
            for (int spot = 0; spot < kSpotsPerLake; ++spot) {
                ObjectHandle marker = w.CreateObject("Spot" + std::to_string(spot), spots);
                // Each marker gets its own x, so a position alone tells lake and spot: lake 2,
                // spot 1 sits at x = 21.
                marker->transform().SetLocalPosition(
                    {static_cast<float>(lake * 10 + spot), 0.0f, 1.0f});
            }
        }
    }
};

}  // namespace fishing_test
