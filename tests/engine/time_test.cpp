/*
 * Checks the world's frame clock and its calendar dates with inputs whose results can be worked
 * out by hand. Time moves only when the world steps, by an explicit length or by what the
 * installed clock source reports; scaling and the stall cap then shape the scaled delta. Dates are
 * tested first as plain conversions, then through a source that the world reads at each call, so
 * advancing the source shows at once.
 */
#include "engine/time.h"

#include <gtest/gtest.h>

#include "engine/date.h"
#include "engine/world.h"

namespace {

using engine::World;

TEST(Time, ScaledAndUnscaledClocks) {
    World world;
    EXPECT_EQ(world.time().frameCount(), 0);
    world.StepFrames(30, 1.0 / 60);
    world.time().SetTimeScale(2.0f);
    world.StepFrames(30, 1.0 / 60);
    EXPECT_EQ(world.time().frameCount(), 60);
    EXPECT_NEAR(world.time().unscaledTime(), 1.0f, 1e-6f);
    // 30 frames at scale 1 give 0.5 s and 30 at scale 2 give 1.0 s, so scaled time is 1.5 while
    // unscaled time is 1.0.
    EXPECT_NEAR(world.time().time(), 1.5f, 1e-6f);
    EXPECT_NEAR(world.time().deltaTime(), 2.0f / 60, 1e-6f);
    EXPECT_NEAR(world.time().unscaledDeltaTime(), 1.0f / 60, 1e-6f);
    EXPECT_NEAR(world.time().realtimeSinceStartup(), 1.0f, 1e-6f);

    struct Case {
        float set, read;
    };
    // Negative and NaN scales read back as 0, which stops scaled time; otherwise it could run
    // backwards or become NaN for good.
    for (Case c : {Case{-1.0f, 0.0f}, Case{NAN, 0.0f}, Case{0.25f, 0.25f}}) {
        world.time().SetTimeScale(c.set);
        EXPECT_EQ(world.time().timeScale(), c.read);
    }
}

TEST(Time, ClockSourceDrivesStepAndLongStallsAreCapped) {
    World world;
    engine::FixedStepClock clock(0.02);
    world.SetClockSource(&clock);
    world.Step();
    EXPECT_NEAR(world.time().time(), 0.02f, 1e-6f);

    clock.SetStep(5.0);  // a long stall
    world.Step();
    // Only the scaled delta is capped; the unscaled one still reports the full 5 seconds.
    EXPECT_NEAR(world.time().deltaTime(), engine::Time::kMaximumDeltaTime, 1e-6);
    EXPECT_NEAR(world.time().unscaledDeltaTime(), 5.0f, 1e-6f);

    world.Step(5.0);  // an explicit step is taken as given
    EXPECT_NEAR(world.time().deltaTime(), 5.0f, 1e-6f);
    world.Step(-1.0);
    EXPECT_EQ(world.time().deltaTime(), 0.0f);
    // Without a source, Step() falls back to 1/60 s.
    world.SetClockSource(nullptr);
    world.Step();
    EXPECT_NEAR(world.time().unscaledDeltaTime(), 1.0f / 60, 1e-6f);
}

TEST(Date, CalendarFieldsFromInstants) {
    struct Case {
        std::int64_t unixMillis;
        int offset;
        int year, month, day, hour, minute, second, ms, dayOfYear, dayOfWeek;
    };
    // Week days count from Sunday as 0, so Thursday, 1 January 1970, is 4. The offset is in
    // seconds: midnight UTC on 1 March 2024 less 5 hours is 19:00 on 29 February, day 31 + 29 =
    // 60.
    const Case cases[] = {
        {0, 0, 1970, 1, 1, 0, 0, 0, 0, 1, 4},
        {951782400000, 0, 2000, 2, 29, 0, 0, 0, 0, 60, 2},            // a leap day
        {1735689599999, 0, 2024, 12, 31, 23, 59, 59, 999, 366, 2},    // last ms of a leap year
        {-1, 0, 1969, 12, 31, 23, 59, 59, 999, 365, 3},               // before the epoch
        {1709251200000, -5 * 3600, 2024, 2, 29, 19, 0, 0, 0, 60, 4},  // local time behind UTC
        {1709251200000, 9 * 3600 + 1800, 2024, 3, 1, 9, 30, 0, 0, 61, 5},
        {4102444800000, 0, 2100, 1, 1, 0, 0, 0, 0, 1, 5},   // 2100 is not a leap year...
        {4107542400000, 0, 2100, 3, 1, 0, 0, 0, 0, 60, 1},  // ...so March 1st is day 60
    };
    for (const Case& c : cases) {
        const engine::DateTime t = engine::CivilFromUnixMillis(c.unixMillis, c.offset);
        EXPECT_EQ(t.year, c.year) << c.unixMillis;
        EXPECT_EQ(t.month, c.month) << c.unixMillis;
        EXPECT_EQ(t.day, c.day) << c.unixMillis;
        EXPECT_EQ(t.hour, c.hour) << c.unixMillis;
        EXPECT_EQ(t.minute, c.minute) << c.unixMillis;
        EXPECT_EQ(t.second, c.second) << c.unixMillis;
        EXPECT_EQ(t.millisecond, c.ms) << c.unixMillis;
        EXPECT_EQ(t.dayOfYear, c.dayOfYear) << c.unixMillis;
        EXPECT_EQ(t.dayOfWeek, c.dayOfWeek) << c.unixMillis;
        EXPECT_EQ(t.utcOffsetSeconds, c.offset);
        // Integer division rounds toward zero, so -1 / 1000 would give 0 for an instant before the
        // epoch.
        if (c.unixMillis >= 0) {
            EXPECT_EQ(t.unixSeconds, c.unixMillis / 1000);
            if (c.offset == 0) {
                EXPECT_EQ(engine::UnixSecondsFromCivil(c.year, c.month, c.day, c.hour, c.minute,
                                                       c.second),
                          c.unixMillis / 1000);
            }
        }
    }
}

TEST(Date, FixedSourceIsTheWorldsDefaultAndCanBeReplaced) {
    World world;
    EXPECT_EQ(world.date().UnixMillis(), engine::FixedDateSource::kDefaultUnixMillis);

    // 23:00 UTC on 30 June plus two hours is 01:00 on 1 July, so local day and month differ while
    // the instant is the same.
    engine::FixedDateSource date(engine::UnixSecondsFromCivil(2024, 6, 30, 23, 0, 0) * 1000,
                                 2 * 3600);
    world.SetDateSource(&date);
    EXPECT_EQ(world.date().UtcNow().day, 30);
    EXPECT_EQ(world.date().LocalNow().day, 1);
    EXPECT_EQ(world.date().LocalNow().month, 7);
    EXPECT_EQ(world.date().LocalNow().unixSeconds, world.date().UtcNow().unixSeconds);
    date.AdvanceSeconds(3600.5);
    EXPECT_EQ(world.date().UtcNow().hour, 0);
    EXPECT_EQ(world.date().UtcNow().millisecond, 500);

    engine::SystemDateSource system;
    // The real clock allows only a lower bound.
    EXPECT_GE(system.UtcNow().year, 2024);
}

}  // namespace
