/*
 * Builds a fishing scene for each case, sets the profile, session, server settings and HUD hooks,
 * steps frames at a chosen server time and reads back texts, colours and visibility. The timer and
 * badge rules are also called directly as plain functions, where edge values are easier to reach.
 * Hooks stand in for battles, streaks and feature badges, and the tests often capture locals by
 * reference so that a later frame sees a changed answer. State must be set before the frame or
 * area call that is meant to pick it up. Level indexes count from 0, while the HUD shows them plus
 * one.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/fishing_tutorial_type.h"
#include "core/game_manager_script.h"
#include "core/hud_badges.h"
#include "core/hud_timers.h"
#include "tests/core/fishing_scene.h"

namespace {

using namespace core_test;
using Name = FishingScreenName;

constexpr std::int64_t kNow = 1'700'000'000;

// A connected frame at a known server time.
void FrameAt(FishingScene& g, std::int64_t now) {
    // The time goes in before the step, because the HUD works out its countdowns from
    // serverTimeNow during the frame.
    Session().serverTimeNow = now;
    g.Frames(1);
}

// With 600 s per cast and 100 s waited, 500 s remain, shown as 8:20. Which of the two timers
// carries it depends on the casts: the second while some are left, the first once none are, when
// the second holds a single space instead of an empty text. An overdue refill, 600 - 1000, shows
// :00 and not a negative time.
TEST(Hud, CastsTextsAndTimersNeverCountBelowZero) {
    const struct {
        const char* name;
        int casts;
        int refillSeconds;
        std::int64_t lostSecondsAgo;
        bool infinite;
        const char* castsText;
        const char* zeroText;
        const char* timerText;
        const char* secondTimerText;
    } cases[] = {
        {"some casts left", 4, 600, 100, false, "4 / 6", "", "", "8:20"},
        {"none left", 0, 600, 100, false, "", "0", "8:20", " "},
        {"none left, refill overdue", 0, 600, 1000, false, "", "0", ":00", " "},
        // A refill setting of 0 from the server: both timers stop at 0.
        {"casts left, no refill time", 4, 0, 100, false, "4 / 6", "", "", ":00"},
        {"none left, no refill time", 0, 0, 100, false, "", "0", ":00", " "},
        {"unlimited hearts", 0, 600, 100, true, "", "", "", "untouched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FishingScene g;
        // A marker text that the HUD would not write itself. It survives only in the unlimited
        // row, which shows that the second timer is left alone there and not cleared.
        g.Screen(Name::CastsTimerText2)->GetComponent<engine::Text>()->SetText("untouched");
        g.Profile().SetCastsRemaining(c.casts);
        g.Profile().infiniteHearts = c.infinite;
        Session().castRefillSeconds = c.refillSeconds;
        g.Profile().heartsLostStartTime = kNow - c.lostSecondsAgo;
        FrameAt(g, kNow);
        EXPECT_EQ(g.ScreenText(Name::CastsText), c.castsText);
        EXPECT_EQ(g.ScreenText(Name::CastsZeroText), c.zeroText);
        EXPECT_EQ(g.ScreenText(Name::CastsTimerText), c.timerText);
        EXPECT_EQ(g.ScreenText(Name::CastsTimerText2), c.secondTimerText);
        EXPECT_EQ(g.Shown(Name::UnlimitedHeartsMarker), c.infinite);
    }
}

// Start and current time are equal, so the result is the whole interval: 600 s less 25 % is 450.
TEST(HudTimers, TheStaminaTalentShortensTheRefillInterval) {
    const struct {
        int refill, stamina;
        std::int64_t wait;
    } cases[] = {
        {600, 0, 600}, {600, 25, 450},
        {600, 100, 0}, {600, 150, 0},  // a value past the table's takes everything, never more
        {0, 25, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CastRefillWait(c.refill, c.stamina, kNow, kNow), c.wait)
            << c.refill << " s at " << c.stamina << " %";
    }
    // The function itself may go negative: 600 - 700 gives -100, which tells callers how late the
    // refill is. Stopping at zero is left to the text shown on the HUD.
    EXPECT_EQ(CastRefillWait(600, 0, kNow - 700, kNow), -100) << "overdue";
}

// Both limits are strict: 299 s is yellow but 300 is green, and 899 s is green but 900 is white. A
// battle joined as 1 or 2 replaces the contest countdown with its own, 100 s or 1:40 here. A value
// of 0 keeps the contest time under a shared label, and 3 is treated as no battle at all.
TEST(Hud, TheContestCountdownChangesColourInItsLastQuarterHourAndFiveMinutes) {
    constexpr std::int64_t kPeriod = 3600;
    constexpr std::int64_t kOffset = 5 * 3600;
    // Turns seconds left into a server time inside the thousandth period after the offset. With
    // 299 left, the clock stands 3301 s into that period. The offset matches the 5 hours given to
    // the session below.
    const auto at = [](std::int64_t secondsLeft) {
        return kOffset + 1000 * kPeriod + (kPeriod - secondsLeft);
    };
    const struct {
        const char* name;
        std::int64_t secondsLeft;
        std::int64_t period;
        std::optional<int> battleJoined;  // none: not in a battle
        std::string text;
        glm::vec4 colour;
    } cases[] = {
        {"last 5 minutes", 299, kPeriod, {}, "Tournament Ends 4:59", kHudYellow},
        {"5 minutes", 300, kPeriod, {}, "Tournament Ends 5:00", kHudGreen},
        {"last quarter hour", 899, kPeriod, {}, "Tournament Ends 14:59", kHudGreen},
        {"quarter hour", 900, kPeriod, {}, "Tournament Ends 15:00", kHudWhite},
        {"in a battle not joined", 299, kPeriod, 0, "Tournament / Battle Ends 4:59", kHudYellow},
        {"in a joined battle", 299, kPeriod, 1, "Battle Ends 1:40", kHudWhite},
        {"in a battle joined the other way", 299, kPeriod, 2, "Battle Ends 1:40", kHudWhite},
        {"in a battle of another kind", 299, kPeriod, 3, "Tournament Ends 4:59", kHudYellow},
        // No contest length from the server: nothing to count down, nothing divided by 0.
        {"no contest length", 299, 0, {}, "", kHudWhite},
        {"no contest length in a joined battle", 299, 0, 1, "Battle Ends 1:40", kHudWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FishingScene g;
        const std::int64_t now = at(c.secondsLeft);
        Session().contestPeriodSeconds = c.period;
        Session().contestPeriodOffsetHours = 5;
        // Rows without a value leave the battle hook unset, which is the state of a HUD that knows
        // of no battle.
        if (c.battleJoined) {
            g.Profile().battleJoined = *c.battleJoined;
            g.manager->hudHooks.battleNow = [now] {
                return std::optional<HudBattleView>(HudBattleView{"Rival", 40, now + 100});
            };
        }
        FrameAt(g, now);
        EXPECT_EQ(g.ScreenText(Name::ContestCountdownText), c.text);
        // Colour means nothing on an empty text, so the white in that row is only a filler and is
        // not checked.
        if (!c.text.empty()) {
            EXPECT_EQ(g.ScreenTextColor(Name::ContestCountdownText), c.colour);
        }
        // The session's own countdown is kept up to date even when the line shows a battle
        // instead, and it drops to 0 when there is no contest length.
        EXPECT_EQ(Session().tournamentSecondsLeft, c.period > 0 ? c.secondsLeft : 0);
    }
}

// The result runs from 3600 down to 1 and is never 0 for a valid period: the instant a period ends
// is the first instant of the next one.
TEST(HudTimers, ContestSecondsLeftStaysWithinOnePeriod) {
    EXPECT_EQ(ContestSecondsLeft(5 * 3600, 5, 3600), 3600) << "a period just began";
    EXPECT_EQ(ContestSecondsLeft(5 * 3600 - 1, 5, 3600), 1) << "a period about to end";
    // A clock before the first period (not yet set by the server) still counts within one.
    EXPECT_EQ(ContestSecondsLeft(0, 5, 3600), 3600);
    // 100 - 18000 is -17900, and the C++ remainder by 3600 is -3500. Subtracting that from the
    // period would give 7100, more than a whole period; the remainder has to be brought up to 100
    // first, which leaves 3500.
    EXPECT_EQ(ContestSecondsLeft(100, 5, 3600), 3500);
    // A period of zero or less must return before the remainder is taken, since an integer
    // remainder by 0 is undefined.
    EXPECT_EQ(ContestSecondsLeft(kNow, 5, 0), 0);
    EXPECT_EQ(ContestSecondsLeft(kNow, 5, -60), 0);
}

// Level and catch count change after the state does, so the old texts "4" and "Fish Caught: 0"
// prove that the ordinary HUD refresh is skipped during the strike. Battle settling, the frame
// rate and the rod button's glow carry on.
TEST(Hud, FromTheStrikeToTheEndOfTheFightOnlyTheFrameWideStepsRun) {
    FishingScene g;
    int settled = 0;
    g.manager->hudHooks.settleBattle = [&] { ++settled; };
    g.manager->hudHooks.streakBonusPercent = [] { return 5; };
    g.manager->ShowSideArea(true);
    g.Profile().curLevel = 3;
    FrameAt(g, kNow);
    EXPECT_EQ(g.ScreenText(Name::LevelText), "4");

    g.SetState(GAME_STATE_STRIKE_RUN);
    g.Profile().curLevel = 7;
    g.Profile().todaysBassCount = 12;
    // Emptied so that any text found after the frames must have been written during the strike.
    g.Object(SceneName::FrameRateText)->GetComponent<engine::Text>()->SetText("");
    g.Frames(3);
    EXPECT_EQ(g.State(), GAME_STATE_STRIKE_RUN);
    EXPECT_EQ(g.ScreenText(Name::LevelText), "4");
    EXPECT_EQ(g.ScreenText(Name::FishCaughtText), "Fish Caught: 0");
    EXPECT_FALSE(g.Text(SceneName::FrameRateText).empty()) << "still measured";
    // One frame before the strike and three during it: settling runs once per frame in both
    // states.
    EXPECT_EQ(settled, 4);
    EXPECT_TRUE(
        g.Screen(Name::RodButtonEffect)->GetComponent<engine::ParticleSystem>()->isPlaying());

    // Back in the fishing state, a single frame is enough to catch up with everything that changed
    // in the meantime.
    g.SetState(GAME_STATE_FISHING_RUN);
    g.Frames(1);
    EXPECT_EQ(g.ScreenText(Name::LevelText), "8");
    EXPECT_EQ(g.ScreenText(Name::FishCaughtText), "Fish Caught: 12");
}

TEST(Hud, TheRodButtonGlowsOnlyWhileItCanBePressedDuringAStreak) {
    const struct {
        bool shown, interactable;
        int streakBonus;
        bool glows;
    } cases[] = {
        {true, true, 5, true},
        {true, true, 0, false},
        {true, false, 10, false},
        {false, true, 10, false},
    };
    for (const auto& c : cases) {
        FishingScene g;
        const auto effect = g.Screen(Name::RodButtonEffect)->GetComponent<engine::ParticleSystem>();
        // Starting lit makes the negative rows meaningful: the HUD has to stop the effect, not
        // merely refrain from starting it.
        effect->Play();  // lit from an earlier streak
        g.manager->hudHooks.streakBonusPercent = [&c] { return c.streakBonus; };
        g.Object(SceneName::RodButton)->SetActive(c.shown);
        g.Object(SceneName::RodButton)
            ->GetComponent<engine::Button>()
            ->SetInteractable(c.interactable);
        g.Frames(1);
        EXPECT_EQ(effect->isPlaying(), c.glows)
            << c.shown << c.interactable << " bonus " << c.streakBonus;
    }
}

// Texts use 16 ounces to the pound: 21 is 1 lb 5 oz, 37 is 2 lb 5 oz and 50 is 3 lb 2 oz. The
// battle ounces and today's ounces differ on purpose, so a panel reading the wrong field would
// show.
TEST(Hud, ABattleReplacesTheWeightWithThePanelAndTheStatusLine) {
    FishingScene g;
    std::optional<HudBattleView> battle = HudBattleView{"Rival", 37, kNow + 600};
    // Captured by reference, so the reset further down ends the battle for the next frame without
    // a new hook. The local has to outlive every frame stepped here.
    g.manager->hudHooks.battleNow = [&battle] { return battle; };
    g.Profile().nickname = "Me";
    g.Profile().battleOunces = 21;
    g.Profile().todaysOunces = 50;
    g.Profile().todaysBassCount = 1234;
    g.Screen(Name::BattlePanel)->SetActive(false);

    FrameAt(g, kNow);
    EXPECT_TRUE(g.Shown(Name::BattlePanel));
    EXPECT_FALSE(g.Shown(Name::WeightText));
    EXPECT_EQ(g.ScreenText(Name::BattlePlayerNameText), "Me");
    EXPECT_EQ(g.ScreenText(Name::BattlePlayerOuncesText), "1 lb 5 oz");
    EXPECT_EQ(g.ScreenText(Name::BattleOpponentNameText), "Rival");
    EXPECT_EQ(g.ScreenText(Name::BattleOpponentOuncesText), "2 lb 5 oz");
    EXPECT_EQ(g.ScreenText(Name::FishCaughtText), "You're in a Battle!");
    EXPECT_EQ(g.ScreenTextColor(Name::FishCaughtText), kHudYellow);

    battle.reset();
    g.Frames(1);
    EXPECT_FALSE(g.Shown(Name::BattlePanel));
    EXPECT_TRUE(g.Shown(Name::WeightText));
    EXPECT_EQ(g.ScreenText(Name::WeightText), "3 lb 2 oz");
    EXPECT_EQ(g.ScreenText(Name::FishCaughtText), "Fish Caught: 1,234");
    EXPECT_EQ(g.ScreenTextColor(Name::FishCaughtText), kHudWhite);
}

// The third number of a level is its length in minutes. Level 1 picks the second entry, 60
// minutes, and 3000 of its 3600 s have passed. The text is 9:59 and not 10:00 because the talent
// countdown runs one second short; the frenzy countdown does not, so 90 s reads 1:30.
TEST(Hud, TalentAndFrenzyTimersShowOnlyTimeStillToRun) {
    FishingScene g;
    g.manager->talentTable[TALENT_TYPE_EXPERT_REELER].levels = {{5, 100, 10}, {10, 300, 60}};
    g.Profile().currentTalentUpgrade = TALENT_TYPE_EXPERT_REELER;
    g.Profile().talentLevels[TALENT_TYPE_EXPERT_REELER] = 1;  // buying the 60-minute level
    g.Profile().currentTalentUpgradeStartTime = kNow - 3000;
    Session().fishFrenzyEndTime = kNow + 90;
    FrameAt(g, kNow);
    EXPECT_EQ(g.ScreenText(Name::TalentTimerText), "9:59");
    EXPECT_EQ(g.ScreenText(Name::FishFrenzyTimerText), "1:30");

    // 600 s later the talent has -1 s left, which must give an empty text and not a negative one,
    // and the frenzy ended 510 s ago.
    FrameAt(g, kNow + 600);
    EXPECT_EQ(g.ScreenText(Name::TalentTimerText), "") << "the upgrade is due";
    EXPECT_FALSE(g.Shown(Name::FishFrenzyPanel)) << "the frenzy is over";
}

// Ten minutes less the one second gives 599 at the start of an upgrade. The table holds a single
// level for this talent, so level 1 is already past its end, and a negative level is refused as
// well.
TEST(HudTimers, TalentTimeLeftIsNoneForATalentOrLevelOutsideTheTable) {
    TalentTable table{};
    table[TALENT_TYPE_WISE_FISHERMAN].levels = {{5, 100, 10}};
    PlayerProfile profile;
    profile.currentTalentUpgradeStartTime = kNow;
    const struct {
        int talent, level;
        std::optional<std::int64_t> left;
    } cases[] = {
        {TALENT_TYPE_WISE_FISHERMAN, 0, 599},
        {TALENT_TYPE_NONE, 0, std::nullopt},
        {MAX_NUM_TALENT_TYPES, 0, std::nullopt},
        {TALENT_TYPE_WISE_FISHERMAN, 1, std::nullopt},
        {TALENT_TYPE_WISE_FISHERMAN, -3, std::nullopt},
    };
    for (const auto& c : cases) {
        profile.currentTalentUpgrade = c.talent;
        // Guards the test's own write: the out-of-range talents in the rows are not valid indexes
        // into talentLevels.
        if (c.talent >= 0 && c.talent < MAX_NUM_TALENT_TYPES) {
            profile.talentLevels[static_cast<std::size_t>(c.talent)] = c.level;
        }
        EXPECT_EQ(TalentUpgradeSecondsLeft(table, profile, kNow), c.left)
            << c.talent << " at level " << c.level;
    }
}

// Lake 2 comes first, so that the fallback to lake 0 for index 42 is seen as a change of text and
// not as something left over from the start.
TEST(Hud, TheLakeNameComesFromTheCatalogEvenForABadLakeIndex) {
    FishingScene g;
    g.Profile().currentLake = 2;
    g.Frames(1);
    EXPECT_EQ(g.ScreenText(Name::LakeNameText), g.manager->lakeDefinitions[2].lakeName);
    g.Profile().currentLake = 42;
    g.Frames(1);
    EXPECT_EQ(g.ScreenText(Name::LakeNameText), g.manager->lakeDefinitions[0].lakeName);
}

// The header needs the welcome tutorial, and its buttons need the talent tutorial. The frenzy
// button also needs the feature value 1 and a level index of at least 4; value 2 hides it even at
// level 9. The count item shows at 100 catches against a threshold of 80 but is gone at exactly
// 80.
TEST(Hud, TheHeaderFollowsTheTutorialsTheFrenzySwitchAndTheCatchThreshold) {
    const struct {
        const char* name;
        bool welcomeShown, talentTutorialShown;
        int frenzyFeature, level, totalBassCount;
        bool header, buttons, frenzyButton, countItem;
    } cases[] = {
        // The header stays hidden; what sits on it is decided when it is first shown.
        {"before the first fish", false, true, 1, 9, 100, false, true, true, true},
        {"before the talent tutorial", true, false, 1, 9, 100, true, false, false, true},
        {"frenzy offered from level index 4", true, true, 1, 4, 100, true, true, true, true},
        {"too early for the frenzy", true, true, 1, 3, 100, true, true, false, true},
        {"frenzy switched off", true, true, 2, 9, 100, true, true, false, true},
        {"catches at the threshold", true, true, 1, 9, 80, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FishingScene g;
        int catchemRefreshed = 0;
        g.manager->hudHooks.updateCatchemRewardsButton = [&] { ++catchemRefreshed; };
        g.server->messageGameSettings.chosenFrenzyAvailable = c.frenzyFeature;
        g.server->messageGameSettings.xThreshold = 80;
        g.Profile().welcomeTutorialShown = c.welcomeShown;
        g.Profile().talentTutorialShown = c.talentTutorialShown;
        g.Profile().curLevel = c.level;
        g.Profile().totalBassCount = c.totalBassCount;
        // Everything the header decides on is switched on first, so a hidden item was hidden by
        // ShowUIArea and did not merely start that way.
        for (Name item : {Name::HeaderButton1, Name::HeaderButton4, Name::HeaderFrenzyButton,
                          Name::HeaderCountItem}) {
            g.Screen(item)->SetActive(true);
        }

        g.manager->ShowUIArea(true, UI_AREA_MAIN_GAME);
        EXPECT_EQ(g.manager->headerAreaShown, c.header);
        for (Name shownWithHeader :
             {Name::HeaderArea, Name::HeaderItem1, Name::HeaderItem2, Name::CastsTimerText2}) {
            EXPECT_EQ(g.Shown(shownWithHeader), c.header);
        }
        EXPECT_EQ(g.Shown(Name::HeaderButton1), c.buttons);
        EXPECT_EQ(g.Shown(Name::HeaderButton4), c.buttons);
        EXPECT_EQ(g.Shown(Name::HeaderFrenzyButton), c.frenzyButton);
        EXPECT_EQ(g.Shown(Name::HeaderCountItem), c.countItem);
        // The rewards button is refreshed once per showing, and not at all while the header is
        // held back.
        EXPECT_EQ(catchemRefreshed, c.welcomeShown ? 1 : 0);

        g.manager->ShowUIArea(false, UI_AREA_MAIN_GAME);
        EXPECT_FALSE(g.manager->headerAreaShown);
        EXPECT_FALSE(g.Shown(Name::HeaderArea));
        EXPECT_FALSE(g.Shown(Name::HeaderItem1));
    }
}

// Each part has its own condition: the side panel follows the talent tutorial, the lure button
// needs a lure level above 0, and the rod button waits for its tutorial step. The rows mix these
// so that no two conditions can be swapped unnoticed. The lake name has no condition.
TEST(Hud, TheSideAndBottomAreasShowWhatThePlayerHasReached) {
    const struct {
        bool talentTutorialShown;
        int lureLevel;
        bool rodStepDone;
    } cases[] = {{false, 0, false}, {true, 0, true}, {true, 2, false}, {false, 1, true}};
    for (const auto& c : cases) {
        FishingScene g;
        g.Profile().talentTutorialShown = c.talentTutorialShown;
        g.Profile().lureLevel = c.lureLevel;
        g.Profile().tutorialDone[static_cast<std::size_t>(
            FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE)] = c.rodStepDone;
        g.manager->ShowUIArea(true, UI_AREA_MAIN_GAME);
        EXPECT_TRUE(g.manager->sideAreaShown);
        EXPECT_EQ(g.Shown(Name::SidePanel), c.talentTutorialShown);
        EXPECT_EQ(g.Shown(Name::ChangeLureButton), c.lureLevel > 0);
        EXPECT_EQ(g.Object(SceneName::RodButton)->activeSelf(), c.rodStepDone);
        EXPECT_TRUE(g.Shown(Name::LakeNameText));

        g.manager->ShowUIArea(false, UI_AREA_MAIN_GAME);
        for (Name hidden : {Name::SidePanel, Name::ChangeLureButton, Name::LakeNameText}) {
            EXPECT_FALSE(g.Shown(hidden));
        }
        EXPECT_FALSE(g.Object(SceneName::RodButton)->activeSelf());
        // The area flags are cleared along with the objects, so later code that asks whether an
        // area is up gets the right answer.
        EXPECT_FALSE(g.manager->sideAreaShown || g.manager->bottomAreaShown);
    }
}

TEST(Hud, TheHookSetAndFightAreasSwitchAloneAndTheResultsAreaChangesNothing) {
    FishingScene g;
    g.manager->ShowUIArea(true, UI_AREA_MAIN_GAME);
    g.manager->ShowUIArea(true, UI_AREA_SET_HOOK);
    EXPECT_TRUE(g.Shown(Name::SetHookArea));
    EXPECT_FALSE(g.Shown(Name::FightFishArea));
    g.manager->ShowUIArea(true, UI_AREA_FIGHT_FISH);
    g.manager->ShowUIArea(false, UI_AREA_SET_HOOK);
    EXPECT_FALSE(g.Shown(Name::SetHookArea));
    EXPECT_TRUE(g.Shown(Name::FightFishArea));

    // A snapshot of every named screen object, compared after both calls with show true and false.
    // Neither the results area nor the out-of-range MAX_NUM_UI_AREAS may touch any of them.
    std::vector<bool> before;
    for (int i = 0; i < static_cast<int>(Name::Count); ++i) {
        before.push_back(g.Shown(static_cast<Name>(i)));
    }
    for (bool show : {true, false}) {
        g.manager->ShowUIArea(show, UI_AREA_SET_HOOK_RESULTS);
        g.manager->ShowUIArea(show, MAX_NUM_UI_AREAS);
    }
    for (int i = 0; i < static_cast<int>(Name::Count); ++i) {
        EXPECT_EQ(g.Shown(static_cast<Name>(i)), before[static_cast<std::size_t>(i)])
            << FishingScreenObjectName(static_cast<Name>(i));
    }
    EXPECT_TRUE(g.manager->headerAreaShown);
}

// Blurs are counted: two blurs make 2, the first unblur leaves 1 and the screen stays blurred, the
// second reaches 0 and clears it. The count must stop at 0. Were a stray unblur to make it -1, the
// next blur would only get back to 0 and its popup would open over a sharp background.
TEST(Hud, NestedBlursEndWithTheLastAndAStrayUnblurChangesNothing) {
    FishingScene g;
    const auto blurred = [&g] { return g.Shown(Name::BackgroundBlur); };
    g.Screen(Name::BackgroundBlur)->SetActive(false);
    g.manager->UnBlurBackground();
    EXPECT_EQ(g.manager->blurCount, 0);
    EXPECT_FALSE(blurred());

    g.manager->BlurBackground();
    g.manager->BlurBackground();
    EXPECT_TRUE(blurred());
    g.manager->UnBlurBackground();
    EXPECT_TRUE(blurred()) << "the outer popup is still open";
    g.manager->UnBlurBackground();
    EXPECT_FALSE(blurred());
    g.manager->UnBlurBackground();
    g.manager->BlurBackground();
    EXPECT_TRUE(blurred()) << "the stray unblur left no debt behind";
    EXPECT_EQ(g.manager->blurCount, 1);
}

TEST(Hud, TappingTheCoinsExplainsThemAndBringsTheAreasBackAfterwards) {
    FishingScene g;
    // Capture begins once the scene is built, so sounds from startup are not in the list compared
    // below.
    TraceCapture trace;
    g.Profile().curLevel = 6;
    g.manager->ShowUIArea(true, UI_AREA_MAIN_GAME);

    g.manager->ButtonPressedCoinArea();
    EXPECT_EQ(trace.Lines("sound"),
              std::vector<std::string>{"sound clip=" + std::to_string(AUDIO_CLIP_HIT_02)});
    EXPECT_FALSE(g.manager->headerAreaShown || g.manager->sideAreaShown ||
                 g.manager->bottomAreaShown);
    const auto events = g.fake.analytics->EventsNamed("HELP_Coins");
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].params.size(), 1u);
    EXPECT_EQ(events[0].params[0].key, "Player Level");
    // Analytics gets the raw level index, 6, where the HUD would show 7. std::get also pins the
    // type, as it throws if the parameter holds anything but a 64-bit integer.
    EXPECT_EQ(std::get<std::int64_t>(events[0].params[0].value), 6);
    ASSERT_FALSE(g.openings.empty());
    EXPECT_EQ(g.openings.back().popup, SceneObjectName(SceneName::TutorialPopup));
    EXPECT_EQ(g.openings.back().param, TUTORIAL_TYPE_HELP_WHAT_ARE_COINS);

    // Closing runs the onClose callback stored in the launch record, and that callback is what
    // brings the three areas back.
    g.ClosePopup(SceneName::TutorialPopup);
    EXPECT_TRUE(g.manager->headerAreaShown && g.manager->sideAreaShown &&
                g.manager->bottomAreaShown);
    EXPECT_TRUE(g.Shown(Name::HeaderArea));

    g.manager->ButtonPressedSettings();
    EXPECT_EQ(g.openings.back().popup, SceneObjectName(SceneName::SettingsPopup));
    EXPECT_EQ(g.openings.back().param, 0);
}

TEST(HudBadges, TheLakesBadgeWaitsForALakeTheNextLevelReaches) {
    const LakeCatalog lakes = BuildLakeDefinitions();
    // The rows below are built around this unlock level. If the catalog changes, the test stops
    // here instead of failing row by row.
    ASSERT_EQ(lakes[1].unlockLevel, 8);
    const struct {
        int level;
        bool tutorialShown, lakeOneUnlocked, buttonInteractable, badge;
    } cases[] = {
        {7, true, false, true, true},   {7, true, false, false, false},
        {7, true, true, true, false},   {6, true, false, true, false},
        {7, false, false, true, false}, {-5, true, false, true, false},
    };
    // The badge looks one level ahead: index 7 reaches 8 and qualifies, while 6 reaches only 7. It
    // also needs the lakes tutorial done, the lake still locked and a button that can be pressed.
    for (const auto& c : cases) {
        PlayerProfile profile;
        profile.curLevel = c.level;
        profile.lakesTutorialShown = c.tutorialShown;
        profile.lakeUnlocked[1] = c.lakeOneUnlocked ? 1 : 0;
        EXPECT_EQ(LakesBadgeShown(lakes, profile, c.buttonInteractable), c.badge)
            << "level " << c.level << " tutorial " << c.tutorialShown << " unlocked "
            << c.lakeOneUnlocked << " button " << c.buttonInteractable;
    }
}

// The talent's level is the index of the next one to buy, and the second number is its price. At
// level 0, 100 coins are enough and 99 are not; at level 1 it takes 500. Level 2 is past the
// table, so no sum helps, and -2 is treated as level 0. An upgrade already running hides the
// badge.
TEST(HudBadges, TheTalentsBadgeWantsALevelThePlayerCanPayForAndIsAllowedToBuy) {
    TalentTable talents{};
    talents[TALENT_TYPE_MASTER_ANGLER].levels = {{5, 100, 10}, {10, 500, 60}};
    const struct {
        int level, coins;
        bool requirementMet, tutorialShown, upgradeRunning, badge;
    } cases[] = {
        {0, 100, true, true, false, true},    {0, 99, true, true, false, false},
        {1, 300, true, true, false, false},   {1, 500, true, true, false, true},
        {2, 10000, true, true, false, false}, {0, 100, false, true, false, false},
        {0, 100, true, false, false, false},  {0, 100, true, true, true, false},
        {-2, 100, true, true, false, true},
    };
    for (const auto& c : cases) {
        PlayerProfile profile;
        profile.talentLevels[TALENT_TYPE_MASTER_ANGLER] = c.level;
        profile.coins = c.coins;
        profile.talentTutorialShown = c.tutorialShown;
        profile.currentTalentUpgrade =
            c.upgradeRunning ? TALENT_TYPE_WISE_FISHERMAN : TALENT_TYPE_NONE;
        const auto met = [&c](int talent) {
            return c.requirementMet && talent == TALENT_TYPE_MASTER_ANGLER;
        };
        EXPECT_EQ(TalentsBadgeShown(talents, profile, met), c.badge)
            << "level " << c.level << ", " << c.coins << " coins";
    }
    PlayerProfile rich;
    rich.talentTutorialShown = true;
    rich.coins = 10000;
    // An empty std::function throws when called, so the rule has to be tested for before use, and
    // its absence counts as nothing being allowed.
    EXPECT_FALSE(TalentsBadgeShown(talents, rich, {})) << "no requirement rule yet";
}

TEST(Hud, BadgesFollowTheirFeaturesAndTheSpareOneStaysHidden) {
    FishingScene g;
    bool ready = true;
    g.manager->hudHooks.achievementBadgeShown = [&ready] { return ready; };
    g.manager->hudHooks.gearBadgeShown = [&ready] { return ready; };
    g.manager->hudHooks.battleBadgeShown = [&ready] { return ready; };
    // Forced on, so that the hidden state after one frame shows the HUD switching it off.
    g.Screen(Name::SpareBadge)->SetActive(true);
    g.Frames(1);
    for (Name badge : {Name::AchievementsBadge, Name::GearBadge, Name::BattleBadge}) {
        EXPECT_TRUE(g.Shown(badge)) << FishingScreenObjectName(badge);
    }
    EXPECT_FALSE(g.Shown(Name::SpareBadge));
    ready = false;
    g.Frames(1);
    for (Name badge : {Name::AchievementsBadge, Name::GearBadge, Name::BattleBadge}) {
        EXPECT_FALSE(g.Shown(badge)) << FishingScreenObjectName(badge);
    }
}

// When a gift falls due, the badge is shown at its own scale of 0.5 and the tween is started.
// Later frames must not set the scale again, or the pulse would be held still; two frames on, the
// scale has to differ.
TEST(Hud, TheGiftBadgePulsesFromItsOwnScaleWhileAGiftWaits) {
    FishingScene g;
    const auto badge = g.Screen(Name::GiftBadge);
    const auto pulse = badge->GetComponent<engine::Tween>();
    g.Profile().nextGiftAvailableTic = kNow + 10;
    FrameAt(g, kNow);
    EXPECT_FALSE(badge->activeSelf());

    FrameAt(g, kNow + 11);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(pulse->isPlaying());
    EXPECT_EQ(badge->transform().localScale(), glm::vec3(0.5f));
    g.Frames(2);
    EXPECT_NE(badge->transform().localScale(), glm::vec3(0.5f)) << "left to pulse";

    // Pushing the next gift a day ahead hides the badge and pauses its tween, so it does not run
    // on unseen.
    g.Profile().nextGiftAvailableTic = kNow + 86400;
    g.Frames(1);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_TRUE(pulse->isPaused());
}

// The setting is in minutes, so 60 means 3600 s since the last frenzy began. Exactly 3600 is
// enough and 3599 is not. A running frenzy hides the badge even after 7200 s.
TEST(Hud, TheFrenzyBadgeAppearsOnceTheWaitBetweenFrenziesIsOver) {
    const struct {
        std::int64_t sinceLastFrenzy;
        bool frenzyOn, badge;
    } cases[] = {{3600, false, true}, {3599, false, false}, {7200, true, false}};
    for (const auto& c : cases) {
        FishingScene g;
        g.server->messageGameSettings.chosenFrenzyMinutesBetweenFrenzies = 60;
        g.Profile().fishFrenzyStartTime = kNow - c.sinceLastFrenzy;
        Session().fishFrenzyEndTime = c.frenzyOn ? kNow + 60 : 0;
        FrameAt(g, kNow);
        EXPECT_EQ(g.Shown(Name::FishFrenzyBadge), c.badge) << c.sinceLastFrenzy;
    }
}

// A line is written only when a value differs from the last one reported. Four changes before the
// first frame give one line, the two further frames add none, and each later change adds one. The
// level is traced as shown on the HUD, so index 2 appears as 3.
TEST(Hud, TheTraceReportsCastsCoinsOrbsAndLevelWhenOneChanges) {
    FishingScene g;
    TraceCapture trace;
    g.Profile().SetCastsRemaining(4);
    g.Profile().SetCoins(1500);
    g.Profile().SetOrbs(7);
    g.Profile().curLevel = 2;
    g.Frames(3);
    EXPECT_EQ(trace.Lines("hud"),
              (std::vector<std::string>{"hud casts=4 coins=1500 orbs=7 level=3"}));
    g.Profile().SetOrbs(9);
    g.Frames(2);
    g.Profile().curLevel = 3;
    g.Frames(1);
    EXPECT_EQ(trace.Lines("hud"), (std::vector<std::string>{
                                      "hud casts=4 coins=1500 orbs=7 level=3",
                                      "hud casts=4 coins=1500 orbs=9 level=3",
                                      "hud casts=4 coins=1500 orbs=9 level=4",
                                  }));
}

}  // namespace
