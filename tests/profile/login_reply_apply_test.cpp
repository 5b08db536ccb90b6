/*
 * Checks that ApplyLoginReply copies a server reply into a PlayerProfile and bounds what it
 * copies. GoodReply builds a reply whose values are all accepted unchanged, and the first test
 * compares the profile with it field by field. The table test then spoils a fresh copy of that
 * reply in one way per case and looks only at the fields affected. The last test sets the one flag
 * GoodReply leaves alone, which drives the whole tutorialDone array.
 */
#include <gtest/gtest.h>

#include "profile/player_profile.h"
#include "profile/server_player_copy.h"

namespace {

// A value changed here must stay inside the bounds of ApplyLoginReply, or the first test fails on
// a clamp instead of a copy. The table cases also build on these numbers.
ServerPlayerCopy GoodReply() {
    ServerPlayerCopy r;
    r.userID = "server-id";
    r.nickname = "Reeler";
    r.friendCode = "F7";
    r.bracketID = 4;
    r.rankTitle = "Pro";
    // This level raises the casts maximum from 6 to 8, which is what lets the 7 casts set below
    // through unclamped.
    r.talentLevels[TALENT_TYPE_HEARTY_FISHERMAN] = 2;
    r.talentLevels[TALENT_TYPE_ALBINO_TREASURE] = 3;
    r.curLevel = 12;
    r.experienceThisLevel = 40;
    r.totalExperience = 9000;
    r.todaysBassCount = 3;
    r.todaysOunces = 70;
    // Each species takes nine bits: 511 fills the field of species 0 and 1 << 9 puts a 1 into
    // species 1, so the later species unpack as 0.
    r.biggestFishPacked = 511 + (1 << 9);
    r.castsRemaining = 7;
    r.coins = 1234;
    r.orbs = 56;
    r.fishFrenzyStartTime = 1700000100;
    r.lake = 3;
    r.heartsLostStartTime = 1700000200;
    r.currentTalentUpgrade = TALENT_TYPE_MASTER_ANGLER;
    r.currentTalentUpgradeStartTime = 1700000300;
    r.currentContestID = 19000;
    r.previousContests = {18997, 18998};
    r.dailyContestShown = true;
    r.lakesUnlockedMask = (1 << 0) | (1 << 3);
    r.totalBassCount = 500;
    r.totalOunces = 9999;
    r.highestDailyBassCount = 20;
    r.highestDailyOunces = 400;
    r.achievementID = 17;
    r.achievementValue = 5;
    r.lureLevel = 4;
    r.attractantLevel = 2;
    r.sonarLevel = 1;
    r.adWatchedGemsTime = 1700000400;
    r.loginOption = 1;
    r.catchemRewardsLevel = 2;
    r.nextGiftAvailableTic = 1700000500;
    r.battleOunces = 33;
    r.battleJoined = 1;
    r.infiniteHearts = true;
    return r;
}

TEST(ApplyLoginReply, TakesTheServersCopyOfThePlayer) {
    PlayerProfile p;
    // The reply's mask has bits 0 and 3 only, so lake 5 can still be open afterwards only if the
    // masks are merged: 1 + 8 + 32 = 41.
    p.lakeUnlocked[5] = 1;  // unlocked earlier in this run
    p.currentTalentUpgradeLevel = 2;
    p.ApplyLoginReply(GoodReply());

    EXPECT_EQ(p.userID, "server-id");
    EXPECT_EQ(p.nickname, "Reeler");
    EXPECT_EQ(p.friendCode, "F7");
    EXPECT_EQ(p.GetBracketID(), 4);
    EXPECT_EQ(p.rankTitle, "Pro");
    EXPECT_EQ(p.GetTalentLevel(TALENT_TYPE_ALBINO_TREASURE), 3);
    EXPECT_EQ(p.GetLevel(), 12);
    EXPECT_EQ(p.GetExperienceThisLevel(), 40);
    EXPECT_EQ(p.GetTotalExperience(), 9000);
    EXPECT_EQ(p.todaysBassCount, 3);
    EXPECT_EQ(p.GetTodaysOunces(), 70);
    EXPECT_EQ(p.BiggestFish(0), 511);
    EXPECT_EQ(p.BiggestFish(1), 1);
    EXPECT_EQ(p.BiggestFish(2), 0);
    EXPECT_EQ(p.GetCastsRemaining(), 7);
    EXPECT_EQ(p.GetCoins(), 1234);
    EXPECT_EQ(p.GetOrbs(), 56);
    EXPECT_EQ(p.fishFrenzyStartTime, 1700000100);
    EXPECT_EQ(p.currentLake, 3);
    // The reply carries a single lake; it sets both currentLake and shownLake, which is -1 in a
    // new profile.
    EXPECT_EQ(p.shownLake, 3);
    EXPECT_EQ(p.GetHeartsLostStartTime(), 1700000200);
    EXPECT_EQ(p.currentTalentUpgrade, TALENT_TYPE_MASTER_ANGLER);
    EXPECT_EQ(p.currentTalentUpgradeLevel, 2) << "not in the reply: kept";
    EXPECT_EQ(p.GetCurrentTalentUpgradeStartTime(), 1700000300);
    EXPECT_EQ(p.GetCurrentContestID(), 19000);
    EXPECT_EQ(p.previousContests, (std::vector<int64_t>{18997, 18998}));
    EXPECT_TRUE(p.dailyContestShown);
    // GoodReply does not set this flag, so the profile must not gain it, nor any finished help
    // step, as the loop at the end checks.
    EXPECT_FALSE(p.welcomeTutorialShown);
    EXPECT_EQ(p.LakesUnlockedMask(), (1 << 0) | (1 << 3) | (1 << 5))
        << "a clear bit never locks a lake";
    EXPECT_EQ(p.totalBassCount, 500);
    EXPECT_EQ(p.totalOunces, 9999);
    EXPECT_EQ(p.highestDailyBassCount, 20);
    EXPECT_EQ(p.highestDailyOunces, 400);
    EXPECT_EQ(p.achievementID, 17);
    EXPECT_EQ(p.achievementValue, 5);
    // Lure 4, attractant 2 and sonar 1 add up to 7, so this one sum covers the three gear fields.
    EXPECT_EQ(p.TotalGearLevels(), 7);
    EXPECT_EQ(p.adWatchedGemsTime, 1700000400);
    EXPECT_EQ(p.loginOption, 1);
    EXPECT_EQ(p.catchemRewardsLevel, 2);
    EXPECT_EQ(p.nextGiftAvailableTic, 1700000500);
    EXPECT_EQ(p.battleOunces, 33);
    EXPECT_EQ(p.battleJoined, 1);
    EXPECT_TRUE(p.infiniteHearts);
    for (bool done : p.tutorialDone) EXPECT_FALSE(done);
}

TEST(ApplyLoginReply, BoundsEveryValueThatIndexesATable) {
    // The spoil and holds members are plain function pointers, so the lambdas in the table must
    // not capture anything. The what text is printed on failure to tell which case broke.
    const struct {
        const char* what;
        void (*spoil)(ServerPlayerCopy&);
        bool (*holds)(const PlayerProfile&);
    } cases[] = {
        {"lake past the catalog", [](ServerPlayerCopy& r) { r.lake = 10; },
         [](const PlayerProfile& p) { return p.currentLake == 0 && p.shownLake == 0; }},
        {"negative lake", [](ServerPlayerCopy& r) { r.lake = -1; },
         [](const PlayerProfile& p) { return p.currentLake == 0; }},
        {"talent upgrade past the talents",
         [](ServerPlayerCopy& r) { r.currentTalentUpgrade = MAX_NUM_TALENT_TYPES; },
         [](const PlayerProfile& p) { return p.currentTalentUpgrade == TALENT_TYPE_NONE; }},
        {"talent upgrade below none", [](ServerPlayerCopy& r) { r.currentTalentUpgrade = -7; },
         [](const PlayerProfile& p) { return p.currentTalentUpgrade == TALENT_TYPE_NONE; }},
        {"negative talent level", [](ServerPlayerCopy& r) { r.talentLevels[4] = -3; },
         [](const PlayerProfile& p) { return p.talentLevels[4] == 0; }},
        {"lure level past the lures", [](ServerPlayerCopy& r) { r.lureLevel = 40; },
         [](const PlayerProfile& p) { return p.lureLevel == 9; }},
        {"attractant and sonar past their levels",
         [](ServerPlayerCopy& r) {
             // The two levels leave their ranges at opposite ends: 6 comes down to 5 and -2 comes
             // up to 0.
             r.attractantLevel = 6;
             r.sonarLevel = -2;
         },
         [](const PlayerProfile& p) { return p.attractantLevel == 5 && p.sonarLevel == 0; }},
        {"negative level", [](ServerPlayerCopy& r) { r.curLevel = -4; },
         [](const PlayerProfile& p) { return p.GetLevel() == 0; }},
        {"negative achievement", [](ServerPlayerCopy& r) { r.achievementID = -1; },
         [](const PlayerProfile& p) { return p.achievementID == 0; }},
        {"negative catch-reward level", [](ServerPlayerCopy& r) { r.catchemRewardsLevel = -9; },
         [](const PlayerProfile& p) { return p.catchemRewardsLevel == 0; }},
        {"casts above the maximum of the reply's own talent",
         [](ServerPlayerCopy& r) { r.castsRemaining = 10; },
         [](const PlayerProfile& p) { return p.GetCastsRemaining() == 8; }},
        {"negative orbs", [](ServerPlayerCopy& r) { r.orbs = -5; },
         [](const PlayerProfile& p) { return p.GetOrbs() == 0; }},
        {"negative coins", [](ServerPlayerCopy& r) { r.coins = -100; },
         [](const PlayerProfile& p) { return p.GetCoins() == 0; }},
        {"negative experience",
         [](ServerPlayerCopy& r) {
             r.experienceThisLevel = -1;
             r.totalExperience = -2;
         },
         [](const PlayerProfile& p) {
             return p.experienceThisLevel == 0 && p.totalExperience == 0;
         }},
        {"more previous contests than the list holds",
         [](ServerPlayerCopy& r) { r.previousContests = {1, 2, 3, 4, 5, 6, 7}; },
         [](const PlayerProfile& p) {
             // The first five entries are kept in the reply's order; 6 and 7 are dropped from the
             // end.
             return p.previousContests == std::vector<int64_t>{1, 2, 3, 4, 5};
         }},
        {"lake bits past the ten lakes", [](ServerPlayerCopy& r) { r.lakesUnlockedMask = -1; },
         [](const PlayerProfile& p) { return p.LakesUnlockedMask() == (1 << 10) - 1; }},
        {"no user id", [](ServerPlayerCopy& r) { r.userID.clear(); },
         [](const PlayerProfile& p) { return p.userID == "kept-id"; }},
    };
    // Each case gets its own reply and profile, so one spoiled value can't hide another. The casts
    // case relies on this: a new profile allows 6 casts and the reply's talent level 2 allows 8,
    // so a result of 8 from the 10 sent shows that the talents are applied before the casts are
    // clamped.
    for (const auto& c : cases) {
        ServerPlayerCopy reply = GoodReply();
        c.spoil(reply);
        PlayerProfile p;
        // A marker other than the default "0000" is needed for the case with an empty user id, to
        // tell an id that was kept from one that was reset.
        p.userID = "kept-id";
        p.ApplyLoginReply(reply);
        EXPECT_TRUE(c.holds(p)) << c.what;
    }
}

// The reply has no state for single help steps, so the one welcome flag has to finish them all.
TEST(ApplyLoginReply, WelcomeTutorialDoneMarksEveryHelpStepDone) {
    ServerPlayerCopy reply = GoodReply();
    reply.welcomeTutorialShown = true;
    PlayerProfile p;
    p.ApplyLoginReply(reply);
    for (bool done : p.tutorialDone) EXPECT_TRUE(done);
}

}  // namespace
