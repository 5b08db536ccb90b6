/*
 * Runs one target as a state machine stepped by Update: idle, open and sliding, then closing or
 * hit, and back to idle. Reset draws the kind, points, height and speed of the coming round and
 * sets STATE_IDLE_INIT, so a call from outside starts the cycle, and Update repeats it with the
 * same delay and open time. Start has to come first, because it collects the pieces and settings
 * that Reset uses and zeroes the round count. Delayed sounds wait in a queue that Update empties.
 */
#include "ui/target_script.h"

#include <algorithm>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/hidden_string.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "fishing/game_manager_lookup.h"
#include "server/game_settings_reply.h"
#include "ui/popup_target_time_bonus_script.h"
#include "ui/target_time_points.h"

namespace {

bool CoinOrGem(int kind) {
    return kind == TARGET_TYPE_COIN || kind == TARGET_TYPE_GEM;
}

// These tags must equal the ones the range template puts on its pieces. A kind outside the enum
// gives an empty tag, for which ShowKindPieces shows nothing.
std::string KindTag(int kind) {
    switch (kind) {
        case TARGET_TYPE_COIN:
            return engine::HiddenString("TargetCoin").Reveal();
        case TARGET_TYPE_GEM:
            return engine::HiddenString("TargetGem").Reveal();
        case TARGET_TYPE_X:
            return engine::HiddenString("TargetX").Reveal();
        default:
            return {};
    }
}

// Both arguments already checked to be 0 or 1.
std::string SwingStateName(int swingType, int swingSide) {
    if (swingType == TargetScript::SWING_TYPE_OPEN) {
        return swingSide == TargetScript::SWING_LEFT ? engine::HiddenString("OpenLeft").Reveal()
                                                     : engine::HiddenString("OpenRight").Reveal();
    }
    return swingSide == TargetScript::SWING_LEFT ? engine::HiddenString("CloseLeft").Reveal()
                                                 : engine::HiddenString("CloseRight").Reveal();
}

}  // namespace

// With gemChance 10, xThreshold 80 and three kinds allowed, a draw of 0 to 10 gives a gem, 11 to
// 80 a coin and 81 to 100 an X. Three entries are taken as the full set, so their values are not
// read.
int DrawTargetKind(const std::vector<int>& allowedKinds, int f, int gemChance, int xThreshold,
                   int previous) {
    switch (allowedKinds.size()) {
        case 1:
            return allowedKinds[0];
        case 2:
            if (CoinOrGem(allowedKinds[0]) && CoinOrGem(allowedKinds[1])) {
                return f <= gemChance ? TARGET_TYPE_GEM : TARGET_TYPE_COIN;
            }
            // For other pairs the order of the list matters: 0 to 50 gives the second entry, 51 to
            // 100 the first.
            return f <= 50 ? allowedKinds[1] : allowedKinds[0];
        case 3:
            if (f <= gemChance) return TARGET_TYPE_GEM;
            return f > xThreshold ? TARGET_TYPE_X : TARGET_TYPE_COIN;
        default:
            return previous;
    }
}

float TargetScript::Now() const {
    return world().time().time();
}

void TargetScript::Start() {
    animator = gameObject().GetComponent<engine::Animation>();
    piecesA.clear();
    piecesB.clear();
    if (piecesRootA) piecesA = piecesRootA->GetComponentsInChildren<engine::Renderer>(true);
    if (piecesRootB) piecesB = piecesRootB->GetComponentsInChildren<engine::Renderer>(true);
    gameManager = FindGameManager(world());
    if (const auto object = world().Find(SceneObjectName(SceneName::TargetTimeBonusPopup))) {
        popup = object->GetComponent<PopupTargetTimeBonusScript>();
    }
    roundCounter = 0;
    // Without a game manager the header's defaults, 10 and 80, stay in force.
    if (gameManager) {
        gemChance = gameManager->GameSettings().gemChance;
        xThreshold = gameManager->GameSettings().xThreshold;
    }
}

void TargetScript::SetLocalY(float y) {
    engine::Transform& t = transform();
    glm::vec3 at = t.localPosition();
    at.y = y;
    t.SetLocalPosition(at);
}

void TargetScript::ShowFace(bool shown) {
    if (faceObject) faceObject->SetActive(shown);
    if (faceExtraObject) faceExtraObject->SetActive(shown);
}

void TargetScript::Reset(float delay, float openSeconds) {
    engine::Random& random = world().random();
    // Starts a little inside the turning points: limits of -2 and 2 give a height between -1.8 and
    // 1.8.
    const float y = random.Range(bottomY * 0.9f, topY * 0.9f);
    moving = false;
    delayParam = delay;
    durationParam = openSeconds;
    // A target without kinds stays as it is, and the popup skips it when counting rounds.
    if (allowedKinds.empty()) return;
    const int f = random.Range(0, 101);
    kind = DrawTargetKind(allowedKinds, f, gemChance, xThreshold, kind);
    // No manager counts as lake 0, worth 50 points.
    const int lakePoints =
        TargetTimeLakePoints(gameManager ? gameManager->GetPlayersHighestUnlockedLake(false) : 0);
    switch (kind) {
        // A gem sets no direction, so it keeps the one the target had last.
        case TARGET_TYPE_GEM:
            points = kTargetTimeGemPoints;
            break;
        case TARGET_TYPE_COIN:
            moveDirection = MOVE_UP;
            points = lakePoints;
            break;
        case TARGET_TYPE_X:
            moveDirection = MOVE_DOWN;
            points = lakePoints;
            break;
        default:
            break;
    }
    ShowKindPieces();
    SetLocalY(y);
    speed = random.Range(minSpeed, maxSpeed);
    openDuration = durationParam;
    openDelay = delayParam;
    ShowFace(false);
    state = STATE_IDLE_INIT;
}

void TargetScript::Update() {
    // Runs ahead of the switch in every state, so sounds queued before
    // BonusRoundCompleteStopTarget still play.
    PlayDueSounds();
    const float now = Now();
    switch (state) {
        case STATE_WAITING_FOR_IDLE:
            ShowFace(false);
            break;
        case STATE_IDLE_INIT:
            idleStartTime = now;
            // GetNumberOfRounds subtracts one, so it reads 0 during the first round and 1 once the
            // second starts waiting.
            ++roundCounter;
            state = STATE_IDLE_RUN;
            break;
        case STATE_IDLE_RUN:
            if (now - idleStartTime > openDelay) {
                moving = true;
                PlaySwingAnimation(SWING_TYPE_OPEN, false);
                // A hit leaves this stamp alone. Opened at 10.0 for 2.0 seconds, a target hit at
                // 10.5 resets after 12.5, about when an unhit one does after closing at 12.0.
                stateTime = now;
                ShowFace(true);
                if (openClip != -1) PlayTargetSound(SWING_TYPE_OPEN);
                state = STATE_OPEN;
            }
            break;
        case STATE_OPEN: {
            if (moving) {
                float y = transform().localPosition().y;
                const float step = world().time().deltaTime() * speed;
                y += moveDirection == MOVE_UP ? step : -step;
                // Overshoot is cut to the limit as the direction flips: with topY 2.0, a step from
                // 1.99 to 2.01 lands on 2.0 and turns down.
                if (y > topY) {
                    moveDirection = MOVE_DOWN;
                    y = topY;
                } else if (y < bottomY) {
                    moveDirection = MOVE_UP;
                    y = bottomY;
                }
                SetLocalY(y);
            }
            if (now - stateTime > openDuration) {
                stateTime = now;
                PlaySwingAnimation(SWING_TYPE_CLOSE, false);
                if (closeClip != -1) PlayTargetSound(SWING_TYPE_CLOSE);
                state = STATE_CLOSING;
            }
            break;
        }
        case STATE_CLOSING:
            if (now - stateTime > 0.5f) Reset(delayParam, durationParam);
            break;
        case STATE_HIT_WAITING_FOR_IDLE:
            // Measured from the opening, so a hit never shortens the round.
            if (now - stateTime > durationParam + 0.5f) {
                DestroyUIScoreObject();
                Reset(delayParam, durationParam);
            }
            break;
        default:
            break;
    }
}

bool TargetScript::TargetHit(int& kindOut, int& pointsOut) {
    // One opening pays at most once, since a hit leaves STATE_OPEN. A refused call does not touch
    // the outputs.
    if (state != STATE_OPEN) return false;
    kindOut = kind;
    if (kind == TARGET_TYPE_X) {
        // With lake 0 as the highest unlocked, an X takes 100, twice its 50 points.
        pointsOut = -(points * xPenaltyMultiplier);
        if (gameManager) gameManager->PlaySound(false, AUDIO_CLIP_BONUS_TARGET_BAD);
    } else {
        pointsOut = points;
        PlaySoundDelay(false, AUDIO_CLIP_BONUS_EXPLODE_00, world().random().Range(0.1f, 0.25f));
    }
    PlaySwingAnimation(SWING_TYPE_CLOSE, true);
    glm::vec3 facePosition = transform().position();
    if (faceObject) facePosition = faceObject->transform().position();
    ShowFace(false);
    // Removes an earlier score pop-up before its handle is overwritten below, or this target could
    // no longer destroy it.
    DestroyUIScoreObject();
    if (popup) scorePopup = popup->ShowTargetScore(facePosition, kindOut, pointsOut);
    state = STATE_HIT_WAITING_FOR_IDLE;
    return true;
}

void TargetScript::DestroyUIScoreObject() {
    if (scorePopup) world().Destroy(scorePopup);
    scorePopup = {};
}

void TargetScript::PlayTargetSound(int swingType) {
    // The random wait spreads out the sounds of targets that swing at the same moment.
    const float delay = world().random().Range(0.0f, 0.3f);
    if (swingType == SWING_TYPE_OPEN) {
        PlaySoundDelay(false, openClip, delay);
    } else if (swingType == SWING_TYPE_CLOSE) {
        PlaySoundDelay(false, closeClip, delay);
    }
}

void TargetScript::PlaySoundDelay(bool usePitchAdjust, int clip, float delay) {
    delayedSounds_.push_back({Now() + delay, usePitchAdjust, clip});
}

void TargetScript::PlayDueSounds() {
    const float now = Now();
    // Due sounds leave the queue before the first is played, so a sound queued during playback
    // cannot disturb the walk.
    std::vector<DelayedSound> due;
    std::erase_if(delayedSounds_, [&](const DelayedSound& sound) {
        if (sound.due > now) return false;
        due.push_back(sound);
        return true;
    });
    for (const DelayedSound& sound : due) {
        if (gameManager)
            gameManager->PlaySound(sound.usePitchAdjust, static_cast<AUDIO_CLIP>(sound.clip));
    }
}

void TargetScript::PlaySwingAnimation(int swingType, bool atEnd) {
    // SwingStateName would read an unknown type as close and an unknown side as right, so both are
    // checked before it is called.
    if (swingType != SWING_TYPE_OPEN && swingType != SWING_TYPE_CLOSE) return;
    if (swingSide != SWING_LEFT && swingSide != SWING_RIGHT) {
        GameManagerScript::DebugLog(engine::HiddenString("target swing side unknown: ").Reveal() +
                                    gameObject().name());
        return;
    }
    const std::string name = SwingStateName(swingType, swingSide);
    if (animator && animator->HasState(name)) animator->Play(name, atEnd ? 1.0f : 0.0f);
}

void TargetScript::ShowKindPieces() {
    const std::string tag = KindTag(kind);
    for (const auto* pieces : {&piecesA, &piecesB}) {
        for (const engine::Handle<engine::Renderer>& piece : *pieces) {
            if (!piece) continue;
            engine::SceneObject& object = piece->gameObject();
            object.SetActive(false);
            if (!tag.empty() && object.tag() == tag) object.SetActive(true);
        }
    }
}
