// The values of one statistics upload, taken from the profile when the request starts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "profile/player_profile.h"

// What the upload sends from outside the profile: the request's own flags and the game's
// values of the moment.
struct StatsUploadContext {
    bool updateContestData = false;
    bool updateBracket = false;
    bool updateGift = false;
    bool updateMissFish = false;
    int32_t missReason = 0;  // sent instead of the missed-fish flag
    int32_t thisFishWeight = 0;
    int32_t heartsAdWatched = 0;
    int32_t priorBattleID = 0;
    int32_t battleID = 0;
    bool updateBattleData = false;
};

// In the request's signing order; the server time is not here, each attempt takes its own.
struct StatsUploadSnapshot {
    static constexpr std::size_t kContestIds = 5;

    std::string userID;
    bool updateContestData = false;
    bool updateBracket = false;
    bool updateGift = false;
    int32_t bracketID = 0;
    int32_t curLevel = 0;
    int32_t experienceThisLevel = 0;
    int32_t totalExperience = 0;
    int32_t todaysBassCount = 0;
    int32_t todaysOunces = 0;
    uint64_t biggestFishPacked = 0;
    int64_t castsRemaining = 0;
    int32_t coins = 0;
    int32_t orbs = 0;
    int64_t fishFrenzyStartTime = 0;
    int32_t currentLake = 0;
    int64_t heartsLostStartTime = 0;
    int32_t currentTalentUpgrade = 0;
    int32_t currentTalentUpgradeLevel = 0;
    int64_t currentTalentUpgradeStartTime = 0;
    int64_t currentContestID = 0;
    std::array<bool, 7> tutorialFlags{};  // welcome to buy-gems, in the profile's order
    int32_t lakesUnlocked = 0;
    int32_t thisFishWeight = 0;
    int32_t catchemRewardsLevel = 0;
    int32_t heartsAdWatched = 0;
    int32_t achievementID = 0;
    int32_t achievementValue = 0;
    std::array<int32_t, PlayerProfile::kTalentCount> talentLevels{};
    std::array<int64_t, kContestIds> previousContests{};  // the first five, 0 where none
    int32_t highestDailyBassCount = 0;
    int32_t highestDailyOunces = 0;
    int32_t lureLevel = 0;
    int32_t attractantLevel = 0;
    int32_t sonarLevel = 0;
    int64_t adWatchedGemsTime = 0;
    int32_t updateMissFish = 0;  // the miss reason when the request says so, else 0
    bool infiniteHearts = false;
    int32_t priorBattleID = 0;
    int32_t battleID = 0;
    bool updateBattleData = false;
    int64_t nextGiftAvailableTic = 0;
    int32_t battleOunces = 0;
};

StatsUploadSnapshot TakeStatsUploadSnapshot(const PlayerProfile& profile,
                                            const StatsUploadContext& context);
