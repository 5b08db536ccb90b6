/*
 * Works out the numbers behind the hook-set meter and the fight, keeping no state of its own.
 * ComputeHookSetTuning turns level, talents, lure and fish size into multipliers. FirstZoneWidth
 * takes its zone scale, LayoutHookZones turns the width into two zones, and JudgeHookTap tests a
 * tap against one of them. Random values come from the caller's generator, so the order of calls
 * affects the draws.
 */
#include "fishing/hook_set_meter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The three tables run in step, with entry 0 for lure level 2 and entry 7 for level 9.
constexpr std::array<float, 8> kUp{1.06f, 1.1f, 1.13f, 1.15f, 1.2f, 1.22f, 1.24f, 1.26f};
constexpr std::array<float, 8> kDown{0.06f, 0.1f, 0.13f, 0.15f, 0.2f, 0.22f, 0.24f, 0.26f};
constexpr std::array<float, 8> kTime{0.06f, 0.1f, 0.15f, 0.25f, 0.3f, 0.32f, 0.34f, 0.36f};

// A talent of 25 gives 1.25; zero or less changes nothing.
float Bonus(int value) {
    return value > 0 ? 1.0f + static_cast<float>(value) / 100.0f : 1.0f;
}

// A talent of 20 gives 0.8.
float Cut(int value) {
    return value > 0 ? 1.0f - static_cast<float>(value) / 100.0f : 1.0f;
}

}  // namespace

LureFactors LureFactorsFor(int lureLevel) {
    if (lureLevel <= 0) return {};
    // A level from a save newer than this table reads as the first upgrade, never past the end.
    if (lureLevel == 1 || lureLevel > 9) return {1.03f, 0.03f, 0.03f};
    // Level 5 reads entry 3: 1.15, 0.15 and 0.25.
    const auto index = static_cast<std::size_t>(lureLevel - 2);
    return {kUp[index], kDown[index], kTime[index]};
}

HookSetTuning ComputeHookSetTuning(const HookSetTuningInputs& in, const FishingDifficulty& row,
                                   engine::Random& random) {
    // Grows evenly up to level 60 and then stays at 1; level 30 gives 0.5.
    const float ease =
        in.easierOverTime ? std::min(static_cast<float>(in.level) / 60.0f, 1.0f) : 0.0f;
    const LureFactors lure = LureFactorsFor(in.lureLevel);
    HookSetTuning tuning;
    tuning.hookZoneScale = (1.0f + 0.4f * ease) * Bonus(in.hooksetSpecialist) * lure.up *
                           static_cast<float>(in.zonePercent) / 100.0f;
    tuning.hookBarSpeedScale =
        (1.0f - 0.15f * ease) * Cut(in.lightningReflexes) *
        BlendBySize(row.hookBarSpeedSmall, row.hookBarSpeedLarge, in.sizeFraction) *
        (1.0f - lure.down) * static_cast<float>(in.barSpeedPercent) / 100.0f;
    tuning.hookBarAccelTime = random.Range(0.3f, 0.75f);
    tuning.fightBarScale = (1.0f + 0.2f * ease) * Bonus(in.masterAngler) * lure.up;
    tuning.fightSpeedScale = (1.0f - 0.1f * ease) * Cut(in.lightningReflexes) * (1.0f - lure.down);
    tuning.fightTimeScale = Cut(in.expertReeler) * (1.0f - lure.time);
    return tuning;
}

float FirstZoneWidth(float hookZoneScale, const FishingDifficulty& row, float sizeFraction,
                     int zonePercent) {
    // With a zonePercent of 50 passed both here and to the tuning, the zone shrinks to a quarter.
    return hookZoneScale *
           BlendBySize(static_cast<float>(row.hookZoneSmall), static_cast<float>(row.hookZoneLarge),
                       sizeFraction) *
           static_cast<float>(zonePercent) / 100.0f;
}

HookSetLayout LayoutHookZones(float firstWidth, float firstRight, float secondLeft,
                              engine::Random& random) {
    HookSetLayout layout;
    layout.firstWidth = firstWidth;
    layout.first.right = firstRight;
    layout.first.left = firstRight - firstWidth;
    // The marker lies a whole number of units left of the right edge: width 100 and a draw of 0.25
    // put it 25 units in.
    layout.first.perfect = firstRight - std::trunc(firstWidth * random.Range(0.1f, 0.9f));
    layout.second.left = secondLeft;
    layout.second.right = secondLeft + std::trunc(firstWidth) * 0.7f;
    layout.second.perfect = secondLeft + std::trunc(firstWidth * 0.7f * random.Range(0.1f, 0.9f));
    return layout;
}

HookTap JudgeHookTap(float barWidth, const HookZone& zone, float perfectHalfWidth,
                     bool perfectsAllowed) {
    // For a zone from 40 to 60, 39.5 counts as inside and 39 does not.
    if (!(barWidth > zone.left - 1.0f && barWidth < zone.right + 1.0f)) return HookTap::Miss;
    if (perfectsAllowed && std::fabs(barWidth - zone.perfect) < perfectHalfWidth) {
        return HookTap::Perfect;
    }
    return HookTap::Hit;
}

float HookBarSpeed(float elapsed, float accelTime, float fullSpeed, bool beginnerSlowDown) {
    // An accelTime of zero skips the ramp and avoids the division.
    const float t = accelTime > 0.0f ? elapsed / accelTime : 2.0f;
    // At full speed 400, halfway through the ramp gives 100 + 0.5 * 300 = 250.
    if (t <= 1.0f) return fullSpeed * 0.25f + std::max(t, 0.0f) * (fullSpeed - fullSpeed * 0.25f);
    return beginnerSlowDown ? fullSpeed * 0.5f : fullSpeed;
}

bool TalentRollWins(int talentValue, int roll) {
    // A talent of 5 wins on rolls 0 to 6. The first test keeps an unlearned talent from winning on
    // 0 or 1.
    return talentValue > 0 && talentValue + 1 >= roll;
}
