/*
 * Checks how the count of ads left in a profile is spent and refilled against the session's server
 * clock. Watching an ad takes one from adsLeftInBlock, the last one stamps adsExhaustedTime, and
 * CanPlayerWatchAdThisSession itself refills the block once the pause is over.
 */
#include "profile/hearts_ad_ration.h"

#include <gtest/gtest.h>

#include "core/session_record.h"
#include "profile/player_profile.h"

namespace {

TEST(HeartsVideoRation, TheFirstLevelsWatchForFreeAndTheLastOfABlockStartsThePause) {
    SessionRecord session;
    session.serverTimeNow = 5000;
    PlayerProfile profile;
    profile.adsLeftInBlock = 2;

    // A watch at level 5 is not charged, while the same call at level 6 takes the count from 2 to
    // 1.
    profile.SetLevel(5);
    EXPECT_FALSE(WatchedAdForHearts(profile, session));
    EXPECT_EQ(profile.adsLeftInBlock, 2);

    profile.SetLevel(6);
    EXPECT_FALSE(WatchedAdForHearts(profile, session));
    EXPECT_EQ(profile.adsLeftInBlock, 1);
    EXPECT_TRUE(WatchedAdForHearts(profile, session));
    EXPECT_EQ(profile.adsLeftInBlock, 0);
    EXPECT_EQ(profile.adsExhaustedTime, 5000);
}

TEST(HeartsVideoRation, AUsedUpBlockWaitsOutThePauseThenRefills) {
    SessionRecord session;
    session.minutesBetweenAds = 30;
    session.adsPerBlock = 3;
    PlayerProfile profile;
    profile.adsLeftInBlock = 0;
    profile.adsExhaustedTime = 10000;

    // The pause is 30 * 60 = 1800 seconds and must be exceeded: at exactly 1800 the answer is
    // still no.
    session.serverTimeNow = 10000 + 1800;
    EXPECT_FALSE(CanPlayerWatchAdThisSession(profile, session));
    EXPECT_EQ(profile.adsLeftInBlock, 0);
    session.serverTimeNow = 10000 + 1801;
    EXPECT_TRUE(CanPlayerWatchAdThisSession(profile, session));
    EXPECT_EQ(profile.adsLeftInBlock, 3);
}

TEST(HeartsVideoRation, WithoutAPauseTheBlockLastsTheWholeSession) {
    SessionRecord session;
    session.minutesBetweenAds = 0;
    session.adsPerBlock = 3;
    session.serverTimeNow = 1000000;
    PlayerProfile profile;
    profile.adsLeftInBlock = 1;
    EXPECT_TRUE(CanPlayerWatchAdThisSession(profile, session));
    // With a pause of zero minutes, an empty block is not refilled however late the clock.
    profile.adsLeftInBlock = 0;
    EXPECT_FALSE(CanPlayerWatchAdThisSession(profile, session));
    EXPECT_EQ(profile.adsLeftInBlock, 0);
}

}  // namespace
