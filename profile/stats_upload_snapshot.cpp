// Taking the statistics upload's values.
#include "profile/stats_upload_snapshot.h"

#include <algorithm>

// Copies the profile's progress and the request's context into one self-contained value, so play
// that goes on after the request starts does not alter what that request sends. Most values are
// taken as they stand, while the packed fish, casts, orbs and lake mask come from the profile's
// methods. A value added to the upload needs both a field in the snapshot and a line here, or it
// goes out as the field's default.
StatsUploadSnapshot TakeStatsUploadSnapshot(const PlayerProfile& p,
                                            const StatsUploadContext& context) {
    StatsUploadSnapshot s;
    s.userID = p.userID;
    s.updateContestData = context.updateContestData;
    s.updateBracket = context.updateBracket;
    s.updateGift = context.updateGift;
    s.bracketID = p.bracketID;
    s.curLevel = p.curLevel;
    s.experienceThisLevel = p.experienceThisLevel;
    s.totalExperience = p.totalExperience;
    s.todaysBassCount = p.todaysBassCount;
    s.todaysOunces = p.todaysOunces;
    s.biggestFishPacked = p.PackedBiggestFish();
    s.castsRemaining = p.GetCastsRemaining();
    s.coins = p.coins;
    s.orbs = p.GetOrbs();
    s.fishFrenzyStartTime = p.fishFrenzyStartTime;
    s.currentLake = p.currentLake;
    s.heartsLostStartTime = p.heartsLostStartTime;
    s.currentTalentUpgrade = p.currentTalentUpgrade;
    s.currentTalentUpgradeLevel = p.currentTalentUpgradeLevel;
    s.currentTalentUpgradeStartTime = p.currentTalentUpgradeStartTime;
    s.currentContestID = p.currentContestID;
    // The flags have no names in the array, so position alone tells them apart: index 0 is the
    // welcome tutorial and index 6 is buy-gems.
    s.tutorialFlags = {p.welcomeTutorialShown, p.enterNicknameShown,        p.talentTutorialShown,
                       p.dailyContestShown,    p.achievementsTutorialShown, p.lakesTutorialShown,
                       p.buyGemsTutorialShown};
    s.lakesUnlocked = p.LakesUnlockedMask();
    s.thisFishWeight = context.thisFishWeight;
    s.catchemRewardsLevel = p.catchemRewardsLevel;
    s.heartsAdWatched = context.heartsAdWatched;
    s.achievementID = p.achievementID;
    s.achievementValue = p.achievementValue;
    s.talentLevels = p.talentLevels;
    // The smaller size bounds the copy on both sides. Seven contests give the first five, and two
    // leave the last three entries at 0.
    const std::size_t contests = std::min(p.previousContests.size(), s.previousContests.size());
    std::copy_n(p.previousContests.begin(), contests, s.previousContests.begin());
    s.highestDailyBassCount = p.highestDailyBassCount;
    s.highestDailyOunces = p.highestDailyOunces;
    s.lureLevel = p.lureLevel;
    s.attractantLevel = p.attractantLevel;
    s.sonarLevel = p.sonarLevel;
    s.adWatchedGemsTime = p.adWatchedGemsTime;
    // A reason left in the context without its flag is not sent: missReason 3 with updateMissFish
    // false gives 0.
    s.updateMissFish = context.updateMissFish ? context.missReason : 0;
    s.infiniteHearts = p.infiniteHearts;
    s.priorBattleID = context.priorBattleID;
    s.battleID = context.battleID;
    s.updateBattleData = context.updateBattleData;
    s.nextGiftAvailableTic = p.nextGiftAvailableTic;
    s.battleOunces = p.battleOunces;
    return s;
}
