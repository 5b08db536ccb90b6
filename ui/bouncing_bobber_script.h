// One bobber of the nibbling-bobbers round. It bobs on the water, waits a random time, then
// nibbles for a few seconds; a tap during the nibble lifts it with a fish on the line and pays
// that fish's prize into the profile at once, a tap at any other time lifts it empty, and a
// nibble left alone takes the bobber out of the round. Each bobber keeps its own totals.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

class GameManagerScript;
class PopupBobbingBobberBonusScript;

class BouncingBobberScript : public engine::Component {
  public:
    enum BobberState : int {
        STATE_IDLE_INIT = 0,
        STATE_IDLE_RUN = 1,
        STATE_NIBBLE_INIT = 2,
        STATE_NIBBLE_RUN = 3,
        STATE_NIBBLE_CLEANUP = 4,
        STATE_LIFTING_UP_INIT = 5,
        STATE_LIFTING_UP_RUN = 6,
        STATE_LIFTING_UP_CLEANUP = 7,
        STATE_SHOW_FISH_SCORE_INIT = 8,
        STATE_SHOW_FISH_SCORE_RUN = 9,
        STATE_SHOW_FISH_SCORE_CLEANUP = 10,
        STATE_SHOW_RESULT_INIT = 11,
        STATE_SHOW_RESULT_RUN = 12,
        STATE_SHOW_RESULT_CLEANUP = 13,
        MAX_NUM_BOBBER_STATES = 14,
    };
    enum FishType : int {
        FISH_TYPE_CRAPPIE = 0,
        FISH_TYPE_CATFISH = 1,
        FISH_TYPE_BASS = 2,
        MAX_NUM_FISH_TYPES = 3,
    };
    enum PrizeType : int { PRIZE_TYPE_COINS = 0, PRIZE_TYPE_GEMS = 1, MAX_NUM_PRIZE_TYPES = 2 };

    struct BobberCatch {
        int fishType = FISH_TYPE_CRAPPIE;
        int prizeType = PRIZE_TYPE_COINS;
        std::int32_t amount = 0;
    };

    static constexpr float kNever = std::numeric_limits<float>::max();
    static constexpr const char* kNibbleState = "Nibble";
    static constexpr const char* kLiftUpState = "LiftUp";
    // A lift whose animation never reports its end is taken as ended after this long.
    static constexpr float kLiftTimeoutSeconds = 3.0f;

    // The catch table at the highest unlocked lake: crappie and catfish pay coins that grow with
    // the lake up to the fourth, a bass one orb.
    static std::array<BobberCatch, MAX_NUM_FISH_TYPES> CatchTableFor(int highestUnlockedLake);
    // The fish for a draw `r` of 0 to 100.
    static int FishForDraw(int r, int bassChancePercent, int catfishChancePercent);
    // The bass chance at level index `levelIndex`: from `atLevel0` down (or up) to `atLevel40`.
    static int BassChanceFor(int levelIndex, int atLevel0, int atLevel40);
    // The nibble's length range in seconds at the highest unlocked lake.
    static std::array<float, 2> NibbleSecondsFor(int highestUnlockedLake);

    BouncingBobberScript();

    void Start() override;
    void Update() override;

    // Play begins: the first nibble comes 1 to 4 s from now.
    void Activate();
    // A tap on the bobber: it lifts, unless it is lifting already or showing its catch.
    void BobberPressed();
    // Play is over: stop now if idle or nibbling, else once the current lift is done.
    void DeactivateWhenPossible();
    void GetCoinAndGemTotals(int& coins, int& orbs) const;
    void LiftUpAnimationComplete();
    void RestartNibbleAnimation();

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> bobberModel;
    engine::Handle<engine::SceneObject> catchDisplay;
    std::vector<engine::Handle<engine::SceneObject>> fishModels;
    engine::Handle<engine::SceneObject> missDisplay;
    std::vector<engine::Handle<engine::SceneObject>> catchExtras;
    engine::Handle<engine::Animation> nibbleAnimationA;
    engine::Handle<engine::Animation> nibbleAnimationB;
    engine::Handle<engine::Animation> liftUpAnimation;
    glm::vec3 placementJitter{0.0f};
    float bobSpeed = 1.0f;
    float bobHeight = 0.7f;
    float tiltAngle = 0.7f;
    float minIdleSeconds = 2.0f;
    float maxIdleSeconds = 8.0f;

    // ===== Working values =====
    int state = STATE_IDLE_INIT;
    engine::Handle<GameManagerScript> gameManager;
    engine::Handle<PopupBobbingBobberBonusScript> popup;
    glm::vec3 homePosition{0.0f};
    glm::vec3 modelRestPosition{0.0f};
    glm::vec3 modelRestAngles{0.0f};
    float bobPhase = 0.0f;
    float nibbleTime = kNever;
    float nibbleSeconds = 0.0f;
    float liftTime = kNever;
    float liftStartTime = 0.0f;
    bool nibbling = false;
    bool caught = false;
    bool deactivatePending = false;
    bool stillActive = true;
    int fishType = FISH_TYPE_CRAPPIE;
    std::array<BobberCatch, MAX_NUM_FISH_TYPES> catchTable{};
    int bassChancePercent = 12;
    int catfishChancePercent = 30;
    int coinsWon = 0;
    int orbsWon = 0;
    engine::Handle<engine::SceneObject> scorePopup;

  private:
    float Now() const;
    int HighestLake() const;
    void Reset();
    void BobStep();
    void ResetModelPose();
    void StopNibbleAnimations();
    void HideAllFish();
    void Disappear();
    void PayCatch();
};
