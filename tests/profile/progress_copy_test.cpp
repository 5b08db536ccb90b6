// The upload-carried progress: compared, kept as text in the settings store and restored.
#include "profile/progress_copy.h"

#include <gtest/gtest.h>

#include "profile/profile_store.h"
#include "tests/profile/fake_settings_store.h"

namespace {

// A player with values unlike a new one's in counters, a list, a flag and a talent. The hearts
// time needs more than 32 bits, and some tests below look for the exact texts that these numbers
// produce.
PlayerProfile Played() {
    PlayerProfile p;
    p.curLevel = 12;
    p.experienceThisLevel = 340;
    p.totalExperience = 98765;
    p.SetCoins(4321);
    p.SetOrbs(17);
    p.talentLevels[3] = 2;
    p.lureLevel = 4;
    p.todaysBassCount = 6;
    p.currentContestID = 19675;
    p.previousContests = {19670, 19671};
    p.heartsLostStartTime = 5'000'000'000;
    p.infiniteHearts = true;
    return p;
}

TEST(ProgressCopy, TheTextReadsBackToTheSameCopy) {
    const ServerPlayerCopy copy = ProgressOf(Played());
    const auto back = ParseProgressText(ProgressText(copy));
    ASSERT_TRUE(back);
    // SameProgress skips timers and daily counts, so comparing the texts is what covers those
    // fields as well.
    EXPECT_EQ(ProgressText(*back), ProgressText(copy));
    EXPECT_TRUE(SameProgress(*back, copy));
    EXPECT_EQ(back->coins, 4321);
    EXPECT_EQ(back->heartsLostStartTime, 5'000'000'000);
    EXPECT_EQ(back->previousContests, (std::vector<std::int64_t>{19670, 19671}));
    EXPECT_TRUE(back->infiniteHearts);
}

TEST(ProgressCopy, ATextThatDoesNotReadBackWholeIsNothing) {
    const std::string good = ProgressText(ProgressOf(Played()));
    // The text to replace must occur in the good text. If a field name or a value in Played
    // changes, find returns npos and replace throws, so a case cannot quietly test an unaltered
    // text.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // One bad field rejects the whole text instead of loading the rest. 99999999999 is beyond the
    // 32-bit maximum of 2147483647, a flag must be 0 or 1, and the last case drops one talent,
    // leaving the list one entry short.
    for (const std::string& text : {
             std::string(),
             std::string("garbage"),
             good.substr(0, good.size() / 2),
             replaced("coins=4321", "coins=43x1"),
             replaced("coins=4321", "coins=99999999999"),
             replaced("infinite_hearts=1", "infinite_hearts=2"),
             replaced("talents=0,0,0,2", "talents=0,0,2"),
         }) {
        EXPECT_FALSE(ParseProgressText(text)) << text;
    }
}

// True marks fields that a copy carries but that do not count as progression: a changed daily
// count, timer or tournament id must not make two copies differ.
TEST(ProgressCopy, OnlyProgressionTellsTwoCopiesApart) {
    const ServerPlayerCopy base = ProgressOf(Played());
    const struct {
        const char* what;
        void (*change)(ServerPlayerCopy&);
        bool same;
    } cases[] = {
        {"coins", [](ServerPlayerCopy& c) { c.coins += 1; }, false},
        {"level", [](ServerPlayerCopy& c) { c.curLevel += 1; }, false},
        {"a talent", [](ServerPlayerCopy& c) { c.talentLevels[0] = 1; }, false},
        {"the lakes", [](ServerPlayerCopy& c) { c.lakesUnlockedMask |= 2; }, false},
        {"the day's catch", [](ServerPlayerCopy& c) { c.todaysBassCount = 0; }, true},
        {"a timer", [](ServerPlayerCopy& c) { c.heartsLostStartTime = 1; }, true},
        {"the tournament", [](ServerPlayerCopy& c) { c.currentContestID = 1; }, true},
    };
    for (const auto& c : cases) {
        // Each case alters its own copy, so exactly one field differs from the base.
        ServerPlayerCopy other = base;
        c.change(other);
        EXPECT_EQ(SameProgress(base, other), c.same) << c.what;
    }
}

// The server copy starts with 10 coins, which the carried 4321 replaces. The nickname and total
// catch are not part of the carried progress, so overwriting them with ProgressOf's defaults would
// lose server data.
TEST(ProgressCopy, OverlayTakesTheCarriedValuesAndLeavesTheRest) {
    ServerPlayerCopy server;
    server.nickname = "Ann";
    server.totalBassCount = 55;
    server.coins = 10;
    OverlayProgress(server, ProgressOf(Played()));
    EXPECT_EQ(server.coins, 4321);
    EXPECT_EQ(server.curLevel, 12);
    EXPECT_EQ(server.nickname, "Ann") << "not carried by an upload";
    EXPECT_EQ(server.totalBassCount, 55);
}

TEST(ProgressCopy, TheUnsentMarkAndTheCopiesSurviveASaveAndALoad) {
    FakeSettingsStore settings;
    ProfileStore store(settings);
    const std::string prefix = ProfileStore::KeyPrefix(ProfileSlot::kLocal);
    ProgressSync sync;
    sync.unsent = true;
    sync.seen = ProgressOf(Played());
    // Progress of a new player, with 0 coins against 4321 in the seen copy, so swapping the two on
    // the way shows.
    sync.accepted = ProgressOf(PlayerProfile());
    ASSERT_TRUE(store.Save(PlayerProfile(), prefix, &sync));

    const ProgressSync back = store.LoadProgress(prefix);
    EXPECT_TRUE(back.unsent);
    ASSERT_TRUE(back.seen && back.accepted);
    EXPECT_FALSE(back.sent);
    EXPECT_EQ(back.seen->coins, 4321);
    EXPECT_EQ(back.accepted->coins, 0);

    // Nothing unsent: the seen copy is not kept, and a mark without it reads as nothing.
    sync.unsent = false;
    // Saves over the same prefix, so the seen text from the first save must be removed and not
    // merely left unwritten.
    ASSERT_TRUE(store.Save(PlayerProfile(), prefix, &sync));
    EXPECT_FALSE(store.LoadProgress(prefix).unsent);
    EXPECT_FALSE(store.LoadProgress(prefix).seen);
    EXPECT_FALSE(store.LoadProgress(ProfileStore::KeyPrefix(ProfileSlot::kProduction)).accepted)
        << "each server's slot keeps its own";
}

}  // namespace
