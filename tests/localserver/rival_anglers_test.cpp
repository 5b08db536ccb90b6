/*
 * Checks the made-up rivals whose catches follow from a seed and the clock alone, with no stored
 * state. Each rival lands a fish at a steady pace from its own phase, so the catch in any window
 * of time can be worked out when asked for. The tests compare that count with a slow
 * second-by-second sum, then check the tournament windows built on it. The others cover names,
 * codes, out-of-range input and the seed that the server passes on.
 */
#include "localserver/rival_anglers.h"

#include <gtest/gtest.h>

#include <set>

#include "localserver/contest_calendar.h"
#include "localserver/local_server.h"
#include "server/protocol/nickname_rules.h"

namespace {

using localserver::RivalAnglers;

constexpr std::int64_t kNow = 1800000000;

// The sum of every landing in [from, to), one second at a time: what the counting must match.
std::int64_t SlowOunces(const RivalAnglers& rivals, std::size_t i, std::int64_t from,
                        std::int64_t to) {
    const auto& r = rivals.All()[i];
    std::int64_t ounces = 0;
    for (std::int64_t s = from; s < to; ++s) {
        // A landing is a second whose distance from the phase is a whole number of paces. In C++
        // the remainder of a negative number is negative, so the pace is added and the remainder
        // taken again. With phase 100, pace 300 and second 50, -50 becomes 250, which is no
        // landing; second -200 gives 0, which is one.
        if (((s - r.phase) % r.secondsPerFish + r.secondsPerFish) % r.secondsPerFish == 0) {
            ounces += rivals.FishOunces(i, s);
        }
    }
    return ounces;
}

TEST(RivalAnglersTest, TheSameSeedGivesTheSameRivalsAndCatches) {
    const RivalAnglers a(7), b(7), other(8);
    ASSERT_EQ(a.Count(), b.Count());
    bool anyDiffers = false;
    for (std::size_t i = 0; i < a.Count(); ++i) {
        EXPECT_EQ(a.All()[i].secondsPerFish, b.All()[i].secondsPerFish);
        EXPECT_EQ(a.All()[i].phase, b.All()[i].phase);
        EXPECT_EQ(a.OuncesBetween(i, kNow, kNow + 86400), b.OuncesBetween(i, kNow, kNow + 86400));
        // It is enough that one rival differs between seeds 7 and 8, because two seeds may happen
        // to agree on a single rival's catch.
        anyDiffers |=
            a.OuncesBetween(i, kNow, kNow + 86400) != other.OuncesBetween(i, kNow, kNow + 86400);
    }
    EXPECT_TRUE(anyDiffers);
}

TEST(RivalAnglersTest, EveryRivalHasAValidNameAFreshCodeAndASanePace) {
    const RivalAnglers rivals;
    std::set<std::string> codes;
    for (const auto& r : rivals.All()) {
        EXPECT_TRUE(protocol::IsValidNickname(r.nickname)) << r.nickname;
        // The insert reports false when the code is already in the set, so this line fails on the
        // second rival with the same code.
        EXPECT_TRUE(codes.insert(r.uniqueId).second) << r.uniqueId;
        EXPECT_GE(r.secondsPerFish, 240);
        EXPECT_LE(r.secondsPerFish, 720);
        // The phase stays below the pace, so it names the first landing at or after second 0 and
        // no two phases stand for the same rhythm.
        EXPECT_GE(r.phase, 0);
        EXPECT_LT(r.phase, r.secondsPerFish);
    }
    EXPECT_GE(rivals.Count(), 5u);
}

TEST(RivalAnglersTest, CountingMatchesLandingByLandingOverWindowEdges) {
    const RivalAnglers rivals;
    const auto& r = rivals.All()[0];
    // Steps back from kNow to the latest landing at or before it. With phase 100 and pace 300, the
    // remainder is 200, so the landing is 200 seconds before kNow. The windows below are placed
    // around this second, where an error of one would show.
    const std::int64_t landing = kNow - ((kNow - r.phase) % r.secondsPerFish);
    struct Case {
        std::int64_t from, to;
    };
    const Case cases[] = {
        {landing, landing + 1},                     // just the landing second
        {landing + 1, landing + 1},                 // empty
        {landing + 1, landing + r.secondsPerFish},  // between two landings
        {landing - 1, landing + r.secondsPerFish + 1},
        {landing - 3 * r.secondsPerFish, landing + 7 * r.secondsPerFish + 5},
        {landing + 10, landing},  // reversed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rivals.OuncesBetween(0, c.from, c.to), SlowOunces(rivals, 0, c.from, c.to))
            << c.from - landing << ".." << c.to - landing;
    }
    // The start of a window counts and its end does not. Three paces from a landing hold the fish
    // at 0, 1 and 2 paces, while the one at exactly 3 belongs to the next window, so neighbouring
    // windows never count a fish twice.
    EXPECT_EQ(rivals.FishBetween(0, landing, landing + 1), 1);
    EXPECT_EQ(rivals.FishBetween(0, landing + 1, landing + r.secondsPerFish), 0);
    EXPECT_EQ(rivals.FishBetween(0, landing, landing + 3 * r.secondsPerFish), 3);
}

TEST(RivalAnglersTest, CatchesGrowWithTheClockAndFishWeighSomething) {
    const RivalAnglers rivals;
    for (std::size_t i = 0; i < rivals.Count(); ++i) {
        std::int64_t last = 0;
        // The windows share their start and grow by an hour, from 600 seconds to 83400. A longer
        // window holds all the fish of the shorter one, so the sum must not fall.
        for (std::int64_t t = 600; t <= 86400; t += 3600) {
            const auto ounces = rivals.OuncesBetween(i, kNow, kNow + t);
            EXPECT_GE(ounces, last);
            last = ounces;
        }
        EXPECT_GT(last, 0);
        const auto& r = rivals.All()[i];
        // The phase plus a whole number of paces is always a landing, so FishOunces is asked about
        // a second at which this rival has a fish. The heaviest one allowed depends on the level:
        // at level 10 it is 64 + 20 = 84 ounces.
        const std::int64_t landing = r.phase + r.secondsPerFish * 1000;
        EXPECT_GE(rivals.FishOunces(i, landing), 8);
        EXPECT_LE(rivals.FishOunces(i, landing), 64 + 2 * r.level);
    }
}

TEST(RivalAnglersTest, TournamentCatchCountsFromTheTournamentsStartUpToNow) {
    const RivalAnglers rivals;
    const std::int64_t length = 86400;
    const std::int64_t contest = localserver::LiveContestId(kNow, length);
    // The id counts whole tournament lengths and the start hour shifts them all alike. A
    // tournament therefore ends in the second in which the next one starts, which is why the
    // finished one below runs from start - length to start.
    const std::int64_t start = contest * length + localserver::kContestStartHour * 3600;
    // The tournament's catch includes a fish landed in the present second. OuncesBetween leaves
    // its end out, so the matching window has to end at kNow + 1.
    EXPECT_EQ(rivals.ContestOunces(1, contest, length, kNow),
              rivals.OuncesBetween(1, start, kNow + 1));
    // A finished tournament stops at its end; one not begun has nothing.
    EXPECT_EQ(rivals.ContestOunces(1, contest - 1, length, kNow),
              rivals.OuncesBetween(1, start - length, start));
    EXPECT_EQ(rivals.ContestOunces(1, contest + 1, length, kNow), 0);
}

TEST(RivalAnglersTest, OutOfRangeAsksAnswerNothing) {
    const RivalAnglers rivals;
    // Count() is one past the last rival, the nearest index that must be turned away.
    EXPECT_EQ(rivals.OuncesBetween(rivals.Count(), kNow, kNow + 86400), 0);
    EXPECT_EQ(rivals.FishOunces(99, kNow), 0);
    EXPECT_EQ(rivals.ContestOunces(0, 5, 0, kNow), 0);
    // Multiplying this id by the length would not fit in 64 bits, so it must be turned away before
    // the start is worked out. The zero length above and the negative id below give 0 as well.
    EXPECT_EQ(rivals.ContestOunces(0, INT64_MAX / 2, 86400, kNow), 0);
    EXPECT_EQ(rivals.ContestOunces(0, -3, 86400, kNow), 0);
    // A window from the start of time counts only its last stretch, so a count stays quick.
    EXPECT_EQ(rivals.OuncesBetween(0, INT64_MIN / 2, kNow),
              rivals.OuncesBetween(0, kNow - RivalAnglers::kMaxWindowSeconds, kNow));
}

TEST(RivalAnglersTest, CodesAreFoundInAnyLetterCase) {
    const RivalAnglers rivals;
    // The result is an optional index, so the first rival is found as 0, which is not the same as
    // finding nothing. A code must match in full: one letter short finds no rival, and neither
    // does empty text.
    EXPECT_EQ(rivals.FindByUniqueId("reel_rita"), 0u);
    EXPECT_EQ(rivals.FindByUniqueId("REEL_Rita"), 0u);
    EXPECT_FALSE(rivals.FindByUniqueId("reel_rit").has_value());
    EXPECT_FALSE(rivals.FindByUniqueId("").has_value());
}

TEST(RivalAnglersTest, TheServerKeepsRivalsFromItsConfiguredSeed) {
    localserver::LocalServerConfig config;
    config.rivalSeed = 7;
    localserver::LocalServer server(config);
    const RivalAnglers expected(7);
    ASSERT_EQ(server.Rivals().Count(), expected.Count());
    // The number of rivals does not show which seed was used, so a value that is drawn from the
    // seed is compared too.
    EXPECT_EQ(server.Rivals().All()[3].secondsPerFish, expected.All()[3].secondsPerFish);
}

}  // namespace
