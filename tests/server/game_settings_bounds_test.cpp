// The game settings' numbers, brought inside what their use allows.
#include "server/game_settings_bounds.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr auto kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr auto kMin32 = std::numeric_limits<std::int32_t>::min();

// Out-of-range numbers are moved to the nearest limit of their own field, and the reply is not
// refused. The floors differ: contest length may fall to 0, while the refill time, the one-in
// chance and the fight scale stop at 1.
TEST(GameSettingsBounds, AbsurdNumbersComeToTheNearestUsableValue) {
    GameSettingsReply r;
    r.contestLengthSeconds = -60;
    r.castRefillSeconds = -30;
    r.randomEventOneIn = 0;
    r.rewardedAdSplitPercent = 150;
    r.tutorialTestPercent = -5;
    r.orbsPerLevel = kMax32;
    r.gearPriceLevel3 = kMin32;
    r.fightScaleAPercent = 0;
    r.adServiceStartFlags = 255;
    r.levelUpFlagLevel = kMax32;
    r.talentUpgradeScale = -2.0f;
    BoundGameSettings(r);

    EXPECT_EQ(r.contestLengthSeconds, 0) << "no tournaments, rather than one every second";
    EXPECT_EQ(r.castRefillSeconds, 1);
    EXPECT_EQ(r.randomEventOneIn, 1);
    EXPECT_EQ(r.rewardedAdSplitPercent, 100);
    EXPECT_EQ(r.tutorialTestPercent, 0);
    // Only a ceiling is checked here and for levelUpFlagLevel, so a lower limit would pass as
    // well.
    EXPECT_LE(r.orbsPerLevel, 1'000'000) << "a reward never overflows a balance";
    EXPECT_EQ(r.gearPriceLevel3, 0) << "a price is never below nothing";
    EXPECT_EQ(r.fightScaleAPercent, 1);
    EXPECT_EQ(r.adServiceStartFlags, 3);
    EXPECT_LE(r.levelUpFlagLevel, 1000);
    EXPECT_EQ(r.talentUpgradeScale, 0.0f);
}

// Usable values must come through untouched. A battleTutorialLevel of -1 is one of them, so
// negative numbers can't all be raised to 0.
TEST(GameSettingsBounds, TheLocalServersOwnValuesStandAsTheyAre) {
    GameSettingsReply r;
    r.contestLengthSeconds = 86400;
    r.castRefillSeconds = 300;
    r.rewardedAdSplitPercent = 50;
    r.battleTutorialLevel = -1;
    r.notificationFlags = 15;
    r.giftWaitSeconds = 172800;
    r.talentUpgradeScale = 1.25f;
    r.dailyGiftType = kMin32;  // passed on; the gift popup grants nothing for an unknown kind
    // BoundGameSettings edits the record in place, so the comparison needs a copy taken first.
    const GameSettingsReply before = r;
    BoundGameSettings(r);
    EXPECT_EQ(r.contestLengthSeconds, before.contestLengthSeconds);
    EXPECT_EQ(r.castRefillSeconds, before.castRefillSeconds);
    EXPECT_EQ(r.rewardedAdSplitPercent, before.rewardedAdSplitPercent);
    EXPECT_EQ(r.battleTutorialLevel, -1);
    EXPECT_EQ(r.notificationFlags, 15);
    EXPECT_EQ(r.giftWaitSeconds, before.giftWaitSeconds);
    EXPECT_EQ(r.talentUpgradeScale, 1.25f);
    EXPECT_EQ(r.dailyGiftType, kMin32);
}

}  // namespace
