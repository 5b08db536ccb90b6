#include "scenes/run_objects.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "engine/line_renderer.h"
#include "engine/particle_system.h"
#include "engine/world.h"
#include "fishing/camera_script.h"
#include "profile/shop_scene_names.h"
#include "scenes/scene_values.h"
#include "scenes/world_parts.h"

namespace scenes {

namespace {

using Name = FishingScreenName;
using ObjectHandle = engine::Handle<engine::SceneObject>;

// Above the water, in the angler's space: the rod turns where the angler stands, its tip sits a
// little right of and below the camera, and the lure hangs from it.
constexpr glm::vec3 kRodTipOnCamera{0.8f, -1.2f, 2.5f};
constexpr glm::vec3 kLureRest{0.8f, 6.3f, -17.0f};
constexpr glm::vec4 kMoteColor{0.75f, 0.85f, 0.7f, 0.35f};
constexpr float kMotesPerSecond = 6.0f;
// The casting rig's place from the camera, and its rod: a long thin pole raised toward the lake.
constexpr glm::vec3 kCastingRigOffset{0.8f, -1.6f, 2.6f};
constexpr glm::vec3 kRodPlace{0.0f, 0.4f, 1.2f};
constexpr glm::vec3 kRodSize{0.06f, 0.06f, 2.8f};
constexpr glm::vec4 kRodColor{0.22f, 0.16f, 0.1f, 1.0f};
constexpr float kRodLiftDegrees = 25.0f;
constexpr glm::vec3 kLureSize{0.3f, 0.3f, 0.5f};
constexpr glm::vec4 kLureColor{0.95f, 0.3f, 0.15f, 1.0f};
constexpr glm::vec4 kLineColor{0.92f, 0.92f, 0.85f, 0.9f};
constexpr float kLineWidth = 0.04f;

// Below the water, in the underwater root's space (the underwater camera looks along +z from
// (0, -6, 10)): the dive lands between the two markers as the cast was aimed.
constexpr glm::vec3 kDiveLeft{-15.0f, -6.0f, 10.0f};
constexpr glm::vec3 kDiveRight{15.0f, -6.0f, 10.0f};
constexpr glm::vec3 kUnderwaterFishPlace{0.0f, -7.0f, 32.0f};
constexpr glm::vec3 kHookPointPlace{0.0f, -6.5f, 18.0f};
constexpr glm::vec3 kLineEndPlace{0.0f, -1.0f, 24.0f};
constexpr glm::vec3 kFishRestPlace{0.0f, -7.0f, 32.0f};
// The bodies: standard, peacock and striped, each a bass of its own colour and build.
constexpr struct {
    Name name;
    glm::vec3 size;
    glm::vec4 color;
} kBodies[] = {
    {Name::StandardBody, {0.25f, 0.3f, 0.8f}, {0.34f, 0.42f, 0.2f, 1.0f}},
    {Name::PeacockBody, {0.25f, 0.32f, 0.85f}, {0.75f, 0.62f, 0.15f, 1.0f}},
    {Name::StripedBody, {0.22f, 0.28f, 0.95f}, {0.62f, 0.66f, 0.7f, 1.0f}},
};
constexpr glm::vec4 kTrailColor{0.85f, 0.92f, 1.0f, 0.6f};
constexpr float kTrailBubblesPerSecond = 20.0f;
// The swim's waypoints, in waypoint order: start, catch spot, escape, jump, then the free swim
// (the last of which is never drawn at random).
constexpr glm::vec3 kWaypoints[] = {
    {0.0f, -8.0f, 25.0f},  {0.0f, -6.5f, 14.0f},   {40.0f, -8.0f, 60.0f},
    {0.0f, -2.0f, 30.0f},  {-10.0f, -9.0f, 28.0f}, {10.0f, -9.0f, 30.0f},
    {-6.0f, -7.0f, 36.0f}, {8.0f, -8.0f, 22.0f},   {0.0f, -9.0f, 40.0f},
};
constexpr const char* kWaypointNames[] = {"Start",     "Caught",    "Miss",
                                          "Jump",      "FreeSwim1", "FreeSwim2",
                                          "FreeSwim3", "FreeSwim4", "FreeSwim5"};

std::string Of(Name name) {
    return FishingScreenObjectName(name);
}

ObjectHandle AddPoint(engine::World& world, Name name, const ObjectHandle& parent,
                      glm::vec3 place) {
    auto object = world.CreateObject(Of(name), parent);
    object->transform().SetLocalPosition(place);
    return object;
}

// A two-point line in world space, hidden (unless `shown`) until the run draws it.
void AddLine(engine::World& world, Name name, const ObjectHandle& parent, bool shown = false) {
    auto object = world.CreateObject(Of(name), parent);
    auto line = object->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    line->SetWidth(kLineWidth, kLineWidth);
    line->SetColors(kLineColor, kLineColor);
    object->SetActive(shown);
}

void AddAboveWater(engine::World& world, const RunObjectParents& parents) {
    AddPoint(world, Name::RodPivot, parents.spotAnchor, glm::vec3(0.0f));
    AddPoint(world, Name::RodTip, parents.mainCamera, kRodTipOnCamera);
    ObjectHandle lure =
        AddBox(*parents.spotAnchor, Of(Name::Lure), kLureRest, kLureSize, kLureColor);
    // One model per lure the player can own, a shade apart, just around the lure's own box; the
    // game shows the one on the line.
    for (int i = 0; i < kLureModelCount; ++i) {
        const float shade = static_cast<float>(i) / static_cast<float>(kLureModelCount);
        const glm::vec4 color{0.95f - 0.6f * shade, 0.3f + 0.5f * shade, 0.15f + 0.7f * shade,
                              1.0f};
        AddBox(*lure, LureModelName(i), glm::vec3(0.0f), glm::vec3(1.05f), color)
            ->SetActive(i == 0);
    }
    AddLine(world, Name::CastLine, parents.spotAnchor);
    // Hidden until a cast; the game puts it before the camera wherever the view turns.
    auto rig = AddPoint(world, Name::CastingRig, parents.spotAnchor,
                        parents.mainCamera->transform().localPosition() + kCastingRigOffset);
    auto rod = AddBox(*rig, "Rod", kRodPlace, kRodSize, kRodColor);
    rod->transform().SetLocalRotation(
        glm::angleAxis(glm::radians(kRodLiftDegrees), glm::vec3(-1.0f, 0.0f, 0.0f)));
    rig->SetActive(false);
}

void AddUnderwaterFish(engine::World& world, const ObjectHandle& root) {
    ObjectHandle fish = AddPoint(world, Name::UnderwaterFish, root, kUnderwaterFishPlace);
    for (const auto& body : kBodies) {
        AddBox(*fish, Of(body.name), glm::vec3(0.0f), body.size, body.color)->SetActive(false);
    }
    auto trail = world.CreateObject(Of(Name::FishTrail), fish);
    auto bubbles = trail->AddComponent<engine::ParticleSystem>();
    bubbles->SetLoop(true);
    bubbles->SetStartColor(kTrailColor);
    bubbles->SetRateOverTime(kTrailBubblesPerSecond);
    trail->SetActive(false);
}

void AddBelowWater(engine::World& world, const ObjectHandle& root) {
    AddPoint(world, Name::DiveLeftMarker, root, kDiveLeft);
    AddPoint(world, Name::DiveRightMarker, root, kDiveRight);
    auto motes = AddPoint(world, Name::UnderwaterParticles, root, kUnderwaterFishPlace);
    auto drift = motes->AddComponent<engine::ParticleSystem>();
    drift->SetLoop(true);
    drift->SetStartColor(kMoteColor);
    drift->SetRateOverTime(kMotesPerSecond);
    AddUnderwaterFish(world, root);
    ObjectHandle hook = AddPoint(world, Name::HookPoint, root, kHookPointPlace);
    // The underwater camera keeps the hook in view while the fish comes at it.
    if (auto camera = world.Find(
            GameManagerScript::ViewObjectName(GameManagerScript::ViewObject::UnderwaterCamera))) {
        if (auto look = camera->GetComponent<CameraScript>()) look->lookTarget = &hook->transform();
    }
    AddPoint(world, Name::LineEnd, root, kLineEndPlace)->SetActive(false);
    AddPoint(world, Name::FishRestMarker, root, kFishRestPlace);
    AddLine(world, Name::StrikeLine, root);
    // The fight's line is drawn by the swim every frame of the fight and shows with the world
    // below the water; between fights its points sit together.
    AddLine(world, Name::FightLine, root, true);
    auto waypoints = world.CreateObject(Of(Name::FishWaypoints), root);
    for (std::size_t i = 0; i < std::size(kWaypoints); ++i) {
        auto marker = world.CreateObject(kWaypointNames[i], waypoints);
        marker->transform().SetLocalPosition(kWaypoints[i]);
    }
}

}  // namespace

void BuildRunObjects(engine::World& world, const RunObjectParents& parents) {
    if (parents.spotAnchor && parents.mainCamera) AddAboveWater(world, parents);
    if (parents.underwaterRoot) AddBelowWater(world, parents.underwaterRoot);
}

}  // namespace scenes
