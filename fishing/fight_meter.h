// The hold-and-release fight: the meter's speeds, bar and time for one fish, and its marker.
#pragma once

#include "engine/random.h"
#include "fishing/fishing_difficulty.h"
#include "fishing/hook_set_meter.h"

struct FightSetupInputs {
    float sizeFraction = 0.0f;
    // Game settings as fractions (whole percentages / 100).
    float reelPercent = 1.0f;
    float letGoPercent = 1.0f;
    float safeBarPercent = 1.0f;
    int perfectCount = 0;
    int level = 0;
    int totalBassCount = 0;
    bool epic = false;
    float epicSpeedFactor = 1.0f;
};

enum class FightOutcome { Running, Won, Lost };

// The beginner's hint under the reel: "LET GO!" while holding far right of centre, "HOLD REEL!"
// while released far left of it, else nothing.
const char* ReelHintText(bool holding, float marker, float safeBarWidth);

// One fight. Positions are the marker's x on the meter, 0 at its centre.
class FightMeter {
  public:
    // Draws the first release factor; the marker starts just right of centre.
    void Begin(const FightSetupInputs& inputs, const FishingDifficulty& row,
               const HookSetTuning& tuning, float now, engine::Random& random);

    // The finger goes down on the reel / comes up: a fresh random factor each time.
    void Press(float now, engine::Random& random);
    void Release(float now, engine::Random& random);

    // One frame: moves the marker once the start delay is over, then judges. A meter that was
    // never begun has nothing to play and counts as won, so the attempt never hangs.
    FightOutcome Step(float now, float dt);
    bool begun() const { return begun_; }
    // Where a lost fight went out: the fish pulled the marker off the left end while the reel
    // was let go too long, rather than the reel pulling it off the right end (the line snaps).
    bool LostOnSlackLine() const { return marker < 0.0f; }

    // Speeds fall as the fight goes on for players below level 5.
    float Ramp(float now) const;
    float Progress(float now) const;

    float marker = 1.5f;
    float reelBaseSpeed = 0.0f;
    float letGoBaseSpeed = 0.0f;
    float reelSpeed = 0.0f;
    float letGoSpeed = 0.0f;
    float safeBarWidth = 0.0f;
    float fightDuration = 0.0f;
    float phaseStartTime = 0.0f;
    float phaseStartDelay = 1.0f;
    bool holding = false;
    bool reelSoundPending = false;

  private:
    float RandomFactor(float maxSmall, float maxLarge, engine::Random& random) const;

    bool begun_ = false;
    FightSetupInputs inputs_;
    FishingDifficulty row_;
    HookSetTuning tuning_;
};
