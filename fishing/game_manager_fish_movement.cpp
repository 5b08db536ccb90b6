// The hooked fish's swim during a fight: waypoints, legs, turns, the jump leg and the line.
#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "engine/camera.h"
#include "engine/line_renderer.h"
#include "engine/renderer.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "fishing/facing_rotation.h"
#include "fishing/fish_jump_script.h"
#include "fishing/fish_way_point.h"
#include "fishing/jump_camera_script.h"

namespace {

// Legs that end this close to the end of the fight would be cut short by the catch-spot leg:
// no jump leg starts inside it.
constexpr float kNoJumpLegSeconds = 6.0f;
constexpr float kJumpAtLegFraction = 0.7f;
constexpr int kJumpChanceStep = 5;
// The line leaves the underwater view a little left of the camera, where the rod would be.
constexpr glm::vec3 kLineStartOffset{-0.5f, 0.0f, 0.0f};

bool CameraIsOn(const engine::Handle<engine::SceneObject>& cameraObject) {
    if (!cameraObject || !cameraObject->activeInHierarchy()) return false;
    auto camera = cameraObject->GetComponent<engine::Camera>();
    return camera && camera->enabled();
}

}  // namespace

void GameManagerScript::SaveWaypoints() {
    if (fishWaypoints.size() < fishWaypointMarkers.size()) {
        fishWaypoints.resize(fishWaypointMarkers.size());
    }
    for (std::size_t i = 0; i < fishWaypointMarkers.size(); ++i) {
        const ObjectHandle& marker = fishWaypointMarkers[i];
        if (!marker) continue;
        ObjectHandle& copy = fishWaypoints[i];
        if (!copy) {
            copy = world().CreateObject(marker->name(), fishWaypointParent);
        }
        copy->transform().SetPosition(marker->transform().position());
        copy->transform().SetRotation(marker->transform().rotation());
    }
}

int GameManagerScript::NextFreeSwimIndex(int draw, int currentIndex, int waypointCount) {
    if (draw != currentIndex) return draw;
    const int next = draw + 1;
    return next == waypointCount - 1 ? MAX_NUM_FISH_WAY_POINT_TYPES : next;
}

glm::vec3 GameManagerScript::GetNextFishWaypoint(int kind) {
    const int count = static_cast<int>(fishWaypoints.size());
    int index = kind;
    if (kind == FISH_WAY_POINT_TYPE_RANDOM) {
        const int draw = world().random().Range(MAX_NUM_FISH_WAY_POINT_TYPES, count - 1);
        index = NextFreeSwimIndex(draw, currentFishWaypoint, count);
    }
    currentFishWaypoint = index;
    if (index >= 0 && index < count) {
        if (const ObjectHandle& waypoint = fishWaypoints[static_cast<std::size_t>(index)]) {
            return waypoint->transform().position();
        }
    }
    // A scene without this waypoint: the fish holds its place rather than swim to nowhere.
    return underwaterFish ? underwaterFish->transform().position() : swimFrom;
}

void GameManagerScript::StartFightSwim() {
    ResetFightJumps();
    SaveWaypoints();
    currentFishWaypoint = -1;
    swimFrom = underwaterFish ? underwaterFish->transform().position() : glm::vec3(0.0f);
    swimTo = GetNextFishWaypoint(FISH_WAY_POINT_START);
    if (underwaterFish) {
        underwaterFish->transform().SetRotation(FacingRotation(FacingDirection(swimFrom, swimTo)));
    }
    swimStartTime = world().time().time();
    swimDuration = world().random().Range(swimDurationMin, swimDurationMax);
    headingToCatchSpot = false;
}

void GameManagerScript::StepFightSwim() {
    if (!underwaterFish) return;
    engine::Transform& fish = underwaterFish->transform();
    const float now = world().time().time();
    const float fightClock = now - (phaseStartTime + phaseStartDelay);
    const glm::vec3 cameraPosition =
        underwaterCamera ? underwaterCamera->transform().position() : glm::vec3(0.0f);

    // A leg without length is complete at once.
    const float t =
        swimDuration > 0.0f ? std::min((now - swimStartTime) / swimDuration, 1.0f) : 1.0f;
    fish.SetPosition(swimFrom + (swimTo - swimFrom) * std::max(t, 0.0f));

    // The start and catch spots are framed by the camera as it stands; elsewhere it follows.
    if (currentFishWaypoint >= FISH_WAY_POINT_MISS && underwaterCamera) {
        engine::Transform& camera = underwaterCamera->transform();
        const glm::quat facing =
            FacingRotation(FacingDirection(camera.position(), fish.position()));
        camera.SetRotation(
            glm::normalize(glm::lerp(camera.rotation(), facing, kCameraFollowFactor)));
    }

    fishTurnSequence.Advance(now);

    if (t > kJumpAtLegFraction && currentFishWaypoint == FISH_WAY_POINT_JUMP &&
        fightJumpCount <= 0) {
        StartFishJump();
        fightJumpCount += 1;
    }

    if (!headingToCatchSpot && fightClock > fightDuration - kCatchSpotLegSeconds) {
        headingToCatchSpot = true;
        swimFrom = fish.position();
        swimTo = GetNextFishWaypoint(FISH_WAY_POINT_CAUGHT);
        StartFishTurn();
        swimStartTime = now;
        swimDuration = kCatchSpotLegSeconds;
        PlaySound(AUDIO_CLIP_SPLASH_UNDER_WATER);
    } else if (!headingToCatchSpot && t == 1.0f) {
        StartNextLeg(fightClock);
        StartFishTurn();
        swimStartTime = now;
        PlaySound(AUDIO_CLIP_SPLASH_UNDER_WATER);
    }

    DrawFishingLine(cameraPosition);
}

void GameManagerScript::StartNextLeg(float fightClock) {
    if (profile && profile->vibrationOption == 2 && currentFishWaypoint != FISH_WAY_POINT_JUMP) {
        HandheldVibrate(true);
    }
    swimFrom = underwaterFish->transform().position();
    if (JumpLegDue(fightClock)) {
        swimTo = GetNextFishWaypoint(FISH_WAY_POINT_JUMP);
        fightJumpCount = 0;
        swimDuration = 2.0f * swimDurationMax;
        PrepareJumpCameras();
        return;
    }
    // Each leg without a jump makes the next likelier, up to the debug ceiling. The leg to the
    // start spot can never end in a jump, so it leaves the chance as the hook set primed it: a
    // sure jump would otherwise be cut to the ceiling before it could ever be drawn.
    if (currentFishWaypoint != FISH_WAY_POINT_START) {
        fishJumpChance = std::max(
            0, std::min(fishJumpChance + kJumpChanceStep, debugVariables.fishJumpPercentageMax));
    }
    swimTo = GetNextFishWaypoint(FISH_WAY_POINT_TYPE_RANDOM);
    swimDuration = world().random().Range(swimDurationMin, swimDurationMax);
}

bool GameManagerScript::JumpLegDue(float fightClock) {
    // In this order: the chance is drawn only when everything before it allows a jump.
    if (!profile || !profile->welcomeTutorialShown) return false;
    if (currentFishWaypoint == FISH_WAY_POINT_START || fightJumpCount != 0) return false;
    if (world().random().Range(0, 100) < 100 - fishJumpChance) return false;
    if (currentFishType == SessionRecord::FISH_TYPE::FISH_TYPE_STRIPED_BASS) return false;
    return fightClock < fightDuration - kNoJumpLegSeconds;
}

void GameManagerScript::PrepareJumpCameras() {
    const bool peacockBody = currentFishType == SessionRecord::FISH_TYPE::FISH_TYPE_PEACOCK_BASS ||
                             currentFishType == SessionRecord::FISH_TYPE::FISH_TYPE_STRIPED_BASS;
    ObjectHandle model;
    if (jumpingFishObject) {
        model = jumpingFishObject->Find(peacockBody ? FishJumpScript::kPeacockModelName
                                                    : FishJumpScript::kBassModelName);
    }
    for (const ObjectHandle& cameraObject : jumpCameras) {
        if (!cameraObject) continue;
        if (auto jumpCamera = cameraObject->GetComponent<JumpCameraScript>()) {
            jumpCamera->SetJumpBassModel(model);
        }
        SetCameraOn(cameraObject, false);
    }
}

void GameManagerScript::StartFishTurn() {
    engine::Transform& fish = underwaterFish->transform();
    fishTurnSequence.Begin(underwaterFish, nullptr, world().time().time(), fishTurnDuration,
                           fish.rotation(), FacingRotation(FacingDirection(swimFrom, swimTo)),
                           world().time().time());
}

void GameManagerScript::DrawFishingLine(glm::vec3 cameraPosition) {
    if (!fishingLine) return;
    if (fishingLine->positionCount() < 2) fishingLine->SetPositionCount(2);
    if (CameraIsOn(activeJumpCamera)) {
        if (jumpViewRodTip) fishingLine->SetPosition(0, jumpViewRodTip->transform().position());
        ObjectHandle end = fishJump ? fishJump->linePoint : ObjectHandle{};
        if (!end) end = jumpingFishObject;
        if (end) fishingLine->SetPosition(1, end->transform().position());
        return;
    }
    fishingLine->SetPosition(0, cameraPosition + kLineStartOffset);
    fishingLine->SetPosition(1, underwaterFish->transform().position());
}

void GameManagerScript::SetCameraOn(const ObjectHandle& cameraObject, bool on) {
    if (!cameraObject) return;
    if (auto camera = cameraObject->GetComponent<engine::Camera>()) camera->SetEnabled(on);
    cameraObject->SetActive(on);
}

void GameManagerScript::SwimAwayEscapedFish() {
    if (!underwaterFish) return;
    PlaySound(AUDIO_CLIP_SPLASH_UNDER_WATER);
    swimFrom = underwaterFish->transform().position();
    swimTo = GetNextFishWaypoint(FISH_WAY_POINT_MISS);

    ObjectHandle copy = CopyOfUnderwaterFish();
    copy->transform().SetRotation(FacingRotation(FacingDirection(swimFrom, swimTo)));
    // The move runs in the copy's parent space, so the copy is where it should be in the world.
    const engine::Handle<engine::Transform> parent = copy->transform().parent();
    const glm::vec3 localTo = parent ? parent->InverseTransformPoint(swimTo) : swimTo;
    auto move = engine::Tween::MoveLocal(*copy, localTo, kEscapeSwimSeconds);
    move->OnComplete([copy] {
        if (copy) copy->world().Destroy(copy);
    });

    if (fishRestMarker) {
        underwaterFish->transform().SetLocalPosition(fishRestMarker->transform().localPosition());
    }
}

GameManagerScript::ObjectHandle GameManagerScript::CopyOfUnderwaterFish() {
    ObjectHandle copy = world().CreateObject(underwaterFish->name(), fishWaypointParent);
    copy->transform().SetPosition(underwaterFish->transform().position());
    copy->transform().SetRotation(underwaterFish->transform().rotation());
    copy->transform().SetLocalScale(underwaterFish->transform().lossyScale());
    // What the player sees of the fish is its skin; the copy wears the same one.
    if (auto skin = underwaterFish->GetComponentInChildren<engine::SkinnedMeshRenderer>()) {
        auto copiedSkin = copy->AddComponent<engine::SkinnedMeshRenderer>();
        copiedSkin->SetMeshName(skin->meshName());
        copiedSkin->material() = skin->material();
    } else if (auto body = underwaterFish->GetComponentInChildren<engine::Renderer>()) {
        // A fish drawn as a plain shape: the copy takes the shape at its size in the world.
        auto copiedBody = copy->AddComponent<engine::Renderer>();
        copiedBody->SetShape(body->shape());
        copiedBody->material() = body->material();
        copy->transform().SetLocalScale(body->transform().lossyScale());
    }
    return copy;
}
