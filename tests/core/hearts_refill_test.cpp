// Casts that come back with time, the hearts display's pulse, and the hearts and gift buttons.
#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "core/hud_timers.h"
#include "engine/tween.h"
#include "tests/core/fishing_scene.h"

namespace {

using namespace core_test;
using Name = FishingScreenName;

constexpr std::int64_t kT = 1'700'000'000;

// One refill check at `now`, whatever the time since the last one.
void CheckAt(FishingScene& g, std::int64_t now) {
    // Setting the last check time to -1 gets past the half-second spacing between checks, so the
    // call below runs its refill logic at once, even on a scene that has not stepped a single
    // frame.
    Session().serverTimeNow = now;
    g.manager->lastHeartsCheckTime = -1.0f;
    g.manager->CheckForReplenishHearts();
}

// Whole intervals are paid out and the start time moves on by just those. With 600 s and 1500 s
// waited, 1500 / 600 gives 2 casts, the start becomes kT + 1200, and the 300 s left over count
// towards the next cast. When more intervals have passed than casts are missing, the start still
// moves by all of them, so a full player banks nothing. A start time later than the clock is
// pulled back to the clock.
TEST(HeartsRefill, EachWholeIntervalGivesACastBackAndThePartWaitedStillCounts) {
    const struct {
        const char* name;
        int refillSeconds;
        int staminaLevel;  // the talent's level; level 2 takes 10 %, level 7 takes 35 %
        std::int64_t castsBelowMax;
        std::int64_t lostAt;
        std::int64_t now;
        std::int64_t castsBelowMaxAfter;
        std::int64_t lostAtAfter;
    } cases[] = {
        {"two intervals and a half", 600, 0, 2, kT, kT + 1500, 0, kT + 1200},
        {"one short of an interval", 600, 0, 2, kT, kT + 599, 2, kT},
        {"full: the start moves on by whole intervals", 600, 0, 0, kT, kT + 1850, 0, kT + 1800},
        {"more intervals than missing casts", 600, 0, 1, kT, kT + 6000, 0, kT + 6000},
        {"the clock went back", 600, 0, 2, kT, kT - 50, 2, kT - 50},
        {"the talent shortens the interval", 600, 2, 2, kT, kT + 540, 1, kT + 540},
        {"720 s at 35 % is 467 s, not 468", 720, 7, 2, kT, kT + 467, 1, kT + 467},
        {"a second short of it", 720, 7, 2, kT, kT + 466, 2, kT},
        {"a refill setting of 0 refills nothing", 0, 0, 2, kT, kT + 5000, 2, kT},
        {"a negative setting refills nothing", -600, 0, 2, kT, kT + 5000, 2, kT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FishingScene g;
        PlayerProfile& p = g.Profile();
        p.talentLevels[TALENT_TYPE_STAMINA_EFFICIENCY] = c.staminaLevel;
        Session().castRefillSeconds = c.refillSeconds;
        // Rows give casts as a distance from the maximum, so they hold whatever that maximum is.
        p.SetCastsRemaining(p.MaxCasts() - c.castsBelowMax);
        p.heartsLostStartTime = c.lostAt;
        CheckAt(g, c.now);
        EXPECT_EQ(p.MaxCasts() - p.GetCastsRemaining(), c.castsBelowMaxAfter);
        EXPECT_EQ(p.heartsLostStartTime, c.lostAtAfter);
    }
}

// The HUD text and the refill have to use the same rounded interval. If one counted to 468 and the
// other to 467, the timer would show :01 at the moment the cast returned, or sit at zero waiting
// for it.
TEST(HeartsRefill, TheHudCountdownReachesZeroInTheSecondTheCastComesBack) {
    FishingScene g;
    PlayerProfile& p = g.Profile();
    p.talentLevels[TALENT_TYPE_STAMINA_EFFICIENCY] = 7;
    Session().castRefillSeconds = 720;
    p.SetCastsRemaining(0);
    p.heartsLostStartTime = kT;
    EXPECT_EQ(CastRefillIntervalSeconds(720, 35), 467);
    for (std::int64_t second = 460; second <= 467; ++second) {
        Session().serverTimeNow = kT + second;
        g.Frames(3);  // past the half-second between checks
        const bool back = p.GetCastsRemaining() == 1;
        EXPECT_EQ(back, second == 467) << second;
        if (!back) {
            // The literal ":0" fits one-digit remainders only. The loop leaves 7 down to 1
            // seconds; starting it at 457 would leave 10 and expect the wrong text ":010".
            EXPECT_EQ(g.ScreenText(Name::CastsTimerText), ":0" + std::to_string(467 - second));
        }
    }
}

TEST(HeartsRefill, ChecksWithinHalfASecondRefillOnce) {
    FishingScene g;
    PlayerProfile& p = g.Profile();
    Session().castRefillSeconds = 600;
    p.SetCastsRemaining(2);
    p.heartsLostStartTime = kT;
    CheckAt(g, kT + 600);
    EXPECT_EQ(p.GetCastsRemaining(), 3);
    // The same frame, another interval later on the server clock: the check waits its turn.
    Session().serverTimeNow = kT + 1200;
    // Called directly, without the reset in CheckAt, so the spacing between checks still applies.
    // A second full interval has passed on the server clock, yet the count stays at 3 until three
    // frames of 0.25 s have gone by.
    g.manager->CheckForReplenishHearts();
    EXPECT_EQ(p.GetCastsRemaining(), 3);
    g.Frames(3);
    EXPECT_EQ(p.GetCastsRemaining(), 4);
}

TEST(HeartsRefill, TheHeartsPulseWhileOneCastOrNoneIsLeftAndNeverWhenUnlimited) {
    const struct {
        const char* name;
        int casts;
        bool unlimited;
        bool heartsPopupOpen;
        bool pulses;
    } cases[] = {
        {"two left", 2, false, false, false},
        {"one left", 1, false, false, true},
        {"none left", 0, false, false, true},
        {"none left, unlimited", 0, true, false, false},
        {"none left, the out-of-casts popup is up", 0, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tween and the popup are added in the prepare step, which GameScene runs before it
        // creates the manager, so both exist by the time the manager holds handles to them.
        FishingScene g([](GameScene& s) {
            FindFishingScreenObject(s.world, Name::CastsText)
                ->AddComponent<engine::Tween>(engine::AnimatedProperty::LocalScale, glm::vec4(1.2f),
                                              0.4f)
                ->SetLoop(engine::TweenLoop::PingPong);
            s.world.CreateObject(SceneObjectName(SceneName::OutOfCastsPopup))->SetActive(false);
        });
        ASSERT_TRUE(g.manager->heartsPulseEffect);
        EXPECT_FALSE(g.manager->heartsPulseEffect->enabled());
        g.Profile().SetCastsRemaining(c.casts);
        g.Profile().infiniteHearts = c.unlimited;
        g.manager->outOfCastsPopup->SetActive(c.heartsPopupOpen);
        Session().castRefillSeconds = 600;
        g.Profile().heartsLostStartTime = kT;
        // Ten seconds is far short of the 600 s interval, so this check refills nothing and the
        // pulse is decided on the row's own cast count.
        CheckAt(g, kT + 10);
        EXPECT_EQ(g.manager->heartsPulseEffect->enabled(), c.pulses);
    }
}

TEST(HeartsButton, OpensTheOutOfCastsPopupOnlyWhenCastsAreMissingAndNotUnlimited) {
    const struct {
        const char* name;
        int castsBelowMax;
        bool unlimited;
        bool opens;
    } cases[] = {
        {"full", 0, false, false},
        {"one missing", 1, false, true},
        {"one missing, unlimited", 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FishingScene g([](GameScene& s) {
            s.world.CreateObject(SceneObjectName(SceneName::OutOfCastsPopup))->SetActive(false);
        });
        // The probe records each launch in openings, which lets the test see both whether a popup
        // opened and with which parameter.
        g.manager->outOfCastsPopup->AddComponent<PopupProbe>(&g.openings, g.manager);
        g.Profile().SetCastsRemaining(g.Profile().MaxCasts() - c.castsBelowMax);
        g.Profile().infiniteHearts = c.unlimited;
        g.manager->ButtonPressedHearts();
        // This has to be an ASSERT: the next check reads openings[0], which does not exist if
        // nothing opened.
        ASSERT_EQ(g.openings.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(g.openings[0].param, -1);
        }
    }
}

TEST(GiftAlert, ABeatEndsBackAtItsScaleAndTheNextComesTwoSecondsLater) {
    FishingScene g;
    ASSERT_TRUE(g.manager->dailyGiftAlertTween);
    const auto badge = g.Screen(Name::GiftBadge);
    // A gift is due: the HUD shows the badge and starts its beat.
    g.Profile().nextGiftAvailableTic = -1;
    g.Frames(2);
    ASSERT_TRUE(badge->activeSelf());
    // A scale the badge would not have by itself, so the comparison below passes only if the
    // completion handler really restores giftBadgeScale.
    badge->transform().SetLocalScale(glm::vec3(1.7f));
    g.manager->dailyGiftAlertTween->Pause();
    g.manager->OnDailyGiftAlertTweenComplete();
    EXPECT_EQ(badge->transform().localScale(), g.manager->giftBadgeScale);
    // Seven frames make 1.75 s, just inside the two-second rest; the two after them reach 2.25 s,
    // by which time the next beat must have started.
    g.Frames(7);  // 1.75 s
    EXPECT_FALSE(g.manager->dailyGiftAlertTween->isPlaying());
    g.Frames(2);
    EXPECT_TRUE(g.manager->dailyGiftAlertTween->isPlaying());
}

}  // namespace
