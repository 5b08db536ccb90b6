// Taking the server's copy of the player at login.
#include <algorithm>

#include "profile/player_profile.h"
#include "profile/server_player_copy.h"

namespace {

// A count or level that indexes something: never below 0.
int32_t NotBelowZero(int32_t value) {
    return std::max(value, int32_t{0});
}

int32_t GearLevel(int32_t value, int kind) {
    return std::clamp(value, int32_t{0},
                      PlayerProfile::kGearLevelCounts[static_cast<std::size_t>(kind)]);
}

}  // namespace

void PlayerProfile::ApplyLoginReply(const ServerPlayerCopy& reply) {
    for (std::size_t i = 0; i < talentLevels.size(); ++i) {
        talentLevels[i] = NotBelowZero(reply.talentLevels[i]);
    }
    highestDailyOunces = reply.highestDailyOunces;

    // The level's top bound is the experience table's, applied by the game manager.
    curLevel = NotBelowZero(reply.curLevel);
    experienceThisLevel = NotBelowZero(reply.experienceThisLevel);
    totalExperience = NotBelowZero(reply.totalExperience);
    todaysOunces = NotBelowZero(reply.todaysOunces);

    // After the talents: the casts' maximum depends on the first one.
    SetCastsRemaining(reply.castsRemaining);
    // Balances are 0 up to the 32-bit top; the reader has already refused anything wider.
    coins = NotBelowZero(reply.coins);
    SetOrbs(reply.orbs);

    currentTalentUpgradeStartTime = reply.currentTalentUpgradeStartTime;
    currentContestID = reply.currentContestID;
    heartsLostStartTime = reply.heartsLostStartTime;

    // Every request carries the id: a reply without one keeps the id we have.
    if (!reply.userID.empty()) userID = reply.userID;
    nickname = reply.nickname;
    friendCode = reply.friendCode;
    bracketID = reply.bracketID;
    rankTitle = reply.rankTitle;

    todaysBassCount = NotBelowZero(reply.todaysBassCount);
    UnpackBiggestFish(reply.biggestFishPacked);

    totalBassCount = reply.totalBassCount;
    totalOunces = reply.totalOunces;
    highestDailyBassCount = reply.highestDailyBassCount;

    // A lake outside the catalog reads as the first lake, which every player has.
    const int32_t lake = reply.lake >= 0 && reply.lake < kLakeCount ? reply.lake : 0;
    currentLake = lake;
    shownLake = lake;

    const bool upgradeIsTalent =
        reply.currentTalentUpgrade >= 0 && reply.currentTalentUpgrade < MAX_NUM_TALENT_TYPES;
    currentTalentUpgrade = upgradeIsTalent ? reply.currentTalentUpgrade : TALENT_TYPE_NONE;
    const std::size_t contests = std::min(reply.previousContests.size(), kMaxPreviousContests);
    previousContests.assign(reply.previousContests.begin(),
                            reply.previousContests.begin() + static_cast<std::ptrdiff_t>(contests));

    welcomeTutorialShown = reply.welcomeTutorialShown;
    enterNicknameShown = reply.enterNicknameShown;
    talentTutorialShown = reply.talentTutorialShown;
    dailyContestShown = reply.dailyContestShown;
    achievementsTutorialShown = reply.achievementsTutorialShown;
    lakesTutorialShown = reply.lakesTutorialShown;
    buyGemsTutorialShown = reply.buyGemsTutorialShown;

    UnlockLakesFromMask(reply.lakesUnlockedMask);
    if (welcomeTutorialShown) tutorialDone.fill(true);

    // The achievement tracker checks the top of its own table.
    achievementID = NotBelowZero(reply.achievementID);
    achievementValue = reply.achievementValue;
    lureLevel = GearLevel(reply.lureLevel, 0);
    attractantLevel = GearLevel(reply.attractantLevel, 1);
    sonarLevel = GearLevel(reply.sonarLevel, 2);
    adWatchedGemsTime = reply.adWatchedGemsTime;

    loginOption = reply.loginOption;
    catchemRewardsLevel = NotBelowZero(reply.catchemRewardsLevel);
    nextGiftAvailableTic = reply.nextGiftAvailableTic;
    battleOunces = reply.battleOunces;
    battleJoined = reply.battleJoined;
    fishFrenzyStartTime = reply.fishFrenzyStartTime;
    infiniteHearts = reply.infiniteHearts;
}
