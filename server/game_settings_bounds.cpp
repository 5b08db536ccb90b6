// The game settings' bounds, one row per bounded value.
#include "server/game_settings_bounds.h"

#include <algorithm>
#include <cstdint>
#include <variant>

#include "fishing/experience_table.h"

namespace {

using R = GameSettingsReply;
using Member = std::variant<std::int32_t R::*, std::int64_t R::*>;

struct Bound {
    Member member;
    std::int64_t low;
    std::int64_t high;
};

// A reward or a price: far below where a balance of 32 bits could overflow with it.
constexpr std::int64_t kMostAmount = 1'000'000;
constexpr std::int64_t kYearSeconds = 365LL * 24 * 3600;
constexpr std::int64_t kWeekSeconds = 7LL * 24 * 3600;
constexpr std::int64_t kMostLevel = kHighestLevelIndex + 1;

const Bound kBounds[] = {
    // 0 is the server's "no tournaments": the live tournament reads 0 and nothing counts down
    // (both guard their division), where a length of 1 s would end a tournament every second.
    {&R::contestLengthSeconds, 0, kYearSeconds},
    // Lengths the game divides by or counts down: at least a second.
    {&R::castRefillSeconds, 1, kWeekSeconds},
    {&R::giftWaitSeconds, 0, kYearSeconds},
    {&R::talentFinishMinutesPerGem, 1, kMostAmount},
    {&R::randomEventOneIn, 1, kMostAmount},
    {&R::chosenFrenzyMinutesBetweenFrenzies, 0, kYearSeconds / 60},
    {&R::talentNotificationMinHours, 0, kYearSeconds / 3600},
    // Amounts paid or charged.
    {&R::castsPerAd, 0, kMostAmount},
    {&R::castsPerAdFromLevel11, 0, kMostAmount},
    {&R::coinsPerExchangeUnit, 0, kMostAmount},
    {&R::giftGems, 0, kMostAmount},
    {&R::catchRewardFactorA, 0, kMostAmount},
    {&R::catchRewardFactorB, 0, kMostAmount},
    {&R::orbsPerLevel, 0, kMostAmount},
    {&R::orbsPerAd, 0, kMostAmount},
    {&R::upgradesValue, 0, kMostAmount},
    {&R::orbsPerFifteenCasts, 0, kMostAmount},
    {&R::battleEntryOrbs, 0, kMostAmount},
    {&R::adsPerSession, 0, kMostAmount},
    {&R::gearPriceLevel1, 0, kMostAmount},
    {&R::gearPriceLevel2, 0, kMostAmount},
    {&R::gearPriceLevel3, 0, kMostAmount},
    {&R::gearPriceLevel4, 0, kMostAmount},
    {&R::gearPriceLevel5, 0, kMostAmount},
    {&R::skeeterOrbsPerRound, 0, kMostAmount},
    {&R::coinsToOrbsPrice, 0, kMostAmount},
    {&R::chosenFrenzyBaseGemsToStart, 0, kMostAmount},
    // Chances in percent.
    {&R::rewardedAdSplitPercent, 0, 100},
    {&R::tutorialTestPercent, 0, 100},
    {&R::gemChance, 0, 100},
    {&R::epicChancePercent, 0, 100},
    {&R::bobberBassChanceLevel0, 0, 100},
    {&R::bobberBassChanceLevel40, 0, 100},
    // Scales in percent of the game's own timing and strength.
    {&R::fightScaleAPercent, 1, 1000},
    {&R::fightScaleBPercent, 1, 1000},
    {&R::fightScaleCPercent, 1, 1000},
    {&R::hookSetTimePercent, 1, 1000},
    {&R::hookSetWindowPercent, 1, 1000},
    // Bits and switches.
    {&R::notificationFlags, 0, 15},
    {&R::adServiceStartFlags, 0, 3},
    {&R::leaderboardsSwitchFlag, 0, 1},
    // Levels compared with the player's; -1 stands for none where the game knows one.
    {&R::battleTutorialLevel, -1, kMostLevel},
    {&R::ratePromptMinLevel, -1, kMostLevel},
    {&R::upgradesHintLevel, -1, kMostLevel},
    {&R::levelUpFlagLevel, -1, kMostLevel},
    {&R::coinsToOrbsLevel, -1, kMostLevel},
    {&R::epicFishMinLevel, -1, kMostLevel},
};

}  // namespace

void BoundGameSettings(GameSettingsReply& settings) {
    for (const Bound& bound : kBounds) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(settings.*member)>;
                settings.*member = static_cast<T>(
                    std::clamp<std::int64_t>(settings.*member, bound.low, bound.high));
            },
            bound.member);
    }
    // A scale of hundredths: below 0 would turn a talent's time around.
    settings.talentUpgradeScale = std::clamp(settings.talentUpgradeScale, 0.0f, 100.0f);
}
