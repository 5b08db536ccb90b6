// The two-tap hook-set meter: per-fish tuning, the zones, the bar's speed and the judging of taps.
#pragma once

#include "engine/random.h"
#include "fishing/fishing_difficulty.h"

// What the lure upgrade adds: wider zones and bars (up), a slower bar (down) and a shorter fight
// (time). Levels past the table fall back to the first level's values; level 0 or below adds
// nothing.
struct LureFactors {
    float up = 1.0f;
    float down = 0.0f;
    float time = 0.0f;
};
LureFactors LureFactorsFor(int lureLevel);

// A row's value for this fish: `small` for the lightest, `large` for the heaviest.
inline float BlendBySize(float small, float large, float sizeFraction) {
    return (1.0f - sizeFraction) * small + sizeFraction * large;
}

// Multipliers of one fish, shared by the hook set and the fight.
struct HookSetTuning {
    float hookZoneScale = 1.0f;
    float hookBarSpeedScale = 1.0f;
    float hookBarAccelTime = 0.5f;
    float fightBarScale = 1.0f;
    float fightSpeedScale = 1.0f;
    float fightTimeScale = 1.0f;
};

struct HookSetTuningInputs {
    int level = 0;
    bool easierOverTime = false;
    int lureLevel = 0;
    // Talent values, in percent (0 while not learned).
    int hooksetSpecialist = 0;
    int masterAngler = 0;
    int expertReeler = 0;
    int lightningReflexes = 0;
    // Where the fish lies in its lake's weights.
    float sizeFraction = 0.0f;
    // Game settings, whole percentages.
    int zonePercent = 100;
    int barSpeedPercent = 100;
};

// Draws the acceleration time from [0.3, 0.75].
HookSetTuning ComputeHookSetTuning(const HookSetTuningInputs& inputs, const FishingDifficulty& row,
                                   engine::Random& random);

// One zone of the meter, in bar widths.
struct HookZone {
    float left = 0.0f;
    float right = 0.0f;
    float perfect = 0.0f;
};

struct HookSetLayout {
    float firstWidth = 0.0f;
    HookZone first;
    HookZone second;
};

// Width of the first zone for this fish; the zone percent is applied here and in the tuning.
float FirstZoneWidth(float hookZoneScale, const FishingDifficulty& row, float sizeFraction,
                     int zonePercent);

// The first zone ends at firstRight; the second, 70 % as wide, starts at secondLeft. Each perfect
// marker is drawn from the middle 80 % of its zone.
HookSetLayout LayoutHookZones(float firstWidth, float firstRight, float secondLeft,
                              engine::Random& random);

enum class HookTap { Miss, Hit, Perfect };

// A tap at barWidth: inside the zone when strictly within its edges widened by 1; perfect when
// also strictly within perfectHalfWidth of the marker and perfects are allowed.
HookTap JudgeHookTap(float barWidth, const HookZone& zone, float perfectHalfWidth,
                     bool perfectsAllowed);

// Bar speed, units per second, `elapsed` seconds into a stage: from a quarter of full speed up to
// full speed over accelTime; halved in the second stage for a beginner's slow-down.
float HookBarSpeed(float elapsed, float accelTime, float fullSpeed, bool beginnerSlowDown);

// The longest frame the meters move for: a stall never jumps the bar past a zone.
inline constexpr float kMeterMaxStep = 1.0f / 30.0f;

// The Perfect Angler orb: a talent value v wins against a draw r from [0, 100) when v + 1 >= r.
bool TalentRollWins(int talentValue, int roll);
