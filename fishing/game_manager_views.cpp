// The game manager's scene views: above water, underwater and the jump camera; the lake's fog,
// sun, landscape and floor; and the view objects it finds at wake-up.
#include <cstddef>
#include <string>

#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "engine/camera.h"
#include "engine/hidden_string.h"
#include "engine/light.h"
#include "engine/render_settings.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/ui_graphic.h"
#include "engine/world.h"
#include "fishing/camera_script.h"

namespace {

using ViewObject = GameManagerScript::ViewObject;

// Colour channels are 8-bit values divided by 255, so 150 becomes about 0.59.
constexpr glm::vec4 kLakeFogColor{150.0f / 255.0f, 150.0f / 255.0f, 150.0f / 255.0f, 1.0f};
constexpr glm::vec4 kUnderwaterFogColor{64.0f / 255.0f, 83.0f / 255.0f, 64.0f / 255.0f, 1.0f};
// Linear fog that starts behind the camera already tints what is right in front of it: at distance
// 0 it has covered 10 of its 90 units, about 11 %.
constexpr float kUnderwaterFogStart = -10.0f;
constexpr float kUnderwaterFogEnd = 80.0f;
// Where the sun shines from while the camera is under the water.
constexpr glm::vec3 kUnderwaterSunPosition{-59.7f, 79.6f, 254.9f};
constexpr glm::vec3 kUnderwaterSunEuler{46.0f, 309.0f, 132.0f};
constexpr float kUnderwaterSunIntensity = 2.0f;
constexpr float kSurfaceSunIntensity = 1.0f;
// Spots 1 and 2 see less far through the rain than the lake's other spots.
constexpr float kNearShoreRainFactor = 0.6f;

// An empty handle is passed over, so the views also work in a scene that lacks some of these
// objects.
void SetShown(const GameManagerScript::ObjectHandle& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A camera is on when both its component and its object are.
void SetCameraShown(const GameManagerScript::ObjectHandle& camera, bool shown) {
    if (!camera) return;
    // An object without a camera component is still switched on or off as a whole by the next
    // line.
    if (auto component = camera->GetComponent<engine::Camera>()) component->SetEnabled(shown);
    camera->SetActive(shown);
}

// Switches the light's whole object, so whatever else sits on or under that object goes with it.
void SetLightShown(const engine::Handle<engine::Light>& light, bool shown) {
    if (light) light->gameObject().SetActive(shown);
}

}  // namespace

// The names are the lookup keys for FindCamerasAndAnchors and must match the scene's objects
// exactly. Count is no object and falls through to the empty string.
std::string GameManagerScript::ViewObjectName(ViewObject object) {
    switch (object) {
        case ViewObject::UnderwaterCamera:
            return engine::HiddenString("UnderwaterCamera").Reveal();
        case ViewObject::SpareCamera:
            return engine::HiddenString("SpareCamera").Reveal();
        case ViewObject::JumpCameras:
            return engine::HiddenString("JumpCameras").Reveal();
        case ViewObject::SunLight:
            return engine::HiddenString("SunLight").Reveal();
        case ViewObject::UnderwaterLight:
            return engine::HiddenString("UnderwaterLight").Reveal();
        case ViewObject::WaterSurfaceExtra:
            return engine::HiddenString("WaterSurfaceExtra").Reveal();
        case ViewObject::RainEffect:
            return engine::HiddenString("RainEffect").Reveal();
        case ViewObject::UnderwaterRoot:
            return engine::HiddenString("UnderwaterRoot").Reveal();
        case ViewObject::SpotAnchor:
            return engine::HiddenString("SpotAnchor").Reveal();
        case ViewObject::LakeNameBanner:
            return engine::HiddenString("LakeNameBanner").Reveal();
        case ViewObject::FishingSpots:
            return engine::HiddenString("FishingSpots").Reveal();
        case ViewObject::Count:
            break;
    }
    return {};
}

// Resource names count lakes from 1 while indices count from 0. Lake index 2 gives "LakeFloor3"
// for spot 0 and "LakeFloor3_3" for spot 3, both after the folder prefix, provided BoundLakeIndex
// leaves the 2 as it is.
std::string GameManagerScript::LakeFloorPath(int lakeIndex, int spot) {
    std::string path =
        "UnderwaterLandscape\\LakeFloor" + std::to_string(BoundLakeIndex(lakeIndex) + 1);
    if (spot != 0) path += "_" + std::to_string(spot);
    return path;
}

// ----- Wake-up -----

void GameManagerScript::FindCamerasAndAnchors() {
    auto find = [this](ViewObject object) {
        return FindSceneObject(world(), ViewObjectName(object));
    };
    // Takes the field by reference and fills it only while empty, so an object assigned beforehand
    // wins over the search by name.
    auto findUnset = [&find](ObjectHandle& field, ViewObject object) {
        if (!field) field = find(object);
    };
    findUnset(underwaterCamera, ViewObject::UnderwaterCamera);
    findUnset(spareCamera, ViewObject::SpareCamera);
    findUnset(waterSurfaceExtra, ViewObject::WaterSurfaceExtra);
    findUnset(rainEffect, ViewObject::RainEffect);
    findUnset(underwaterRoot, ViewObject::UnderwaterRoot);
    findUnset(spotAnchor, ViewObject::SpotAnchor);
    findUnset(lakeNameBanner, ViewObject::LakeNameBanner);
    // The pairs hold pointers to the two fields. The loop copies each pair, but writing through
    // the pointer still reaches the member.
    for (auto [light, object] : {std::pair{&sunLight, ViewObject::SunLight},
                                 std::pair{&underwaterLight, ViewObject::UnderwaterLight}}) {
        if (*light) continue;
        if (auto found = find(object)) *light = found->GetComponent<engine::Light>();
    }
    // Filled only when the list is empty, so a second call adds no duplicates and a list set
    // beforehand stays as it is.
    if (jumpCameras.empty()) {
        if (auto parent = find(ViewObject::JumpCameras)) {
            for (std::size_t i = 0; i < parent->childCount(); ++i) {
                jumpCameras.push_back(parent->GetChild(i));
            }
        }
    }
    // Child order carries meaning here: the n-th child is the lake with index n, and its m-th
    // child is the marker of spot m. CurrentSpotMarker indexes by these positions, so reordering
    // the children in the scene moves the spots.
    if (fishingSpots.empty()) {
        if (auto lakes = find(ViewObject::FishingSpots)) {
            for (std::size_t lake = 0; lake < lakes->childCount(); ++lake) {
                const ObjectHandle markers = lakes->GetChild(lake);
                FishingSpots spots;
                for (std::size_t spot = 0; spot < markers->childCount(); ++spot) {
                    spots.spotPositions.emplace_back(&markers->GetChild(spot)->transform());
                }
                fishingSpots.push_back(std::move(spots));
            }
        }
    }

    // Records the pose that ShowAboveWaterView restores. It has to run before the first
    // ShowUnderwaterView, or the underwater pose would be taken for the sun's home.
    if (sunLight) {
        sunHomePosition = sunLight->transform().position();
        sunHomeRotation = sunLight->transform().rotation();
    }
    // The local pose is kept, not the world pose, because PutRainEffectUnder applies it again
    // under another parent.
    if (rainEffect) {
        rainEffectLocalPosition = rainEffect->transform().localPosition();
        rainEffectLocalRotation = rainEffect->transform().localRotation();
    }
}

// The fog switch set here lasts only from GAME_STATE_CAST_INIT on. In earlier states
// ApplyLakeLight goes on to ApplyLakeFog, which replaces it with the lake's own fogOn.
void GameManagerScript::ApplyFogAndLandscape() {
    world().renderSettings().fog = true;
    ApplyLakeLight();
}

// ----- Fog and light -----

bool GameManagerScript::IsRaining() const {
    // Rain needs the profile's weather option and at least one rainy catch left; without a profile
    // it is dry.
    return profile && profile->weatherOption == 1 && rainCatchesLeft > 0;
}

// Writes every fog setting that ShowUnderwaterView changes, so one call is enough to bring the
// lake's fog back after a dive.
void GameManagerScript::ApplyLakeFog() {
    const int lakeIndex = profile ? profile->currentLake : 0;
    const int spot = profile ? profile->currentSpot : 0;
    const LakeDefinition& lake = GetLake(lakeDefinitions, lakeIndex);
    engine::RenderSettings& render = world().renderSettings();
    render.fog = lake.fogOn;
    render.fogMode = engine::FogMode::Linear;
    render.fogColor = kLakeFogColor;

    float factor = 1.0f;
    float spotFactor = 1.0f;
    // Debug rain takes precedence over real rain: its own density is used and the near-shore
    // factor stays at 1.
    if (IsRaining() && !debugVariables.rainEnabled) {
        factor = lake.rainFogPerc;
        if (spot == 1 || spot == 2) spotFactor = kNearShoreRainFactor;
    } else if (debugVariables.rainEnabled) {
        factor = debugVariables.rainFogDensityPerc;
    }
    // Scaling both distances pulls the fog closer. With a start of 20, an end of 100, a rain
    // factor of 0.5 and spot 1, the product is 0.3, so the fog runs from 6 to 30.
    render.fogStartDistance = lake.fogStartDistance * factor * spotFactor;
    render.fogEndDistance = lake.fogEndDistance * factor * spotFactor;
}

// Replaces red, green and blue but keeps the light's current alpha.
void GameManagerScript::SetSunColor(glm::vec3 color) {
    if (!sunLight) return;
    sunLight->SetColor(glm::vec4(color, sunLight->color().a));
}

// Relies on the order of the game states. From GAME_STATE_CAST_INIT on it sets only the sun's
// action colour and returns before the fog; in earlier states it sets the fishing colour and the
// lake's fog as well.
void GameManagerScript::ApplyLakeLight() {
    const LakeDefinition& lake = GetLake(lakeDefinitions, profile ? profile->currentLake : 0);
    if (gameState >= GAME_STATE_CAST_INIT) {
        SetSunColor(lake.lightColorAction);
        return;
    }
    SetSunColor(lake.lightColorFishing);
    ApplyLakeFog();
}

// ----- The three views -----

void GameManagerScript::ShowAboveWaterView() {
    // The jump cameras are left as they are by this view; HideJumpCameras is what switches them
    // all off.
    SetCameraShown(mainCamera, true);
    SetCameraShown(underwaterCamera, false);
    SetCameraShown(spareCamera, false);
    SetLightShown(sunLight, true);
    SetLightShown(underwaterLight, false);
    SetShown(waterSurface, true);
    SetShown(waterSurfaceExtra, true);
    // Undoes the intensity and pose that ShowUnderwaterView gave the sun.
    if (sunLight) {
        sunLight->SetIntensity(kSurfaceSunIntensity);
        sunLight->transform().SetPosition(sunHomePosition);
        sunLight->transform().SetRotation(sunHomeRotation);
    }
    // Called directly because ApplyLakeLight skips the fog from GAME_STATE_CAST_INIT on, which
    // would leave the underwater fog in place. ShowJumpView makes the same pair of calls for that
    // reason.
    ApplyLakeFog();
    ApplyLakeLight();
}

void GameManagerScript::ShowUnderwaterView() {
    SetLightShown(sunLight, false);
    SetLightShown(underwaterLight, true);
    SetCameraShown(mainCamera, false);
    SetCameraShown(underwaterCamera, true);
    SetCameraShown(spareCamera, false);
    SetCameraShown(activeJumpCamera, false);
    SetShown(waterSurface, false);
    SetShown(waterSurfaceExtra, false);
    if (sunLight) {
        sunLight->transform().SetPosition(kUnderwaterSunPosition);
        sunLight->transform().SetEulerAngles(kUnderwaterSunEuler);
        sunLight->SetIntensity(kUnderwaterSunIntensity);
    }
    engine::RenderSettings& render = world().renderSettings();
    render.fog = true;
    render.fogMode = engine::FogMode::Linear;
    render.fogColor = kUnderwaterFogColor;
    render.fogStartDistance = kUnderwaterFogStart;
    render.fogEndDistance = kUnderwaterFogEnd;
    if (underwaterCamera) {
        if (auto camera = underwaterCamera->GetComponent<engine::Camera>()) {
            // The background takes the fog's colour, so scenery that fades out fully at the fog's
            // end merges with the empty space behind it.
            camera->SetBackgroundColor(kUnderwaterFogColor);
        }
    }
    // Expects gameState to be GAME_STATE_CAST_INIT or later. In an earlier state this call would
    // put the lake's fog over the underwater fog set above.
    ApplyLakeLight();
}

// Picks one jump camera at random from those that still exist, so an empty handle in the list can
// never be drawn.
void GameManagerScript::ShowJumpView() {
    std::vector<ObjectHandle> candidates;
    for (const ObjectHandle& camera : jumpCameras) {
        if (camera) candidates.push_back(camera);
    }
    // A scene without jump cameras keeps the view it has rather than switching every camera off.
    if (candidates.empty()) return;
    // The choice is remembered because ShowUnderwaterView switches off just this camera, not the
    // whole list.
    activeJumpCamera = candidates[static_cast<std::size_t>(
        world().random().Range(0, static_cast<int>(candidates.size())))];
    SetCameraShown(activeJumpCamera, true);
    PutRainEffectUnder(activeJumpCamera);
    SetCameraShown(mainCamera, false);
    SetCameraShown(underwaterCamera, false);
    SetShown(waterSurface, true);
    ApplyLakeFog();
    ApplyLakeLight();
}

void GameManagerScript::PutRainEffectUnder(const ObjectHandle& camera) {
    if (!rainEffect || !camera) return;
    rainEffect->SetParent(camera, false);
    // Writing the wake-up offsets back gives the rain the same place relative to its new parent as
    // it had to its first one, however often it changes cameras.
    rainEffect->transform().SetLocalPosition(rainEffectLocalPosition);
    rainEffect->transform().SetLocalRotation(rainEffectLocalRotation);
}

void GameManagerScript::HideJumpCameras() {
    for (const ObjectHandle& camera : jumpCameras) SetCameraShown(camera, false);
}

// The arrival is recorded even if there is no camera script to start the wave movement.
void GameManagerScript::OnUnderwaterCameraArrived(engine::Transform& /*ignored*/) {
    cameraArrived = true;
    if (auto script = GetUnderwaterCameraScript()) script->StartUnderwaterWaveMove();
}

// ----- Landscape and lake floor -----

void GameManagerScript::HideCurrentLandscape() {
    // Hides the land and both water surfaces but not the lake floor, which has its own pair of
    // methods below.
    SetShown(currentLandscape, false);
    SetShown(waterSurface, false);
    SetShown(waterSurfaceExtra, false);
}

// Not a plain reverse of HideCurrentLandscape: the land returns at once, while the two water
// surfaces wait for the settings.
void GameManagerScript::ShowCurrentLandscape() {
    SetShown(currentLandscape, true);
    // The scene starts with the water hidden behind the splash until the game settings arrive;
    // the reset at scene start must not bring it back early.
    if (session && session->settingsReceived) {
        SetShown(waterSurface, true);
        SetShown(waterSurfaceExtra, true);
    }
    ApplyLakeLight();
}

void GameManagerScript::ShowCurrentUnderwaterLandscape() {
    SetShown(currentLakeFloor, true);
}

void GameManagerScript::HideCurrentUnderwaterLandscape() {
    SetShown(currentLakeFloor, false);
}

void GameManagerScript::LoadLakeLandscape() {
    PlaceLakeLandscape(profile ? profile->currentLake : 0);
}

void GameManagerScript::LoadLakeFloor() {
    if (currentLakeFloor) {
        // Switching the old floor off first takes it out of view without relying on when Destroy
        // takes effect.
        currentLakeFloor->SetActive(false);
        world().Destroy(currentLakeFloor);
    }
    // The handle must be empty before the load, because the fallback below tests it. A stale
    // handle would stop spot 0 from ever loading its floor.
    currentLakeFloor.reset();
    const int lake = profile ? profile->currentLake : 0;
    const int spot = profile ? profile->currentSpot : 0;
    if (spot != 0)
        currentLakeFloor = world().Instantiate(LakeFloorPath(lake, spot), underwaterRoot);
    // Serves spot 0 and also any spot without a floor of its own. For lake index 2 and spot 3 the
    // "_3" floor is tried first, then the lake's shared one.
    if (!currentLakeFloor)
        currentLakeFloor = world().Instantiate(LakeFloorPath(lake, 0), underwaterRoot);
    SetShown(currentLakeFloor, true);
    MoveSpotAnchorToSpot();
    SaveUserID();
}

// Returns an empty handle when there is no profile, or when the scene has no markers for the lake.
// The bounded index is still checked against the list, since the scene may hold fewer lakes than
// the definitions.
engine::Handle<engine::Transform> GameManagerScript::CurrentSpotMarker() const {
    if (!profile) return {};
    const auto lake = static_cast<std::size_t>(BoundLakeIndex(profile->currentLake));
    if (lake >= fishingSpots.size()) return {};
    const auto& markers = fishingSpots[lake].spotPositions;
    if (markers.empty()) return {};
    // A spot the lake does not have (a corrupt save) stands at the lake's first.
    const int spot = profile->currentSpot;
    // With four markers, spot 2 gives index 2, while spots 7 and -1 both give index 0.
    const auto index = spot >= 0 && static_cast<std::size_t>(spot) < markers.size()
                           ? static_cast<std::size_t>(spot)
                           : std::size_t{0};
    return markers[index];
}

void GameManagerScript::MoveSpotAnchorToSpot() {
    if (!spotAnchor) return;
    if (const auto marker = CurrentSpotMarker()) {
        // Copies a local position, so the anchor lands on the marker only while the parents of the
        // two share the same frame.
        spotAnchor->transform().SetLocalPosition(marker->localPosition());
    }
}

// The banner stays up until WelcomeToLakeComplete hides it.
void GameManagerScript::ShowLakeNameBanner() {
    if (!lakeNameBanner || !profile) return;
    // Fully seen again, whatever the last showing's fade left it at.
    if (auto text = lakeNameBanner->GetComponent<engine::Graphic>()) text->SetAlpha(1.0f);
    lakeNameBanner->SetActive(true);
    WriteText(lakeNameBanner, GetLake(lakeDefinitions, profile->currentLake).lakeShortName);
}

void GameManagerScript::RemoveFirstCatchHelpers() {
    // A player with fish behind them needs no aiming hints.
    RemoveHintTexts();
}

void GameManagerScript::WelcomeToLakeComplete() {
    SetShown(lakeNameBanner, false);
}

// Compares what the profile asks for with what was last shown and reloads only on a difference, so
// repeated calls cost little. A new lake is tested first and also settles the spot, so changing
// both loads one floor, not two.
void GameManagerScript::CheckLakeAndSpotChange() {
    if (!profile) return;
    engine::SceneManager* scenes = engine::SceneManager::For(world());
    if (profile->shownLake != profile->currentLake) {
        LoadLakeLandscape();
        SetShown(currentLandscape, true);
        LoadLakeFloor();
        // Comes after the new land and floor are in place, when the old floor has been given up
        // and its assets can be released.
        if (scenes) scenes->ReleaseUnusedAssets();
        profile->shownLake = profile->currentLake;
        // Without this the next call would see a changed spot and load the same floor again.
        profile->shownSpot = profile->currentSpot;
        ShowLakeNameBanner();
        FishingInitStateResets();
        RespawnFish(true);
    } else if (profile->shownSpot != profile->currentSpot) {
        // A new spot in the same lake changes only the floor and anchor; the land above water is
        // kept.
        LoadLakeFloor();
        if (scenes) scenes->ReleaseUnusedAssets();
        profile->shownSpot = profile->currentSpot;
        FishingInitStateResets();
        RespawnFish(false);
    }
}
