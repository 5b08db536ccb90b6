/*
 * Drives the exciter popup through its whole life in a test world: opened from the manager's
 * pending flags, played frame by frame, and closed by its own timer. Each check reads either the
 * popup's public parts or the trace lines that the opening and closing leave behind. A new world
 * is built for each table case, and the streak count, talents or effects are set before the
 * opening, because the words, sounds and effects are checked as soon as it opens. Server time is
 * set by hand, so the end of a frenzy can be compared as an exact number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "profile/talent_definition.h"
#include "tests/ui/popup_world.h"
#include "ui/catch_streak.h"
#include "ui/exciter_type.h"
#include "ui/popup_youre_on_fire_builder.h"

namespace {

using ui_test::PopupWorld;
using ui_test::TraceLog;

// Game time from the opening to the end of the celebration. The tests expect the close one frame
// later, 2.6 + 1/60 or about 2.617 s, and allow 0.002 s either way. That is much less than a
// frame, so closing one frame early or late fails.
constexpr float kCelebrationSeconds = 2.6f;

// The clip appears in the trace as its enum number, so a whole trace line can be compared without
// spelling out numbers in the tests.
std::string Sound(AUDIO_CLIP clip) {
    return "sound clip=" + std::to_string(clip);
}

// The popup world with the exciter built as the main scene builds it, where the manager looks.
struct ExciterWorld {
    // The body runs once `w` is complete, so the manager exists and its start-up screens are
    // already off the stack. Game state and session are static members of the manager's class and
    // are set here again for each world.
    ExciterWorld() {
        popup = BuildYoureOnFirePopup(*w.popups);
        // The manager's checks open whatever this handle names, so it has to be set before
        // OpenThroughChain is used.
        w.manager->exciterPopup = popup->gameObject().handle();
        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
        Session().serverTimeNow = 50000;
    }

    static SessionRecord& Session() { return *GameManagerScript::session; }
    static PlayerProfile& Profile() { return *GameManagerScript::profile; }

    // Through the manager's links, as the popup chain opens it.
    void OpenThroughChain(ExciterType type) {
        // Set the streak count and talents before calling this. The ASSERT macros return from this
        // helper only, so after a failure the calling test still runs on.
        if (type == EXCITER_TYPE_ON_FIRE) {
            w.manager->pendingOnFirePopup = true;
            ASSERT_TRUE(w.manager->CheckOnFirePopup());
            // The check that opens the popup also uses up its flag, so one request gives one
            // opening.
            EXPECT_FALSE(w.manager->pendingOnFirePopup);
        } else {
            w.manager->pendingFrenzyPopup = true;
            ASSERT_TRUE(w.manager->CheckFishFrenzyPopup());
            EXPECT_FALSE(w.manager->pendingFrenzyPopup);
        }
        ASSERT_TRUE(popup->isOpen);
    }

    // Frames until the popup has closed itself (at most 10 s of game time); the seconds it took.
    float RunUntilClosed() {
        // Time counts from this call, not from the opening, so frames stepped beforehand are not
        // in the result. The 10 s limit keeps a popup that stays open from hanging the test; a
        // caller has to look at isOpen or at the time returned to notice that case.
        const float opened = w.world.time().time();
        while (popup->isOpen && w.world.time().time() - opened < 10.0f) w.Frames(1);
        return w.world.time().time() - opened;
    }

    // The popup below is an object of this world. Members go in reverse order, so the world
    // outlasts the handle.
    PopupWorld w;
    engine::Handle<PopupYoureOnFireScript> popup;
};

// A count of 5 must give the 5 percent words and a count of 15 the 10 percent words, while both
// tiers share one sound and one effect.
TEST(YoureOnFirePopup, EachTierAndTheFrenzyAnnounceThemselves) {
    const struct {
        const char* what;
        ExciterType type;
        int streakCount;
        AUDIO_CLIP sound;
        const char* title;
        const char* subtitle;
    } cases[] = {
        {"first tier", EXCITER_TYPE_ON_FIRE, 5, AUDIO_CLIP_ON_FIRE_EXCITER, "YOU'RE GETTIN' HOT!",
         "+5% COIN BONUS\nUNTIL YOU MISS!"},
        {"second tier", EXCITER_TYPE_ON_FIRE, 15, AUDIO_CLIP_ON_FIRE_EXCITER, "YOU'RE ON FIRE!",
         "+10% COIN BONUS\nUNTIL YOU MISS!"},
        // The frenzy's words do not depend on the streak.
        {"frenzy", EXCITER_TYPE_FISH_FRENZY, 15, AUDIO_CLIP_FISH_FRENZY_EXCITER, "FISH FRENZY!",
         "All Big Bass for a Short Time!"},
    };
    for (const auto& c : cases) {
        // Declared before the world, so it is destroyed after it and the sink stays in place while
        // the world is taken down.
        TraceLog trace;
        ExciterWorld x;
        x.w.manager->streak.count = c.streakCount;
        // Drops the lines from building the world, so that the first sound found below belongs to
        // the opening.
        trace.Clear();
        x.OpenThroughChain(c.type);
        EXPECT_EQ(x.popup->titleText->text(), c.title) << c.what;
        EXPECT_EQ(x.popup->subtitleText->text(), c.subtitle) << c.what;
        const std::vector<std::string> sounds = trace.Of("sound");
        ASSERT_FALSE(sounds.empty()) << c.what;
        EXPECT_EQ(sounds.front(), Sound(c.sound)) << c.what;
        // Only the opening's own effect burns.
        const auto& own = x.popup->exciterParticles[c.type];
        // `1 - type` names the other effect only while there are two kinds, numbered 0 and 1. A
        // third kind would need a loop here.
        const auto& other = x.popup->exciterParticles[1 - c.type];
        EXPECT_TRUE(own->gameObject().activeSelf() && own->isPlaying()) << c.what;
        EXPECT_FALSE(other->gameObject().activeSelf()) << c.what;
        EXPECT_EQ(x.popup->exciterAudio->clip(), x.popup->exciterClips[c.type]) << c.what;
        EXPECT_TRUE(x.popup->exciterAudio->isPlaying()) << c.what;
    }
}

// AddCatch answers true only for the catch that reaches a tier. In 14 catches that is the fifth
// alone, and the bonus stays at 5 percent because the next tier is still one fish away.
TEST(YoureOnFirePopup, AMissAfterFourteenStartsTheRunAgainFromTheFirstTier) {
    ExciterWorld x;
    CatchStreak& streak = x.w.manager->streak;
    std::vector<int> tierStarts;
    for (int fish = 1; fish <= 14; ++fish) {
        if (streak.AddCatch()) tierStarts.push_back(fish);
    }
    EXPECT_EQ(tierStarts, std::vector<int>{5});
    EXPECT_EQ(streak.GetCoinBonusPercent(), 5);
    streak.Reset();
    EXPECT_EQ(streak.GetCoinBonusPercent(), 0);
    // Had Reset kept the count, the next catch would be the fifteenth and would start the second
    // tier. Instead four catches pass quietly and the fifth starts the first tier again, which
    // also leaves the count at 5 for the popup's words.
    for (int fish = 1; fish <= 4; ++fish) EXPECT_FALSE(streak.AddCatch()) << fish;
    ASSERT_TRUE(streak.AddCatch());
    x.OpenThroughChain(EXCITER_TYPE_ON_FIRE);
    EXPECT_EQ(x.popup->titleText->text(), "YOU'RE GETTIN' HOT!");
    EXPECT_EQ(x.popup->subtitleText->text(), "+5% COIN BONUS\nUNTIL YOU MISS!");
}

TEST(YoureOnFirePopup, PlaysItsAnimationThenClosesItselfWithNoButtonToPress) {
    TraceLog trace;
    ExciterWorld x;
    x.w.manager->streak.count = 5;
    // A second opening plays the whole celebration again.
    for (int opening = 0; opening < 2; ++opening) {
        // Each opening is compared with its own lines only, so the second must produce the full
        // lists again by itself.
        trace.Clear();
        x.OpenThroughChain(EXCITER_TYPE_ON_FIRE);
        EXPECT_TRUE(x.popup->childButtons.empty());
        EXPECT_EQ(x.w.manager->openPopupCount, 1) << opening;
        EXPECT_EQ(trace.Of("area"),
                  (std::vector<std::string>{"area side=0", "area bottom=0", "area header=0"}))
            << opening;
        EXPECT_EQ(trace.Of("music"), std::vector<std::string>{"music play=1 track=1"}) << opening;

        // The effect goes out before the end, while the banner still shows.
        const auto& fire = x.popup->exciterParticles[EXCITER_TYPE_ON_FIRE];
        bool effectOutBeforeClose = false;
        const float opened = x.w.world.time().time();
        // RunUntilClosed is not used because the effect has to be looked at after each frame. The
        // flag is set only while the popup is still open, so an effect that went out in the
        // closing frame itself would not count.
        while (x.popup->isOpen && x.w.world.time().time() - opened < 10.0f) {
            x.w.Frames(1);
            if (x.popup->isOpen && !fire->gameObject().activeSelf()) effectOutBeforeClose = true;
        }
        const float closedAfter = x.w.world.time().time() - opened;
        // The second round must take as long as the first; a timer left over from the first would
        // shorten it.
        EXPECT_NEAR(closedAfter, kCelebrationSeconds + PopupWorld::kFrame, 0.002f) << opening;
        EXPECT_TRUE(effectOutBeforeClose) << opening;
        EXPECT_FALSE(fire->isPlaying()) << opening;
        EXPECT_FALSE(x.popup->exciterAudio->isPlaying()) << opening;

        // The whole list is compared, so an extra, repeated or reordered sound fails as well as a
        // lost one.
        EXPECT_EQ(trace.Of("sound"),
                  (std::vector<std::string>{
                      Sound(AUDIO_CLIP_ON_FIRE_EXCITER), Sound(AUDIO_CLIP_BEGIN_BATTLE),
                      Sound(AUDIO_CLIP_ENTERED_TOURNAMENT), Sound(AUDIO_CLIP_HIT_04),
                      Sound(AUDIO_CLIP_END_BATTLE)}))
            << opening;
        EXPECT_EQ(trace.Of("music"),
                  (std::vector<std::string>{"music play=1 track=1", "music play=2 track=1"}))
            << opening;
        // The streak's celebration gives the three areas back and leaves the frenzy alone.
        EXPECT_EQ(trace.Of("area"),
                  (std::vector<std::string>{"area side=0", "area bottom=0", "area header=0",
                                            "area side=1", "area bottom=1", "area header=1"}))
            << opening;
        EXPECT_EQ(ExciterWorld::Session().fishFrenzyEndTime, 0) << opening;
        EXPECT_FALSE(x.popup->gameObject().activeSelf()) << opening;
        EXPECT_EQ(x.w.manager->openPopupCount, 0) << opening;
    }
}

TEST(YoureOnFirePopup, TheFrenzyRunsFromTheEndOfTheCelebrationForItsTalentLength) {
    // Frenzy Efficiency values by level: 1 gives 5, 2 gives 10, 14 gives 75 (percent). A table
    // value of 21 works out just below 63 seconds in single precision and still counts as 63.
    const struct {
        // The length is 300 s plus the talent's percentage of it: level 2 gives 300 + 300 * 10 /
        // 100 = 330, level 14 gives 300 + 225 = 525, and level 0 adds nothing.
        int talentLevel;
        int tableValue;  // 0 keeps the catalogue's
        std::int64_t seconds;
    } cases[] = {{0, 0, 300}, {1, 0, 315}, {2, 0, 330}, {14, 0, 525}, {1, 21, 363}};
    for (const auto& c : cases) {
        TraceLog trace;
        ExciterWorld x;
        ExciterWorld::Profile().talentLevels[TALENT_TYPE_FRENZY_EFFICIENCY] = c.talentLevel;
        if (c.tableValue != 0) {
            // Level 1 is stored at index 0 of the levels, so this changes the value that the
            // case's talent level 1 reads.
            x.w.manager->talentTable[TALENT_TYPE_FRENZY_EFFICIENCY].levels.at(0).value =
                c.tableValue;
        }
        x.OpenThroughChain(EXCITER_TYPE_FISH_FRENZY);
        // Chosen is not begun: the clock waits for the celebration.
        x.w.Frames(30);
        EXPECT_FALSE(x.w.manager->IsFishFrenzyOn()) << c.talentLevel;
        // Moves the server clock by 2 s in the middle of the celebration to show which moment
        // counts. At level 1 the end must be 50002 + 315 = 50317; a clock started at the opening
        // would give 50315.
        ExciterWorld::Session().serverTimeNow = 50002;
        x.RunUntilClosed();
        // RunUntilClosed also returns at its time limit, so the close is confirmed before the
        // results are read.
        ASSERT_FALSE(x.popup->isOpen) << c.talentLevel;
        EXPECT_EQ(ExciterWorld::Session().fishFrenzyEndTime, 50002 + c.seconds) << c.talentLevel;
        EXPECT_TRUE(x.w.manager->IsFishFrenzyOn()) << c.talentLevel;
        EXPECT_TRUE(trace.Has("area ui=0 show=1")) << c.talentLevel;
    }
}

TEST(YoureOnFirePopup, MissingEffectsSilenceAndAnUnknownKindStillCelebrateAndClose) {
    enum class Setup { kNoEffects, kSoundOff, kUnknownKind, kNoRecord };
    const struct {
        const char* what;
        Setup setup;
    } cases[] = {{"no particles or clip", Setup::kNoEffects},
                 {"sound effects off", Setup::kSoundOff},
                 {"a launch value past the kinds", Setup::kUnknownKind},
                 {"opened without a launch record", Setup::kNoRecord}};
    for (const auto& c : cases) {
        ExciterWorld x;
        x.w.manager->streak.count = 15;
        switch (c.setup) {
            case Setup::kNoEffects:
                // Empty handles stand for an effect and a clip that were not linked. The opening
                // has to pass over both and still run its timer.
                x.popup->exciterParticles[EXCITER_TYPE_FISH_FRENZY] = {};
                x.popup->exciterClips[EXCITER_TYPE_FISH_FRENZY] = {};
                x.OpenThroughChain(EXCITER_TYPE_FISH_FRENZY);
                EXPECT_FALSE(x.popup->exciterAudio->isPlaying()) << c.what;
                break;
            case Setup::kSoundOff:
                ExciterWorld::Profile().soundEffectsOption = 0;
                x.OpenThroughChain(EXCITER_TYPE_FISH_FRENZY);
                // The clip is laid in, but nothing sounds.
                EXPECT_EQ(x.popup->exciterAudio->clip(),
                          x.popup->exciterClips[EXCITER_TYPE_FISH_FRENZY])
                    << c.what;
                EXPECT_FALSE(x.popup->exciterAudio->isPlaying()) << c.what;
                break;
            case Setup::kUnknownKind:
                // Opened directly, since the manager's two checks can only ask for the two real
                // kinds.
                x.w.Open(*x.popup, false, MAX_NUM_EXCITER_TYPES);
                break;
            case Setup::kNoRecord:
                // Bypasses StartPopup, so no launch value arrives. The popup must still close
                // after the usual time and leave the manager's open count at 0.
                x.popup->gameObject().SetActive(true);
                x.popup->PopupInitialize();
                break;
        }
        ASSERT_TRUE(x.popup->isOpen) << c.what;
        // The first two setups open a real frenzy that only lacks its effects or sound, so its
        // clock must start at the end. The other two show no title, effect or clip and must leave
        // the end time at 0.
        const bool knownKind = c.setup == Setup::kNoEffects || c.setup == Setup::kSoundOff;
        if (!knownKind) {
            EXPECT_EQ(x.popup->titleText->text(), "") << c.what;
            for (const auto& particles : x.popup->exciterParticles) {
                EXPECT_FALSE(particles->gameObject().activeSelf()) << c.what;
            }
            EXPECT_FALSE(x.popup->exciterAudio->isPlaying()) << c.what;
        }
        EXPECT_NEAR(x.RunUntilClosed(), kCelebrationSeconds + PopupWorld::kFrame, 0.002f) << c.what;
        EXPECT_EQ(x.w.manager->openPopupCount, 0) << c.what;
        // Only a frenzy's celebration starts its clock.
        EXPECT_EQ(ExciterWorld::Session().fishFrenzyEndTime != 0, knownKind) << c.what;
    }
}

}  // namespace
