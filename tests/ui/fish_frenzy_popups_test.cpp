/*
 * Drives the start and cancel popups of the fish frenzy through the game manager and checks what a
 * press does to the profile, the session and the pending flag. Settings supply the base price and
 * the cooldown, the profile keeps the orbs, the last start and the day's count, and the session
 * holds the server time and the frenzy's end. From these the start popup picks its panel and price
 * on opening. A start is only recorded and marked pending, so no frenzy is running yet when the
 * popup closes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/duration_formatter.h"
#include "core/game_manager_script.h"
#include "engine/date.h"
#include "tests/ui/popup_world.h"
#include "ui/fish_frenzy_popup_builders.h"

namespace {

using ui_test::PopupWorld;
using ui_test::Shown;
using ui_test::TraceLog;

// The server time in every test here. Starts are recorded with it, and the cooldown and the
// frenzy's end are set relative to it.
constexpr std::int64_t kNow = 80000;

// The popup world with both frenzy popups where the manager looks, a calendar the test moves,
// settings with a price of 10 orbs and no cooldown, a player with 100 orbs, and no video to
// watch until a test makes one available.
struct FrenzyWorld {
    FrenzyWorld() {
        w.fake.adMediation->available = false;
        w.fake.adNetwork->available = false;
        w.world.SetDateSource(&date);
        start = BuildStartFishFrenzyPopup(*w.popups);
        cancel = BuildCancelFishFrenzyPopup(*w.popups);
        w.manager->startFishFrenzyPopup = start->gameObject().handle();
        w.manager->cancelFishFrenzyPopup = cancel->gameObject().handle();
        Settings().chosenFrenzyBaseGemsToStart = 10;
        Settings().chosenFrenzyMinutesBetweenFrenzies = 0;
        Session().serverTimeNow = kNow;
        Profile().SetOrbs(100);
    }

    // A reference into the fake server's reply, so a test has to change a setting before it opens
    // the popup that reads it.
    GameSettingsReply& Settings() { return w.server->messageGameSettings; }
    static SessionRecord& Session() { return *GameManagerScript::session; }
    static PlayerProfile& Profile() { return *GameManagerScript::profile; }

    // Returns void because ASSERT_TRUE leaves its function with a bare return. A failure ends this
    // helper alone, and the calling test runs on.
    void OpenStart() {
        w.manager->ButtonPressedStartFishFrenzy();
        ASSERT_TRUE(start->isOpen);
    }
    // A paid start through a fresh opening; answers the price it showed.
    std::string BuyOne() {
        OpenStart();
        // Read before the press, so the answer is the price offered for this very purchase.
        const std::string shown = start->costText->text();
        start->ButtonPressedUseGems();
        // The press may leave the popup open until the next frame, hence the frame before the
        // check.
        w.Frames(1);
        EXPECT_FALSE(start->isOpen);
        // No exciter is played out here to use up the flag, so it is cleared by hand and the next
        // purchase starts with nothing pending.
        w.manager->pendingFrenzyPopup = false;
        return shown;
    }

    // Declared before the world, which is given its address: members are destroyed in reverse
    // order, so the calendar outlives its user.
    engine::FixedDateSource date;
    PopupWorld w;
    engine::Handle<PopupStartFishFrenzyScript> start;
    engine::Handle<PopupCancelFishFrenzyScript> cancel;
};

// The price is the base times one more than the starts already paid for that day: 10, 20, then 30.
// Together they take 60 of the 100 orbs and leave 40.
TEST(StartFishFrenzyPopup, EachPaidStartOfADayCostsMoreAndTheNextDayStartsAtTheBasePrice) {
    FrenzyWorld x;
    x.OpenStart();
    EXPECT_FALSE(Shown(x.w.sharedBackdrop));
    x.start->ButtonPressedUseGems();
    // Chosen, not begun: the frenzy's exciter is asked for, and its end starts the clock.
    EXPECT_TRUE(x.w.manager->pendingFrenzyPopup);
    EXPECT_FALSE(x.w.manager->IsFishFrenzyOn());
    EXPECT_EQ(FrenzyWorld::Profile().fishFrenzyStartTime, kNow);
    EXPECT_EQ(FrenzyWorld::Profile().GetOrbs(), 90);
    x.w.Frames(1);
    EXPECT_FALSE(x.start->isOpen);
    x.w.manager->pendingFrenzyPopup = false;

    EXPECT_EQ(x.BuyOne(), "20");
    EXPECT_EQ(x.BuyOne(), "30");
    EXPECT_EQ(FrenzyWorld::Profile().GetOrbs(), 40);
    EXPECT_EQ(FrenzyWorld::Profile().frenzyCountToday, 3);
    // The count is saved with the profile.
    EXPECT_EQ(ui_test::SavedProfile(x.w.settings).frenzyCountToday, 3);

    // Only the calendar is moved, by one full day. The count goes back to 0 before the price is
    // worked out, so the purchase costs 10 again and leaves a count of 1 rather than 4.
    x.date.AdvanceSeconds(86400.0);
    EXPECT_EQ(x.BuyOne(), "10");
    EXPECT_EQ(FrenzyWorld::Profile().frenzyCountToday, 1);
}

TEST(StartFishFrenzyPopup, ShowsTheRunningFrenzyTheCooldownOrTheWaysToStart) {
    enum class View { kFrenzyOn, kCooldown, kPaid, kFree };
    // The cooldown is set to 30 minutes, or 1800 seconds. A start 1790 seconds ago leaves the 10
    // seconds the text must show, while one exactly 1800 seconds ago is already over, so the limit
    // itself counts as free to start.
    const struct {
        const char* what;
        std::int64_t secondsSinceLastStart;
        bool frenzyOn;
        bool infiniteHearts;
        View view;
    } cases[] = {
        // A running frenzy hides the cooldown, whatever is left of it.
        {"frenzy on", 60, true, false, View::kFrenzyOn},
        {"ten seconds to wait", 29 * 60 + 50, false, false, View::kCooldown},
        {"cooldown over", 30 * 60, false, false, View::kPaid},
        {"unlimited hearts", 30 * 60, false, true, View::kFree},
    };
    for (const auto& c : cases) {
        FrenzyWorld x;
        x.Settings().chosenFrenzyMinutesBetweenFrenzies = 30;
        FrenzyWorld::Profile().fishFrenzyStartTime = kNow - c.secondsSinceLastStart;
        FrenzyWorld::Profile().infiniteHearts = c.infiniteHearts;
        // The frenzy counts as on while its end lies ahead of the server time; 0 stands for none.
        FrenzyWorld::Session().fishFrenzyEndTime = c.frenzyOn ? kNow + 100 : 0;
        x.OpenStart();
        const auto& s = *x.start;
        EXPECT_EQ(Shown(s.frenzyOnPanel), c.view == View::kFrenzyOn) << c.what;
        EXPECT_EQ(Shown(s.cooldownPanel), c.view == View::kCooldown) << c.what;
        const bool starting = c.view == View::kPaid || c.view == View::kFree;
        EXPECT_EQ(Shown(s.startPanel), starting) << c.what;
        if (c.view == View::kCooldown) {
            EXPECT_EQ(s.cooldownText->text(), DurationFormatter::FormatDuration(10)) << c.what;
        }
        // The paid and free panels are compared only when a start is on offer, since their state
        // says nothing while the start panel is hidden.
        if (starting) {
            EXPECT_EQ(Shown(s.paidPanel), c.view == View::kPaid) << c.what;
            EXPECT_EQ(Shown(s.freePanel), c.view == View::kFree) << c.what;
        }
        if (c.view == View::kPaid) {
            EXPECT_EQ(s.costText->text(), "10") << c.what;
            // No video can play: its button gives way to the placeholder.
            EXPECT_FALSE(s.watchAdButton->gameObject().activeSelf()) << c.what;
            EXPECT_TRUE(Shown(s.noAdPlaceholder)) << c.what;
        }
    }
}

TEST(StartFishFrenzyPopup, OutOfRangeValuesNeverPayThePlayerOrWrapTheCost) {
    // A price of -5 is shown and charged as 0, so the orbs stay at 100 instead of growing. A saved
    // count of -3 is read as 0, giving the plain base price. In the last row 1000000 times 5000001
    // is far beyond 32 bits: the cost stops at the largest int, which 100 orbs cannot pay, where a
    // wrapped product could have come out small or negative.
    const struct {
        const char* what;
        int base;
        int boughtToday;
        const char* cost;
        int orbsAfter;
    } cases[] = {
        {"negative price from the server", -5, 0, "0", 100},
        {"negative saved count", 10, -3, "10", 90},
        {"a count that would overflow", 1000000, 5000000, "2147483647", 100},
    };
    for (const auto& c : cases) {
        FrenzyWorld x;
        x.Settings().chosenFrenzyBaseGemsToStart = c.base;
        // Written for today, so that the day's reset leaves it be.
        FrenzyWorld::Profile().frenzyDay = x.date.LocalNow().dayOfYear;
        FrenzyWorld::Profile().frenzyCountToday = c.boughtToday;
        x.OpenStart();
        EXPECT_EQ(x.start->costText->text(), c.cost) << c.what;
        x.start->ButtonPressedUseGems();
        EXPECT_EQ(FrenzyWorld::Profile().GetOrbs(), c.orbsAfter) << c.what;
    }
}

TEST(StartFishFrenzyPopup, TooFewOrbsWarnsAndSpendsNothing) {
    TraceLog trace;
    FrenzyWorld x;
    // One orb short of the base price, the nearest amount that must be turned down.
    FrenzyWorld::Profile().SetOrbs(9);
    x.OpenStart();
    EXPECT_FALSE(x.start->notEnoughOrbsText->gameObject().activeSelf());
    x.start->ButtonPressedUseGems();
    x.w.Frames(3);
    EXPECT_TRUE(x.start->isOpen);
    EXPECT_TRUE(x.start->notEnoughOrbsText->gameObject().activeSelf());
    EXPECT_TRUE(trace.Has("sound clip=" + std::to_string(AUDIO_CLIP_BONUS_TARGET_BAD)));
    EXPECT_EQ(FrenzyWorld::Profile().GetOrbs(), 9);
    EXPECT_EQ(FrenzyWorld::Profile().frenzyCountToday, 0);
    EXPECT_FALSE(x.w.manager->pendingFrenzyPopup);
}

// The first press settles the opening, and the later ones, paid or free, are ignored. Had the
// second tap counted, it would have cost 20 more and left 70 orbs and a count of 2.
TEST(StartFishFrenzyPopup, AStartIsTakenOncePerOpening) {
    FrenzyWorld x;
    x.OpenStart();
    // Two taps before the popup has closed.
    x.start->ButtonPressedUseGems();
    x.start->ButtonPressedUseGems();
    x.start->ButtonPressedFreeFrenzy();
    EXPECT_EQ(FrenzyWorld::Profile().GetOrbs(), 90);
    EXPECT_EQ(FrenzyWorld::Profile().frenzyCountToday, 1);
}

// A free start still records its time, so a cooldown can run from it, but it leaves the orbs and
// the day's count alone and so does not raise the next price. Asking for a video when none can
// play closes the popup with nothing pending and no start time written.
TEST(StartFishFrenzyPopup, AFreeStartNeverPaysOrCountsAndAMissingVideoStartsNothing) {
    {
        FrenzyWorld x;
        FrenzyWorld::Profile().infiniteHearts = true;
        x.OpenStart();
        x.start->ButtonPressedFreeFrenzy();
        x.w.Frames(1);
        EXPECT_FALSE(x.start->isOpen);
        EXPECT_TRUE(x.w.manager->pendingFrenzyPopup);
        EXPECT_EQ(FrenzyWorld::Profile().fishFrenzyStartTime, kNow);
        EXPECT_EQ(FrenzyWorld::Profile().GetOrbs(), 100);
        EXPECT_EQ(FrenzyWorld::Profile().frenzyCountToday, 0);
    }
    {
        FrenzyWorld x;
        x.OpenStart();
        x.start->ButtonPressedWatchAd();
        x.w.Frames(1);
        EXPECT_FALSE(x.start->isOpen);
        EXPECT_FALSE(x.w.manager->pendingFrenzyPopup);
        EXPECT_EQ(FrenzyWorld::Profile().fishFrenzyStartTime, 0);
    }
}

// Yes ends the frenzy within the press itself, before any frame has run, though its end was 200
// seconds away. Either answer closes the popup and gives back its place in the manager's open
// count.
TEST(CancelFishFrenzyPopup, YesEndsTheFrenzyAtOnceAndNoLeavesItRunning) {
    for (const bool yes : {true, false}) {
        FrenzyWorld x;
        FrenzyWorld::Session().fishFrenzyEndTime = kNow + 200;
        x.w.manager->ShowCancelFishFrenzyPopup();
        ASSERT_TRUE(x.cancel->isOpen);
        if (yes) {
            x.cancel->ButtonPressedYes();
            EXPECT_FALSE(x.w.manager->IsFishFrenzyOn());
        } else {
            x.cancel->ButtonPressedNo();
            // Once answered, a late yes changes nothing.
            x.cancel->ButtonPressedYes();
            EXPECT_TRUE(x.w.manager->IsFishFrenzyOn());
        }
        x.w.Frames(1);
        EXPECT_FALSE(x.cancel->isOpen) << yes;
        EXPECT_EQ(x.w.manager->openPopupCount, 0) << yes;
    }
}

}  // namespace
