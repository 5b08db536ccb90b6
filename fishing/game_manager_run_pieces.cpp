// The fishing run's scene pieces found and measured, and the meters put away between attempts.
#include <cstddef>

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "engine/scene_object.h"
#include "engine/world.h"

void GameManagerScript::FindRunScenePieces() {
    using Name = FishingScreenName;
    const engine::World& scene = world();
    runPieces.Find(scene);
    FindUnset(scene, rodPivot, Name::RodPivot);
    FindUnset(scene, lure, Name::Lure);
    if (!castingRig) {
        FindUnset(scene, castingRig, Name::CastingRig);
        // Where the scene put the rig beside its camera is where it rests.
        if (castingRig && mainCamera) {
            castingRigRestOffset =
                castingRig->transform().localPosition() - mainCamera->transform().localPosition();
        }
    }
    FindUnset(scene, reelHintText, Name::ReelHintText);
    FindUnset(scene, underwaterFish, Name::UnderwaterFish);
    FindUnset(scene, fishRestMarker, Name::FishRestMarker);
    if (!fishingLine) {
        if (auto line = FindFishingScreenObject(scene, Name::FightLine)) {
            fishingLine = line->GetComponent<engine::LineRenderer>();
        }
    }
    if (fishWaypointMarkers.empty()) {
        if (auto markers = FindFishingScreenObject(scene, Name::FishWaypoints)) {
            for (std::size_t i = 0; i < markers->childCount(); ++i) {
                fishWaypointMarkers.push_back(markers->GetChild(i));
            }
        }
    }
    if (!fishWaypointParent) fishWaypointParent = landscapeParent;
    // The meter is as wide as the frame the scene drew for it; a frame without a width keeps the
    // meter's own.
    if (const float frameWidth = WidthOf(runPieces.hookSet.frame); frameWidth > 0.0f) {
        hookMeterWidth = frameWidth;
    }

    // The strike places the fish and the hook point where the scene has them relative to the
    // underwater camera, wherever the dive ends.
    if (underwaterCamera) {
        const engine::Transform& camera = underwaterCamera->transform();
        underwaterCameraStartPosition = camera.position();
        underwaterCameraStartRotation = camera.rotation();
        if (underwaterFish)
            fishModelOffset = underwaterFish->transform().position() - camera.position();
        if (runPieces.hookPoint) {
            hookPointOffset = runPieces.hookPoint->transform().position() - camera.position();
        }
    }
    if (underwaterFish) underwaterFishRotation = underwaterFish->transform().rotation();
    if (runPieces.lineEnd) lineEndLocalPosition = runPieces.lineEnd->transform().localPosition();
    if (lure) lureRestLocalPosition = lure->transform().localPosition();
}

void GameManagerScript::PutMetersAway() {
    SetShown(setHookArea, false);
    SetShown(fightFishArea, false);
    SetShown(runPieces.hookSet.firstTapMarker, false);
    fightMeter.holding = false;
    fightMeter.reelSoundPending = false;
    WriteText(reelHintText, "");
    SetShown(reelHintText, false);
    SetShown(runPieces.reelImage, false);
}

void GameManagerScript::PutLureAtRest() {
    if (lure) lure->transform().SetLocalPosition(lureRestLocalPosition);
    ClearLine(runPieces.castLine);
}

void GameManagerScript::PutFishBackOnTheHook() {
    ShowPressed(runPieces.reelImage, false);
    WriteText(reelHintText, "");
    if (underwaterFish && runPieces.hookPoint) {
        underwaterFish->transform().SetPosition(runPieces.hookPoint->transform().position());
    }
}
