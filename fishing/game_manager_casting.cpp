// The cast: the lure's flight, its splash, and the camera that follows it down to the water.
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "core/trace.h"
#include "engine/euler.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "fishing/facing_rotation.h"
#include "fishing/lure_flight.h"
#include "fishing/smooth_damp.h"

namespace {

// Degrees a frame, at most, that the flying lure turns about each axis.
constexpr float kLureSpinMax = 3.0f;
// The lure's splash sits just above the water, so the surface does not hide it.
constexpr float kSplashAboveWater = 0.02f;

}  // namespace

// Prepares one cast: clears the last one's progress, remembers the camera's pose, and turns rod
// power and heading into a launch velocity for CastRunStep to fly.
void GameManagerScript::CastInitStep() {
    castProgress.fallSpeed = 0.0f;
    castProgress.splashed = false;
    if (mainCamera) {
        const engine::Transform& camera = mainCamera->transform();
        session->cameraCastPosition = camera.localPosition();
        session->cameraCastRotation = camera.localRotation();
        // The next attempt starts facing where this one was aimed.
        session->cameraRestRotation = camera.localRotation();
    }
    const float yaw = mainCamera ? mainCamera->transform().eulerAngles().y : 0.0f;
    // The rod power wraps over the list of speeds just as PlaceRodTarget wraps it over the ranges,
    // so entry n of one list belongs with entry n of the other.
    const float speed = throwSpeeds.empty()
                            ? 0.0f
                            : throwSpeeds[static_cast<std::size_t>(std::max(rodPowerIndex, 0)) %
                                          throwSpeeds.size()];
    session->castVelocity = LaunchVelocity(speed, throwAngle, yaw);
    if (lure) {
        // The lure is moved one frame along its path already here, before the first line is drawn
        // to it.
        lure->transform().SetPosition(lure->transform().position() +
                                      session->castVelocity * world().time().deltaTime());
    }
    castProgress.startTime = world().time().time();
    castProgress.cameraVelocity = glm::vec3(0.0f);
    castProgress.pitchVelocity = 0.0f;
    engine::Random& random = world().random();
    lureSpin = {random.Range(0.0f, kLureSpinMax), random.Range(0.0f, kLureSpinMax),
                random.Range(0.0f, kLureSpinMax)};
    DrawCastLine();
}

void GameManagerScript::DrawCastLine() {
    if (runPieces.rodTip && lure) {
        DrawLine(runPieces.castLine, runPieces.rodTip->transform().position(),
                 lure->transform().position());
    }
}

// Flies the lure for one frame and returns true once the cast is over. The cast ends when the
// camera, not the lure, comes within 1 unit of the water.
bool GameManagerScript::CastRunStep() {
    const float dt = world().time().deltaTime();
    const float now = world().time().time();
    float distance = 0.0f;
    targetFish = FindTargetFish(distance);
    // A missing lure or camera, or a flight past the time limit, ends the cast too; otherwise the
    // run could wait for ever.
    bool down = !lure || !mainCamera || now - castProgress.startTime > kLongestCastSeconds;
    if (lure) {
        // The flight is rebuilt each frame from the lure's own position; only the fall speed has
        // to be carried over in castProgress.
        LureFlight flight{lure->transform().position(), session->castVelocity,
                          castProgress.fallSpeed};
        flight.Step(dt);
        castProgress.fallSpeed = flight.fallSpeed;
        lure->transform().SetPosition(flight.position);
        lure->transform().SetLocalEulerAngles(lure->transform().localEulerAngles() + lureSpin);
        if (!castProgress.splashed && flight.position.y <= waterHeight) {
            castProgress.splashed = true;
            ShowLureSplash(flight.position);
            PlaySound(AUDIO_CLIP_SPLASH_JUMP_IN_2);
        }
    }
    if (mainCamera && lure) FollowLure(dt, now);
    // Tested after FollowLure, so it sees where the camera has moved in this frame.
    if (mainCamera && mainCamera->transform().position().y < waterHeight + 1.0f) down = true;
    if (!down) {
        DrawCastLine();
        return false;
    }
    ClearLine(runPieces.castLine);
    if (mainCamera) {
        glm::vec3 place = mainCamera->transform().position();
        // The last frame may carry the camera lower than the limit, so its height is set exactly.
        place.y = waterHeight + 1.0f;
        mainCamera->transform().SetPosition(place);
    }
    // A strike needs a fish at the moment of the cast and one still in range now. Otherwise the
    // cast is traced as a miss.
    if (castHadTarget && targetFish) {
        // A strike is the player back at the lake: the away check starts over.
        lastPlayTime = 0;
    } else {
        TraceMissed(REASON_CAST);
    }
    return true;
}

void GameManagerScript::FollowLure(float dt, float now) {
    // The camera closes in on the lure, loosely at first and tighter as the cast goes on.
    engine::Transform& camera = mainCamera->transform();
    // Grows from 0 to 1 over the first 2 seconds: after 1 second it is 0.5, and the smoothing time
    // lies halfway between its two settings.
    const float follow = std::clamp((now - castProgress.startTime) * 0.5f, 0.0f, 1.0f);
    const float smoothTime =
        cameraFollowSmoothMin + follow * (cameraFollowSmoothMax - cameraFollowSmoothMin);
    const glm::vec3 lurePosition = lure->transform().position();
    camera.SetPosition(
        SmoothDamp(camera.position(), lurePosition, castProgress.cameraVelocity, smoothTime, dt));
    // Only the pitch follows: the view keeps the heading it was cast along.
    const glm::vec3 toLure = lurePosition - camera.position();
    // With the camera practically on the lure there is no direction to face, so the pitch is left
    // alone.
    if (glm::dot(toLure, toLure) <= 1e-8f) return;
    const float wantedPitch = engine::EulerDegreesFromQuat(FacingRotation(toLure)).x;
    glm::vec3 euler = camera.eulerAngles();
    // The goal is written as the current pitch plus a signed difference, so going from 350 to 10
    // is a turn of 20 and not of -340.
    euler.x = SmoothDampAngle(euler.x, euler.x + SignedAngle(wantedPitch - euler.x),
                              castProgress.pitchVelocity, cameraPitchSmooth, dt);
    camera.SetEulerAngles(euler);
}

// Uses the lure's place across the water but the water's own height, since the lure may already be
// below the surface when the splash is triggered.
void GameManagerScript::ShowLureSplash(glm::vec3 where) {
    if (lureSplashTemplate.empty()) return;
    auto splash = effectCopies.Show(world(), lureSplashTemplate);
    if (!splash) return;
    splash->transform().SetPosition({where.x, waterHeight + kSplashAboveWater, where.z});
}

// The resting offset is turned by the camera's yaw alone, so looking up or down does not swing the
// rig away, while its rotation copies the camera's in full. Local coordinates are used for both,
// so their parents must be placed alike.
void GameManagerScript::PlaceCastingRig() {
    if (!castingRig || !mainCamera) return;
    const engine::Transform& camera = mainCamera->transform();
    const glm::quat yaw =
        glm::angleAxis(glm::radians(camera.localEulerAngles().y), glm::vec3(0.0f, 1.0f, 0.0f));
    castingRig->transform().SetLocalPosition(camera.localPosition() + yaw * castingRigRestOffset);
    castingRig->transform().SetLocalRotation(camera.localRotation());
}

void GameManagerScript::HideCastingRig() {
    SetShown(castingRig, false);
    // CastInitStep clears this too, so a new cast can splash whichever of the two ran last.
    castProgress.splashed = false;
}

void GameManagerScript::ShowCastingRig() {
    SetShown(castingRig, true);
    ShowCurrentLure();
    PlaceCastingRig();
    Trace("rig", {{"placed", castingRig ? "1" : "0"}});
}

void GameManagerScript::TraceMissed(MISS_FISH_REASON reason) {
    static constexpr const char* kReasons[] = {"none", "cast", "set_hook_left", "set_hook_right",
                                               "fight"};
    // The names are picked by the reason's numeric value, so their order must follow the
    // enumeration; the clamp keeps an unexpected value inside the five names.
    const int index = std::clamp(static_cast<int>(reason), 0, 4);
    Trace("missed", {{"reason", kReasons[index]}});
}
