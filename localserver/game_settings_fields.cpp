// The local server's game settings, by reply position.
#include "localserver/game_settings_fields.h"

#include <string_view>
#include <variant>

#include "localserver/contest_calendar.h"
#include "server/protocol/reply_layouts.h"

namespace localserver {
namespace {

namespace gs = protocol::game_settings;

struct Setting {
    int position;
    std::variant<long long, std::string_view> value;
};

// Values the game names a default for keep it; the others are chosen for play on one machine
// with the requests this server answers. Battles open at the second level; the full battle
// page offers quick, tournament and friend battles, and the free first one is a quick battle.
constexpr Setting kSettings[] = {
    {gs::kStatusCode, 0},
    {gs::kContestLengthSeconds, kDefaultContestLengthSeconds},
    {gs::kCastRefillSeconds, 300},
    {gs::kCastsPerAd, 3},
    {gs::kCoinsPerExchangeUnit, 500},
    {gs::kTalentFinishMinutesPerGem, 60},
    {gs::kGiftGems, 10},
    {gs::kCatchRewardFactorA, 10},
    {gs::kCatchRewardFactorB, 4},
    {gs::kOrbsPerLevel, 2},
    {gs::kNotificationFlags, 15},
    {gs::kServerMessageTitle, " "},
    {gs::kServerMessageText, " "},
    {gs::kRewardedAdSplitPercent, 50},
    {gs::kOrbsPerAd, 2},
    {gs::kUpgradesValue, 600},
    {gs::kFightScaleAPercent, 100},
    {gs::kFightScaleBPercent, 100},
    {gs::kFightScaleCPercent, 100},
    {gs::kOrbsPerFifteenCasts, 15},
    {gs::kBattleTutorialLevel, 1},
    {gs::kBattleEntryOrbs, 3},
    {gs::kAdsPerSession, 5},
    {gs::kDailyGiftType, 0},  // coins
    {gs::kGiftWaitSeconds, 172800},
    {gs::kGearPriceLevel1, 5},
    {gs::kGearPriceLevel2, 15},
    {gs::kGearPriceLevel3, 25},
    {gs::kGearPriceLevel4, 50},
    {gs::kGearPriceLevel5, 150},
    {gs::kCastsPerAdFromLevel11, 2},
    {gs::kSkeeterOrbsPerRound, 7},
    {gs::kBobberBassChanceLevel0, 12},
    {gs::kBobberBassChanceLevel40, 7},
    {gs::kGemChance, 10},
    {gs::kXThreshold, 80},
    {gs::kCoinsToOrbsPrice, 1000},
    {gs::kRatePromptMinLevel, 5},
    {gs::kSetting38, 10},
    {gs::kServerMessageAction, 0},
    {gs::kUpgradesHintLevel, 3},
    {gs::kRandomEventOneIn, 10},
    {gs::kAdServiceStartFlags, 3},
    {gs::kTutorialTestPercent, 50},
    {gs::kEarlyLevelFlag, 1},
    {gs::kDailyGiftAmount, 500},
    {gs::kEpicChancePercent, 10},
    {gs::kFirstBattleType, 1},
    {gs::kFullBattleType, 2},
    {gs::kLevelUpFlagLevel, 2},
    {gs::kCoinsToOrbsLevel, 5},
    {gs::kTalentUpgradeScale, 50},
    {gs::kEpicFishMinLevel, 3},
    {gs::kTalentNotificationMinHours, 1},
    {gs::kChosenFrenzyAvailable, 1},
    {gs::kChosenFrenzyMinutesBetweenFrenzies, 60},
    {gs::kChosenFrenzyBaseGemsToStart, 5},
    {gs::kHookSetTimePercent, 100},
    {gs::kHookSetWindowPercent, 100},
    {gs::kLeaderboardsSwitchFlag, 1},
};
static_assert(std::size(kSettings) == gs::kFieldCount);

std::vector<std::string> Build() {
    std::vector<std::string> fields(gs::kFieldCount);
    for (const auto& setting : kSettings) {
        auto& field = fields.at(setting.position);
        if (const auto* number = std::get_if<long long>(&setting.value)) {
            field = std::to_string(*number);
        } else {
            field = std::get<std::string_view>(setting.value);
        }
    }
    return fields;
}

}  // namespace

const std::vector<std::string>& GameSettingsFields() {
    static const std::vector<std::string> fields = Build();
    return fields;
}

std::vector<std::string> GameSettingsFields(std::int64_t contestLengthSeconds) {
    std::vector<std::string> fields = GameSettingsFields();
    fields.at(gs::kContestLengthSeconds) = std::to_string(contestLengthSeconds);
    return fields;
}

}  // namespace localserver
