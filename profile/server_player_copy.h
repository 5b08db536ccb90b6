// The server's copy of the player: the values the login reply carries for the profile.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "profile/talent_definition.h"

// Plain data as the server sent it, unchecked; PlayerProfile::ApplyLoginReply bounds what it
// takes. The login reply record of the server component derives from it.
struct ServerPlayerCopy {
    std::string userID;
    std::string nickname;
    std::string friendCode;
    std::int32_t bracketID = 0;
    std::string rankTitle;
    std::array<std::int32_t, MAX_NUM_TALENT_TYPES> talentLevels{};
    std::int32_t curLevel = 0;
    std::int32_t experienceThisLevel = 0;
    std::int32_t totalExperience = 0;
    std::int32_t todaysBassCount = 0;
    std::int32_t todaysOunces = 0;
    std::uint64_t biggestFishPacked = 0;
    std::int64_t castsRemaining = 0;
    std::int32_t coins = 0;
    std::int32_t orbs = 0;
    std::int64_t fishFrenzyStartTime = 0;
    std::int32_t lake = 0;
    std::int64_t heartsLostStartTime = 0;
    std::int32_t currentTalentUpgrade = 0;
    std::int64_t currentTalentUpgradeStartTime = 0;
    std::int64_t currentContestID = 0;
    std::vector<std::int64_t> previousContests;
    bool welcomeTutorialShown = false;
    bool enterNicknameShown = false;
    bool talentTutorialShown = false;
    bool dailyContestShown = false;
    bool achievementsTutorialShown = false;
    bool lakesTutorialShown = false;
    bool buyGemsTutorialShown = false;
    std::int32_t lakesUnlockedMask = 0;
    std::int32_t totalBassCount = 0;
    std::int32_t totalOunces = 0;
    std::int32_t highestDailyBassCount = 0;
    std::int32_t highestDailyOunces = 0;
    std::int32_t achievementID = 0;
    std::int32_t achievementValue = 0;
    std::int32_t lureLevel = 0;
    std::int32_t attractantLevel = 0;
    std::int32_t sonarLevel = 0;
    std::int64_t adWatchedGemsTime = 0;
    std::int32_t loginOption = 0;
    std::int32_t catchemRewardsLevel = 0;
    std::int64_t nextGiftAvailableTic = 0;
    std::int32_t battleOunces = 0;
    std::int32_t battleJoined = 0;
    bool infiniteHearts = false;
};
