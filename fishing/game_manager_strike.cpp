// The strike: the view dives below the water and the fish rushes the lure.
#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "core/trace.h"
#include "engine/renderer.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "fishing/camera_script.h"
#include "fishing/cast_fish_roll.h"
#include "fishing/facing_rotation.h"
#include "fishing/fish_jump_script.h"
#include "fishing/fish_spot_script.h"

namespace {

// How far above its place the underwater camera starts its dive.
constexpr float kDiveHeight = 5.0f;
// The strike fish comes in somewhere within this much to either side of the lure.
constexpr float kFishSideSpread = 20.0f;
// The line's end glides to the hook point on its own clock, which starts with the dive; the rush
// does not wait for it.
constexpr float kLineEndSeconds = 5.0f;
// The rush waits this long at the bottom of the dive before the fish comes in.
constexpr float kRushWaitSeconds = 1.0f;
// These two are fractions of the rush, not seconds: with a strikeRushDuration of 2, the text is
// due after 0.6 seconds and the punch after 1.5.
constexpr float kTextAtRush = 0.3f;
constexpr float kPunchAtRush = 0.75f;
void SetSkin(const GameManagerScript::ObjectHandle& body, const std::string& skin) {
    if (!body) return;
    if (auto renderer = body->GetComponent<engine::Renderer>()) renderer->material().texture = skin;
}

// The first object named `name` below `root`, depth first.
GameManagerScript::ObjectHandle FindDescendant(const GameManagerScript::ObjectHandle& root,
                                               const std::string& name) {
    // The root is used unchecked, so callers must pass a filled handle. Each child is tested
    // before its own children, and the first match ends the search.
    for (std::size_t i = 0; i < root->childCount(); ++i) {
        GameManagerScript::ObjectHandle child = root->GetChild(i);
        if (child->name() == name) return child;
        if (auto found = FindDescendant(child, name)) return found;
    }
    return {};
}

}  // namespace

// Sets up one strike: chooses the difficulty row, places the fish, then starts the camera's dive
// and the line's glide. StrikeRunStep takes over from there and holds the rush back until
// cameraArrived is set.
void GameManagerScript::StrikeInitStep() {
    ShowUIArea(false, UI_AREA_MAIN_GAME);
    if (profile->curLevel == 0 && GameSettings().earlyLevelFlag == 0) rodPowerIndex = 0;
    PlaySound(AUDIO_CLIP_BUBBLES_UNDER_WATER);
    HideCurrentLandscape();
    ShowCurrentUnderwaterLandscape();
    SetShown(underwaterRoot, true);
    // Fishing the highest lake takes that lake's row even for a player without a catch; the
    // first-fish row applies only to the other choices.
    if (profile->fishSizeChoice == CHOOSE_FISH_TYPE_HIGHEST_LAKE) {
        difficultyRow = DifficultyRowForLake(HighestUnlockedLakeIndex());
    } else {
        difficultyRow = profile->totalBassCount == 0 ? kFirstFishDifficultyRow
                                                     : DifficultyRowForLake(profile->currentLake);
    }
    // Both are cleared before the dive starts, since an arrival left from an earlier strike would
    // arm the new rush too soon.
    strikeRush.Reset();
    cameraArrived = false;
    // Must come before the sequences below: it sets cameraTarget and moves the line end and hook
    // point, whose positions are copied as the sequences start.
    PlaceStrikeFish();

    // The main camera waits at its rest pose for the way back up.
    if (mainCamera) {
        mainCamera->transform().SetLocalPosition(session->cameraRestPosition);
        mainCamera->transform().SetLocalRotation(session->cameraRestRotation);
    }
    ShowUnderwaterView();

    // The callback runs frames later, so it holds a handle it can test instead of a bare pointer
    // to a game manager that may be gone.
    engine::Handle<GameManagerScript> self(this);
    const float now = world().time().time();
    if (underwaterCamera) {
        // The camera sinks kDiveHeight straight down: for a target at height -3 it starts at 2 and
        // ends at -3. The arrival callback comes one frame after the end position is set.
        StartSequence(InterpolateWorldPositionOverTime(
            now, diveDuration, cameraTarget + glm::vec3(0.0f, kDiveHeight, 0.0f), cameraTarget,
            &underwaterCamera->transform(), [self](engine::Transform& camera) {
                if (self) self->OnUnderwaterCameraArrived(camera);
            }));
    } else {
        // Without a camera to dive there is nothing to wait for.
        cameraArrived = true;
    }
    const RunObject& lineEnd = runPieces.lineEnd;
    const RunObject& hookPoint = runPieces.hookPoint;
    if (lineEnd && hookPoint) {
        // The end points are fixed here, so moving the hook point later would not bend the glide.
        // Nothing waits for its end, hence the empty callback.
        StartSequence(InterpolateWorldPositionOverTime(
            now, kLineEndSeconds, lineEnd->transform().position(),
            hookPoint->transform().position(), &lineEnd->transform(), {}));
        DrawLine(runPieces.strikeLine, hookPoint->transform().position(),
                 lineEnd->transform().position());
    }
    SetShown(runPieces.giantText, false);
    SetShown(runPieces.strikeText, false);
    SetShown(runPieces.epicText, false);
    Trace("strike", {{"species", FishTypeName(currentFishType)},
                     {"weight_oz", std::to_string(currentFishSize)}});
}

// The albino's skin wins over the species'. A species with no entry in fishTextures gives an empty
// name instead of an index past the end.
std::string GameManagerScript::StrikeFishSkin() const {
    if (albinoFish == 1) return albinoTexture;
    const auto type = static_cast<std::size_t>(currentFishType);
    return type < fishTextures.size() ? fishTextures[type] : std::string();
}

void GameManagerScript::PlaceStrikeFish() {
    const int body = FishBodyIndex(static_cast<int>(currentFishType));
    for (int i = 0; i < static_cast<int>(runPieces.fishBodies.size()); ++i) {
        // Every body is set, not just the chosen one, because the last strike may have left
        // another showing.
        SetShown(runPieces.fishBodies[static_cast<std::size_t>(i)], i == body);
    }
    // The standard body wears the species' skin (or the albino's); the peacock and striped
    // bodies are their species' own. The leaping fish wears the same skin.
    const std::string skin = StrikeFishSkin();
    if (body == 0) SetSkin(runPieces.fishBodies[0], skin);
    if (fishJump && fishJump->fishMesh) fishJump->fishMesh->material().texture = skin;
    const char* jaw = body == 1   ? FishJumpScript::kPeacockJawName
                      : body == 2 ? FishJumpScript::kStripedJawName
                                  : FishJumpScript::kBassJawName;
    // The jaw's name depends on the body, so the bone is searched for again at each strike.
    fishJawBone = jumpingFishObject ? FindDescendant(jumpingFishObject, jaw) : ObjectHandle{};
    SetShown(runPieces.fishTrail, true);

    // The aim across the lake picks the place between the two markers where the lure sank.
    const float h = maxAimYaw > 0.0f
                        ? std::clamp((aimYawOffset + maxAimYaw) / (2.0f * maxAimYaw), 0.0f, 1.0f)
                        : 0.5f;
    // The camera goes back to its measured pose first, undoing where the last dive left it.
    if (underwaterCamera) {
        underwaterCamera->transform().SetPosition(underwaterCameraStartPosition);
        underwaterCamera->transform().SetRotation(underwaterCameraStartRotation);
    }
    const glm::vec3 left = runPieces.diveLeftMarker
                               ? runPieces.diveLeftMarker->transform().position()
                               : underwaterCameraStartPosition;
    const glm::vec3 right = runPieces.diveRightMarker
                                ? runPieces.diveRightMarker->transform().position()
                                : underwaterCameraStartPosition;
    // The aim slides the target between the markers on x and z, while the height stays the
    // camera's own. With maxAimYaw 30 and an offset of 15, h is 45 / 60 = 0.75, so markers at x 0
    // and 8 give x 6. A missing marker is replaced by the camera's start position.
    cameraTarget = {left.x + (right.x - left.x) * h, underwaterCameraStartPosition.y,
                    left.z + (right.z - left.z) * h};
    // The drifting motes go where the camera dives, so the water is never empty before it.
    if (!underwaterParticles) {
        underwaterParticles =
            FindFishingScreenObject(world(), FishingScreenName::UnderwaterParticles);
    }
    if (underwaterParticles) {
        glm::vec3 motes = underwaterParticles->transform().position();
        motes.x = cameraTarget.x;
        underwaterParticles->transform().SetPosition(motes);
    }
    // Lifted to the top of the dive already, so the view StrikeInitStep opens next does not begin
    // at the bottom.
    if (underwaterCamera) {
        underwaterCamera->transform().SetPosition(cameraTarget +
                                                  glm::vec3(0.0f, kDiveHeight, 0.0f));
    }

    // One draw serves both the line end and the fish, so they are shifted by the same amount. The
    // shift is added to the stored rest position, so it does not build up over strikes.
    const float side = world().random().Range(-kFishSideSpread, kFishSideSpread);
    if (runPieces.lineEnd) {
        runPieces.lineEnd->transform().SetLocalPosition(lineEndLocalPosition +
                                                        glm::vec3(side, 0.0f, 0.0f));
        SetShown(runPieces.lineEnd, true);
    }
    // The hook keeps the offset from the camera that FindRunScenePieces measured, applied to the
    // bottom of the dive, not to the raised camera.
    const glm::vec3 hook = cameraTarget + hookPointOffset;
    if (runPieces.hookPoint) runPieces.hookPoint->transform().SetPosition(hook);
    if (!underwaterFish) return;
    // Bigger fish look bigger: twice the model's size for the smallest, four times the largest.
    const float k =
        fishSizeFractionAll < 0.0f ? 2.0f : 2.0f + 2.0f * std::min(fishSizeFractionAll, 1.0f);
    engine::Transform& fish = underwaterFish->transform();
    // A size fraction of 0.5 gives a scale of 3; fractions below 0 or above 1 are held at 2 and 4.
    fish.SetLocalScale(glm::vec3(k));
    fish.SetPosition(cameraTarget + fishModelOffset + glm::vec3(side, 0.0f, 0.0f));
    fish.SetRotation(underwaterFishRotation);
    // StrikeRunStep blends from this point to the hook, so it is taken after the sideways shift,
    // and the facing below is worked out from it.
    fishStartPoint = fish.position();
    fish.SetRotation(FacingRotation(FacingDirection(fishStartPoint, hook)));
}

// Moves the strike on by one frame and returns true once the fish reaches the hook. The rush goes
// from armed, when the camera arrives, to started, after the wait, to ended.
bool GameManagerScript::StrikeRunStep() {
    const float now = world().time().time();
    // The arrival is used up here, and the armed test keeps a second one from restarting the wait.
    if (cameraArrived) {
        cameraArrived = false;
        if (!strikeRush.armed) {
            strikeRush.armed = true;
            strikeRush.armedTime = now;
        }
    }
    const glm::vec3 hook =
        runPieces.hookPoint ? runPieces.hookPoint->transform().position() : cameraTarget;
    // Armed at 10.0, the rush starts on the first frame later than 11.0. Its start time is that
    // frame's own, so the fish sets off from p = 0 however late the frame is.
    if (strikeRush.armed && now - strikeRush.armedTime > kRushWaitSeconds) {
        if (!strikeRush.started) {
            strikeRush.started = true;
            strikeRush.startTime = now;
            PlaySound(AUDIO_CLIP_SPLASH_UNDER_WATER);
        }
        // Without a positive duration the rush is complete at once, which also avoids dividing by
        // zero.
        const float p = strikeRushDuration > 0.0f
                            ? std::min((now - strikeRush.startTime) / strikeRushDuration, 1.0f)
                            : 1.0f;
        // Asked again each frame until textShown is set. An ordinary fish has no text, so for it
        // the flag stays off and the call does nothing.
        if (p > kTextAtRush && !strikeRush.textShown) ShowStrikeExclamation();
        if (underwaterFish) {
            underwaterFish->transform().SetPosition(fishStartPoint +
                                                    (hook - fishStartPoint) * std::max(p, 0.0f));
        }
        if (p > kPunchAtRush && !strikeRush.punchPlayed) {
            strikeRush.punchPlayed = true;
            PlaySound(AUDIO_CLIP_STRONG_PUNCH);
        }
        if (p >= 1.0f) {
            strikeRush.endTime = now;
            const auto spot = targetFish.As<FishSpotScript>();
            const bool epic = spot && spot->IsEpic();
            // With epicVibrationEnabled off, the buzz comes for every fish. With it on, the
            // player's option must be nonzero and the fish not epic; an epic one has its own buzz
            // in ShowStrikeExclamation. A spot that is gone counts as not epic.
            if (!epicVibrationEnabled || (profile->vibrationOption != 0 && !epic)) {
                HandheldVibrate(false);
            }
            return true;
        }
    }
    // Redrawn each frame because the glide begun in StrikeInitStep may still be moving the line's
    // end.
    if (runPieces.lineEnd) {
        DrawLine(runPieces.strikeLine, hook, runPieces.lineEnd->transform().position());
    }
    return false;
}

// The order decides which text wins: giant, then epic, then albino. The albino borrows the giant's
// text object, and OnGiantTextShow picks the words.
void GameManagerScript::ShowStrikeExclamation() {
    const auto spot = targetFish.As<FishSpotScript>();
    if (spot && spot->IsGiant()) {
        SetShown(runPieces.giantText, true);
        strikeRush.textShown = true;
    } else if (spot && spot->IsEpic()) {
        SetShown(runPieces.epicText, true);
        if (epicVibrationEnabled && profile->vibrationOption == 2) HandheldVibrateEpic();
        strikeRush.textShown = true;
    } else if (albinoFish == 1) {
        SetShown(runPieces.giantText, true);
        strikeRush.textShown = true;
    }
}

// Hides what the strike showed. PlaceStrikeFish shows the line end and the trail again for the
// next one.
void GameManagerScript::StrikeCleanupStep() {
    strikeRush.Reset();
    SetShown(runPieces.lineEnd, false);
    SetShown(strikeFishModel, false);
    SetShown(runPieces.fishTrail, false);
}

// ----- The strike's texts -----

void GameManagerScript::OnStrikeTextShow() {
    WriteText(runPieces.strikeText, "Strike!");
}

void GameManagerScript::OnStrikeTextDone() {
    SetShown(runPieces.strikeText, false);
}

void GameManagerScript::OnEpicTextShow() {
    PlaySound(AUDIO_CLIP_EPIC_00);
}

void GameManagerScript::OnEpicTextDone() {
    SetShown(runPieces.epicText, false);
}

void GameManagerScript::OnGiantTextShow() {
    PlaySound(AUDIO_CLIP_ITS_A_GIANT);
    // Tested first, so a giant that is also an albino gets the albino's words.
    if (albinoFish == 1) {
        WriteText(runPieces.giantText, "ALBINO\nBASS!");
    } else if (!giantExclamations.empty()) {
        // The pick is used directly as an index, so it relies on Range leaving out its upper
        // bound: three texts need 0 to 2. With an empty list the text keeps the words it had.
        const int pick = world().random().Range(0, static_cast<int>(giantExclamations.size()));
        WriteText(runPieces.giantText, giantExclamations[static_cast<std::size_t>(pick)]);
    }
}

void GameManagerScript::OnGiantTextDone() {
    SetShown(runPieces.giantText, false);
}
