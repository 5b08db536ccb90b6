#include "scenes/lake_objects.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "core/scene_names.h"
#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/camera.h"
#include "engine/light.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "scenes/scene_values.h"

namespace scenes {

namespace {

constexpr glm::vec3 kCameraPosition{0.0f, 8.0f, -20.0f};
constexpr float kCameraPitchDegrees = 10.0f;
constexpr glm::vec3 kRodTargetPosition{0.0f, 0.0f, 30.0f};
constexpr float kRodTargetSize = 1.5f;
constexpr glm::vec4 kRodTargetColor{1.0f, 0.35f, 0.2f, 1.0f};
constexpr float kSunPitchDegrees = 50.0f;

glm::quat Pitch(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
}

void AddCamera(engine::World& world) {
    auto object = world.CreateObject(SceneObjectName(SceneName::MainCamera));
    object->SetTag(std::string(engine::Camera::kMainCameraTag));
    object->transform().SetLocalPosition(kCameraPosition);
    object->transform().SetLocalRotation(Pitch(kCameraPitchDegrees));
    auto camera = object->AddComponent<engine::Camera>();
    camera->SetFieldOfView(scene_values::kCameraFieldOfView);
    camera->SetFarClipPlane(scene_values::kCameraFarClip);
    camera->SetClearFlags(engine::CameraClearFlags::Skybox);
}

void AddWater(engine::World& world, const engine::Handle<engine::SceneObject>& root) {
    auto water = world.CreateObject(SceneObjectName(SceneName::WaterSurface), root);
    water->transform().SetLocalScale(
        glm::vec3(scene_values::kWaterSize, 1.0f, scene_values::kWaterSize));
    auto renderer = water->AddComponent<engine::Renderer>();
    renderer->SetShape(engine::RenderShape::Plane);
    renderer->material().color = scene_values::kWaterColor;
}

void AddRodTarget(engine::World& world, const engine::Handle<engine::SceneObject>& root) {
    auto target = world.CreateObject(SceneObjectName(SceneName::RodTarget), root);
    target->transform().SetLocalPosition(kRodTargetPosition);
    target->transform().SetLocalScale(glm::vec3(kRodTargetSize));
    auto renderer = target->AddComponent<engine::Renderer>();
    renderer->SetShape(engine::RenderShape::Sphere);
    renderer->material().color = kRodTargetColor;
}

void AddSun(engine::World& world, const engine::Handle<engine::SceneObject>& root) {
    auto sun = world.CreateObject("Sun", root);
    sun->transform().SetLocalRotation(Pitch(kSunPitchDegrees));
    sun->AddComponent<engine::Light>()->SetType(engine::LightType::Directional);
}

void AddAmbientSound(engine::World& world, const engine::Handle<engine::SceneObject>& root) {
    auto object = world.CreateObject(SceneObjectName(SceneName::AmbientSoundObject), root);
    auto source = object->AddComponent<engine::AudioSource>();
    engine::GeneratedSound lapping;
    lapping.waveform = engine::Waveform::Noise;
    lapping.gain = 0.1f;
    lapping.attackSeconds = 0.5f;
    lapping.releaseSeconds = 0.5f;
    source->SetClip(engine::MakeAudioClip("Ambient/Lake", scene_values::kAmbientSeconds, lapping));
    source->SetLoop(true);
    source->SetVolume(scene_values::kAmbientVolume);
    source->SetPlayOnAwake(true);
}

}  // namespace

void BuildLakeObjects(engine::World& world) {
    world.renderSettings().skyColor = scene_values::kSkyColor;
    AddCamera(world);

    auto root = world.CreateObject(SceneObjectName(SceneName::WorldRoot));
    AddWater(world, root);
    world.CreateObject(SceneObjectName(SceneName::LandscapeParent), root);
    AddRodTarget(world, root);
    AddSun(world, root);
    AddAmbientSound(world, root);

    // Switched on by the game settings when the server lets the first ad service run.
    world.CreateObject(SceneObjectName(SceneName::FirstAdService))->SetActive(false);
}

}  // namespace scenes
