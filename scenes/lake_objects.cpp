/*
 * Builds the lake's object tree in one pass and returns handles to three of its objects. The
 * water, lights, cameras and fishing spots hang under one world root, while the main camera, its
 * rain and the rod target hang under a spot anchor, so a single move of that anchor carries them
 * together. Cameras and lights of the other views, and the rain, start switched off, which leaves
 * the surface view as the starting one. Parents are made before their children, because creating
 * an object takes its parent's handle.
 */
#include "scenes/lake_objects.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "core/game_audio.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/camera.h"
#include "engine/light.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "fishing/blur_effect.h"
#include "fishing/camera_script.h"
#include "fishing/jump_camera_script.h"
#include "fishing/lake_definition.h"
#include "fishing/rod_target_script.h"
#include "fishing/water_script.h"
#include "profile/video_ad_network_manager.h"
#include "scenes/scene_values.h"
#include "scenes/world_parts.h"

namespace scenes {

namespace {

using ObjectHandle = engine::Handle<engine::SceneObject>;
using View = GameManagerScript::ViewObject;

// Local to the spot anchor. With the 10 degree pitch, the view's centre line falls from height 8
// to the water about 45 units ahead (8 / tan 10°), near z = 25, so the rod target at z = 30 sits
// close to the middle of the picture. Position, pitch and target place depend on one another.
constexpr glm::vec3 kCameraPosition{0.0f, 8.0f, -20.0f};
constexpr float kCameraPitchDegrees = 10.0f;
constexpr glm::vec3 kUnderwaterCameraPosition{0.0f, -6.0f, 10.0f};
constexpr glm::vec3 kRodTargetPosition{0.0f, 0.0f, 30.0f};
constexpr float kRodTargetSize = 1.5f;
constexpr glm::vec4 kRodTargetColor{1.0f, 0.35f, 0.2f, 1.0f};
constexpr glm::vec4 kRodTargetActiveColor{1.0f, 0.85f, 0.1f, 1.0f};
constexpr glm::vec4 kRodTargetShadowColor{0.05f, 0.1f, 0.12f, 0.5f};
constexpr glm::vec3 kRodTargetArrowPlace{0.0f, 1.5f, 0.0f};
constexpr float kSunPitchDegrees = 50.0f;
constexpr glm::vec4 kUnderwaterLightColor{0.55f, 0.7f, 0.6f, 1.0f};
// The low alpha of 0.15 lets the main water show through this second layer.
constexpr glm::vec4 kWaterExtraColor{0.8f, 0.9f, 1.0f, 0.15f};
constexpr glm::vec3 kRainOffset{0.0f, 3.0f, 4.0f};
// The jump cameras look at a jumping fish from either side of the angler.
constexpr glm::vec3 kJumpCameraPositions[] = {{-12.0f, 3.0f, 20.0f}, {12.0f, 3.0f, 20.0f}};
// Used with opposite signs for the two cameras. From (-12, 3, 20) a turn of +35 degrees crosses x
// = 0 near z = 37 (20 + 12 / tan 35°), and the right camera mirrors it, so their views cross over
// the same stretch of water.
constexpr float kJumpCameraYaw = 35.0f;
// Each lake's three spots: straight out, along the left shore and along the right one.
constexpr glm::vec3 kSpotPositions[] = {
    {0.0f, 0.0f, 0.0f}, {-60.0f, 0.0f, 25.0f}, {60.0f, 0.0f, 25.0f}};

// The enum's type picks the overload, so a scene name and a view name each reach their own lookup.
std::string Name(SceneName name) {
    return SceneObjectName(name);
}
std::string Name(View view) {
    return GameManagerScript::ViewObjectName(view);
}

// Takes degrees, while glm wants radians, and the axis must have unit length. A positive turn
// about x tips the +z direction downwards, so positive pitches look or shine down.
glm::quat Turn(float degrees, glm::vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}
glm::quat Pitch(float degrees) {
    return Turn(degrees, glm::vec3(1.0f, 0.0f, 0.0f));
}

// A camera the views switch on and off; all but the main camera start switched off.
ObjectHandle AddCamera(engine::World& world, std::string name, const ObjectHandle& parent,
                       bool shown) {
    auto object = world.CreateObject(std::move(name), parent);
    auto camera = object->AddComponent<engine::Camera>();
    camera->SetFieldOfView(scene_values::kCameraFieldOfView);
    camera->SetFarClipPlane(scene_values::kCameraFarClip);
    camera->SetClearFlags(engine::CameraClearFlags::Skybox);
    if (!shown) {
        // Both the component and its object go off, so a view that wants this camera has to switch
        // both back on.
        camera->SetEnabled(false);
        object->SetActive(false);
    }
    return object;
}

// The plane lies flat, so the water size scales x and z while y stays 1. The height keeps stacked
// surfaces from sharing one plane, where they would flicker against each other.
ObjectHandle AddSurface(engine::World& world, std::string name, const ObjectHandle& parent,
                        glm::vec4 color, float height) {
    auto surface = world.CreateObject(std::move(name), parent);
    surface->transform().SetLocalPosition(glm::vec3(0.0f, height, 0.0f));
    surface->transform().SetLocalScale(
        glm::vec3(scene_values::kWaterSize, 1.0f, scene_values::kWaterSize));
    auto renderer = surface->AddComponent<engine::Renderer>();
    renderer->SetShape(engine::RenderShape::Plane);
    renderer->material().color = color;
    return surface;
}

// The angler's place: the main camera with the rain around it, and the rod target out on the
// water. The anchor moves to the chosen spot.
ObjectHandle AddAngler(engine::World& world, const ObjectHandle& root) {
    auto anchor = world.CreateObject(Name(View::SpotAnchor), root);
    auto camera = AddCamera(world, Name(SceneName::MainCamera), anchor, true);
    // The tag marks this camera as the main one for lookups by tag, apart from its object name.
    camera->SetTag(std::string(engine::Camera::kMainCameraTag));
    camera->transform().SetLocalPosition(kCameraPosition);
    camera->transform().SetLocalRotation(Pitch(kCameraPitchDegrees));

    // As a child of the camera, the rain keeps its offset in the camera's own space and follows it
    // to whichever spot the anchor moves to.
    auto rain = world.CreateObject(Name(View::RainEffect), camera);
    rain->transform().SetLocalPosition(kRainOffset);
    auto drops = rain->AddComponent<engine::ParticleSystem>();
    drops->SetLoop(true);
    drops->SetRateOverTime(scene_values::kRainDropsPerSecond);
    rain->SetActive(false);

    // The rod target: a ring on the water, a bobbing arrow over it that turns gold while a fish
    // is in range, a second ring that shows then, and a shadow shown while none is.
    auto target = world.CreateObject(Name(SceneName::RodTarget), anchor);
    target->transform().SetLocalPosition(kRodTargetPosition);
    // The flat parts are stacked at heights 0.01 (shadow), 0.02 (ring) and 0.03 (in-range ring),
    // so no two share a plane. The in-range ring is 2.4 wide against the ring's 1.5, so it shows
    // around the edge.
    AddBox(*target, "Ring", glm::vec3(0.0f, 0.02f, 0.0f), glm::vec3(kRodTargetSize),
           kRodTargetColor, engine::RenderShape::Plane);
    auto arrow = AddBox(*target, "Arrow", kRodTargetArrowPlace, glm::vec3(kRodTargetSize * 0.5f),
                        kRodTargetColor, engine::RenderShape::Sphere);
    auto shadow =
        AddBox(*target, "Shadow", glm::vec3(0.0f, 0.01f, 0.0f), glm::vec3(kRodTargetSize * 0.6f),
               kRodTargetShadowColor, engine::RenderShape::Plane);
    auto inRange =
        AddBox(*target, "InRange", glm::vec3(0.0f, 0.03f, 0.0f), glm::vec3(kRodTargetSize * 1.6f),
               kRodTargetActiveColor, engine::RenderShape::Plane);
    inRange->SetActive(false);
    // The parts above are built in their idle look: arrow in the idle colour, shadow on, in-range
    // ring off. The script gets the same colours and handles, so its first idle state matches what
    // is already on screen.
    auto script = target->AddComponent<RodTargetScript>();
    script->arrow = arrow;
    script->shadow = shadow;
    script->inRangeIndicator = inRange;
    script->idleColor = kRodTargetColor;
    script->activeColor = kRodTargetActiveColor;
    return anchor;
}

void AddLights(engine::World& world, const ObjectHandle& root) {
    auto sun = world.CreateObject(Name(View::SunLight), root);
    // The sun comes in at a slant, while the underwater light below is turned a full 90 degrees to
    // point straight down.
    sun->transform().SetLocalRotation(Pitch(kSunPitchDegrees));
    sun->AddComponent<engine::Light>()->SetType(engine::LightType::Directional);

    auto underwater = world.CreateObject(Name(View::UnderwaterLight), root);
    underwater->transform().SetLocalRotation(Pitch(90.0f));
    auto light = underwater->AddComponent<engine::Light>();
    light->SetColor(kUnderwaterLightColor);
    underwater->SetActive(false);
}

// The underwater camera (with its drift and blur), the spare one and the jump cameras.
void AddViewCameras(engine::World& world, const ObjectHandle& root) {
    auto underwater = AddCamera(world, Name(View::UnderwaterCamera), root, false);
    underwater->transform().SetLocalPosition(kUnderwaterCameraPosition);
    underwater->AddComponent<BlurEffect>();
    auto drift = underwater->AddComponent<CameraScript>();
    drift->waveSpeedMax = scene_values::kUnderwaterWaveSpeedMax;
    drift->blurSizeTo = scene_values::kUnderwaterBlurSize;

    AddCamera(world, Name(View::SpareCamera), root, false);

    auto jumps = world.CreateObject(Name(View::JumpCameras), root);
    // The sign starts at -1 and flips on each pass, and both the name and the turn come from it,
    // not from the position. The left position must therefore stay first in kJumpCameraPositions,
    // or the cameras would be misnamed and face outwards.
    float side = -1.0f;
    for (const glm::vec3& position : kJumpCameraPositions) {
        auto camera =
            AddCamera(world, side < 0.0f ? "JumpCameraLeft" : "JumpCameraRight", jumps, false);
        camera->transform().SetLocalPosition(position);
        camera->transform().SetLocalRotation(
            Turn(-side * kJumpCameraYaw, glm::vec3(0.0f, 1.0f, 0.0f)));
        camera->AddComponent<JumpCameraScript>();
        side = -side;
    }
}

// One child per lake, in lake order, each with its spot markers in spot order.
void AddFishingSpots(engine::World& world, const ObjectHandle& root) {
    auto lakes = world.CreateObject(Name(View::FishingSpots), root);
    // Lake names count from 1 and spot names from 0, so the second lake's right-hand spot is
    // "Spot2" under "Lake2", at (60, 0, 25). The same three places are repeated for each lake, and
    // the spot names repeat too, so a spot is identified by its lake as well.
    for (int lake = 0; lake < LakeDefinition::MAX_NUM_LAKES; ++lake) {
        auto spots = world.CreateObject("Lake" + std::to_string(lake + 1), lakes);
        int spot = 0;
        for (const glm::vec3& position : kSpotPositions) {
            auto marker = world.CreateObject("Spot" + std::to_string(spot++), spots);
            marker->transform().SetLocalPosition(position);
        }
    }
}

}  // namespace

LakeObjects BuildLakeObjects(engine::World& world) {
    LakeObjects made;
    world.renderSettings().skyColor = scene_values::kSkyColor;

    auto root = world.CreateObject(Name(SceneName::WorldRoot));
    auto water =
        AddSurface(world, Name(SceneName::WaterSurface), root, scene_values::kWaterColor, 0.0f);
    water->AddComponent<WaterScript>();
    // Raised 0.05 above the main water so that the two planes do not coincide.
    AddSurface(world, Name(View::WaterSurfaceExtra), root, kWaterExtraColor, 0.05f);
    world.CreateObject(Name(SceneName::LandscapeParent), root);
    made.underwaterRoot = world.CreateObject(Name(View::UnderwaterRoot), root);
    made.spotAnchor = AddAngler(world, root);
    // Finds the camera that AddAngler has just made, by the same name and under the same anchor,
    // so the two calls have to agree and this one has to come second.
    made.mainCamera = made.spotAnchor->Find(Name(SceneName::MainCamera));
    AddLights(world, root);
    AddViewCameras(world, root);
    AddFishingSpots(world, root);

    BuildGameAudio(world);
    // Switched on by the game settings when the server lets the first ad service run.
    auto adService = world.CreateObject(Name(SceneName::FirstAdService));
    // Switched off before the component is added, so the ad service is never attached to an active
    // object. It has no parent, so hiding the world root does not affect it.
    adService->SetActive(false);
    adService->AddComponent<VideoAdNetworkManager>();
    return made;
}

}  // namespace scenes
