// One swinging target of the Target Time round: each round it waits, swings open showing a coin,
// gem or X face, slides up and down while open, and swings shut; a hit while open pays its face.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/animation.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/renderer.h"
#include "engine/scene_object.h"

class GameManagerScript;
class PopupTargetTimeBonusScript;

enum TARGET_TYPE : int {
    TARGET_TYPE_COIN = 0,
    TARGET_TYPE_GEM = 1,
    TARGET_TYPE_X = 2,
    MAX_NUM_TARGET_TYPES = 3,
};

// The kind a target takes for a draw `f` from 0..100 given its allowed kinds; `previous` when the
// list gives no rule (empty, or more than three entries).
int DrawTargetKind(const std::vector<int>& allowedKinds, int f, int gemChance, int xThreshold,
                   int previous);

class TargetScript : public engine::Component {
  public:
    enum MoveDirection : int { MOVE_UP = 0, MOVE_DOWN = 1 };
    enum SwingSide : int { SWING_LEFT = 0, SWING_RIGHT = 1 };
    enum SwingType : int { SWING_TYPE_OPEN = 0, SWING_TYPE_CLOSE = 1 };
    enum TargetState : int {
        STATE_WAITING_FOR_IDLE = 0,
        STATE_IDLE_INIT = 1,
        STATE_IDLE_RUN = 2,
        STATE_OPEN = 3,
        STATE_CLOSING = 4,
        STATE_HIT_WAITING_FOR_IDLE = 5,
    };
    static constexpr int xPenaltyMultiplier = 2;

    void Start() override;
    void Update() override;

    void Reset(float delay, float openSeconds);
    // True, with the face's kind and what it pays (negative for an X), only while open.
    bool TargetHit(int& kindOut, int& pointsOut);
    int GetNumberOfRounds() const { return roundCounter - 1; }
    void DestroyUIScoreObject();
    void BonusRoundCompleteStopTarget() { state = STATE_WAITING_FOR_IDLE; }
    void PlayTargetSound(int swingType);
    void PlaySoundDelay(bool usePitchAdjust, int clip, float delay);
    void PlaySwingAnimation(int swingType, bool atEnd);
    void ShowKindPieces();

    // ===== Scene values =====
    float minSpeed = 1.0f;
    float maxSpeed = 2.0f;
    float topY = 1.0f;
    float bottomY = -1.0f;
    int swingSide = SWING_LEFT;
    engine::Handle<engine::SceneObject> faceObject;
    engine::Handle<engine::SceneObject> faceExtraObject;
    engine::Handle<engine::SceneObject> piecesRootA;
    engine::Handle<engine::SceneObject> piecesRootB;
    std::vector<int> allowedKinds;
    int openClip = -1;
    int closeClip = -1;

    // ===== Working values =====
    engine::Handle<engine::Animation> animator;
    std::vector<engine::Handle<engine::Renderer>> piecesA;
    std::vector<engine::Handle<engine::Renderer>> piecesB;
    int state = STATE_WAITING_FOR_IDLE;
    int kind = TARGET_TYPE_COIN;
    int moveDirection = MOVE_UP;
    bool moving = false;
    float speed = 0.0f;
    float openDelay = 0.0f;
    float openDuration = 0.0f;
    float delayParam = 0.0f;
    float durationParam = 0.0f;
    float idleStartTime = 0.0f;
    float stateTime = 0.0f;
    int points = 0;
    int roundCounter = 0;
    int gemChance = 10;
    int xThreshold = 80;
    engine::Handle<GameManagerScript> gameManager;
    engine::Handle<PopupTargetTimeBonusScript> popup;
    engine::Handle<engine::SceneObject> scorePopup;

  private:
    struct DelayedSound {
        float due = 0.0f;
        bool usePitchAdjust = false;
        int clip = -1;
    };
    float Now() const;
    void ShowFace(bool shown);
    void SetLocalY(float y);
    void PlayDueSounds();

    std::vector<DelayedSound> delayedSounds_;
};
