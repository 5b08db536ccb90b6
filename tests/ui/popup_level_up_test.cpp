/*
 * Drives the level-up popup through a simulated game world and checks the functions that pick tips
 * and reminder stages on their own. The popup tests raise a flag on the manager, run frames until
 * the popup opens, then read the profile, the session and the manager's pending flags. The bonus
 * casts arrive on opening, whereas the orbs wait for OK and the closing waits for a successful
 * upload. The prompt tests need no world: they feed plain facts into a function and compare its
 * answer with a table row.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/bonus_round_type.h"
#include "profile/talent_definition.h"
#include "tests/ui/bonus_round_world.h"
#include "ui/level_up_prompts.h"

namespace {

using ui_test::BonusRoundWorld;
using ui_test::ButtonAt;
using ui_test::Shown;
using ui_test::TraceLog;

// As the chain's level-up link opens it: the level raised first.
void RaiseLevel(BonusRoundWorld& w, int newLevel) {
    // The stored level is one less than what GetLevel() returns, while the popup's title is one
    // more: for newLevel 6, curLevel is 5 and the title reads "LEVEL 7".
    w.Profile().curLevel = newLevel - 1;
    w.manager->levelUpPending = 1;
    w.Frames(1);
    ASSERT_TRUE(w.levelUp->isOpen);
    ASSERT_EQ(w.Profile().GetLevel(), newLevel);
}

TEST(LevelUpPopup, GivesAFifthOfTheMaximumCastsAtOnceUpToTheMaximum) {
    struct Case {
        int heartyLevel;  // the maximum is 6 plus this
        int castsLeft;
        const char* text;
        int castsAfter;
    };
    // The fifth is cut to a whole number: 6 / 5 gives 1 and 14 / 5 gives 2. From 13 casts the 2
    // would make 15, so the result stops at 14. The text changes to "Casts Refilled!" when the
    // maximum is reached, even if the whole bonus fitted, as in 5 + 1 = 6.
    const Case cases[] = {{0, 4, "Casts +1", 5},
                          {0, 5, "Casts Refilled!", 6},
                          {0, 0, "Casts +1", 1},
                          {8, 0, "Casts +2", 2},
                          {8, 13, "Casts Refilled!", 14}};
    for (const Case& c : cases) {
        // Each row gets a new world, so casts and talent levels from one row cannot reach the
        // next.
        BonusRoundWorld w;
        // The talent goes in before the casts, so that 13 casts already lie below the raised
        // maximum of 14 when they are set.
        w.Profile().talentLevels[TALENT_TYPE_HEARTY_FISHERMAN] = c.heartyLevel;
        w.Profile().SetCastsRemaining(c.castsLeft);
        RaiseLevel(w, 3);
        EXPECT_EQ(w.levelUp->castsBonusText->text(), c.text) << c.heartyLevel << "/" << c.castsLeft;
        EXPECT_EQ(w.Profile().GetCastsRemaining(), c.castsAfter)
            << c.heartyLevel << "/" << c.castsLeft;
    }
}

TEST(LevelUpPopup, OkPaysTheOrbsOnceAndClosesOnlyAfterItsOwnUploadIntoAFreshFishingStart) {
    BonusRoundWorld w;
    TraceLog trace;
    w.Session().orbsPerLevel = 3;
    w.Profile().SetOrbs(10);
    w.Profile().SetCastsRemaining(2);
    w.Profile().catchesSinceLevelUp = 7;
    // Saving now puts a 7 into the stored profile. Without it, the stored 0 at the end would not
    // prove that closing the popup wrote anything.
    w.manager->SaveUserID();
    ASSERT_EQ(ui_test::SavedProfile(w.settings).catchesSinceLevelUp, 7);
    RaiseLevel(w, 6);
    EXPECT_EQ(w.levelUp->levelText->text(), "LEVEL 7");
    EXPECT_EQ(w.levelUp->orbsRewardText->text(), "+3");
    EXPECT_FALSE(Shown(w.fishingHud));
    // The popup stays open for a while without a press, to show that time alone does not pay the
    // orbs.
    w.Frames(12);
    EXPECT_EQ(w.Profile().GetOrbs(), 10);  // not before OK

    w.Tap(*ButtonAt(*w.levelUp, "Panel/OkButton"));
    // The second press comes straight after the tap, before another frame. The balance must be 10
    // + 3 = 13 and not 16.
    w.levelUp->OkButtonPressed();
    EXPECT_EQ(w.Profile().GetOrbs(), 13);
    EXPECT_TRUE(trace.Has("level up level=7 casts=+1 orbs=+3"));
    EXPECT_TRUE(w.Session().statsUploadPending);
    // While the upload runs, the saving indicator stands in for the OK button, so the player sees
    // why the popup remains and has nothing to press.
    w.Frames(3);
    EXPECT_TRUE(w.levelUp->isOpen);
    EXPECT_TRUE(Shown(w.levelUp->savingIndicator));
    EXPECT_FALSE(Shown(w.levelUp->okButton->gameObject().handle()));

    // A failed upload must not release the popup. The pending flag stays set, so a later success
    // can still close it.
    BonusRoundWorld::EndUpload(-1);  // asked for again, still waiting
    w.Frames(1);
    EXPECT_TRUE(w.levelUp->isOpen);
    EXPECT_TRUE(w.Session().statsUploadPending);

    // From here the upload succeeds, and one frame is enough to close the popup. The catch counter
    // must then be 0 both in memory and in the saved profile, and the orbs must still be 13, so
    // neither the failed upload nor the closing pays again.
    GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    BonusRoundWorld::EndUpload(1);
    w.Frames(1);
    EXPECT_FALSE(w.levelUp->isOpen);
    EXPECT_EQ(w.Profile().catchesSinceLevelUp, 0);
    EXPECT_EQ(w.Profile().GetOrbs(), 13);
    EXPECT_TRUE(Shown(w.fishingHud));
    EXPECT_EQ(ui_test::SavedProfile(w.settings).catchesSinceLevelUp, 0);
}

TEST(LevelUpPopup, ClosingSetsTheGameStateBackToTheFishingStart) {
    BonusRoundWorld w;
    RaiseLevel(w, 2);
    w.levelUp->OkButtonPressed();
    BonusRoundWorld::EndUpload(1);
    GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    // Calling Update directly runs the popup without a whole world frame, so the state read below
    // is the one the popup itself left behind.
    w.levelUp->Update();
    EXPECT_FALSE(w.levelUp->isOpen);
    EXPECT_EQ(GameManagerScript::gameState, GAME_STATE_FISHING_INIT);
}

TEST(LevelUpPopup, SparklesComeThreeTimesThenTheCelebrationStays) {
    BonusRoundWorld w;
    RaiseLevel(w, 2);
    w.Frames(1);
    EXPECT_EQ(w.levelUp->sparkles.size(), 1u);
    // The count and the list are separate: the count tells how many sparkles have come, the list
    // holds those still present. Both are 3 here, but the list must be empty once the final state
    // runs, while the celebration particles stay visible.
    ASSERT_TRUE(w.FramesUntil([&] { return w.levelUp->sparkleCount == 3; }));
    EXPECT_EQ(w.levelUp->sparkles.size(), 3u);
    ASSERT_TRUE(w.FramesUntil(
        [&] { return w.levelUp->animState == PopupLevelUpScript::LEVEL_UP_STATE_THE_REST_RUN; }));
    EXPECT_TRUE(w.levelUp->sparkles.empty());
    EXPECT_TRUE(Shown(w.levelUp->celebrationParticles->gameObject().handle()));
}

TEST(LevelUpPopup, TheBonusRoundIsOfferedAtOnceUnlessAQuickOrFriendBattleRuns) {
    struct Case {
        int battleKind;
        bool running;
        bool postponed;
    };
    // Postponing takes both a nonzero battle kind and a running battle. Kind 0 with a battle
    // running, or kind 1 or 2 with none, still offers the round at once.
    const Case cases[] = {{1, true, true},   {2, true, true},   {0, true, false},
                          {1, false, false}, {2, false, false}, {0, false, false}};
    for (const Case& c : cases) {
        BonusRoundWorld w;
        w.Profile().battleJoined = c.battleKind;
        // The flag is copied into the callback, which therefore does not depend on the loop
        // variable.
        w.manager->battleIsRunning = [running = c.running] { return running; };
        RaiseLevel(w, 3);
        // Exactly one of the two marks may be set: the session's postponed value or the manager's
        // pending flag. With both, the round would be recorded twice; with neither, it would be
        // lost.
        EXPECT_EQ(w.Session().postponedBonusRound, c.postponed ? kPostponedChooseBonusRound : 0)
            << c.battleKind << c.running;
        EXPECT_EQ(w.manager->pendingChooseBonusRound, !c.postponed) << c.battleKind << c.running;
    }
}

TEST(LevelUpPopup, TheBattleButtonLakeExciterAndBattleTipFollowTheLevel) {
    BonusRoundWorld w;
    w.Session().battleUnlockLevel = 9;
    const int unlockAt = w.manager->lakeDefinitions[1].unlockLevel;
    RaiseLevel(w, 9);  // the battle tip's level too
    EXPECT_TRUE(w.manager->battleButtonQueued);
    EXPECT_TRUE(w.manager->secondBattlePending);
    // The lake is due when its unlock level is one above GetLevel(), the number in the popup's
    // title. At 9 that means an unlock level of 10, and comparing with the table's value keeps the
    // test valid if the lake's level changes.
    EXPECT_EQ(w.manager->pendingLakeUnlockedPopup, unlockAt == 10);

    BonusRoundWorld inBattle;
    // The level is again 9, so the missing button and tip come from these two settings and not
    // from the level.
    inBattle.Session().battleUnlockLevel = -1;
    inBattle.manager->battleState = [] { return 2; };
    RaiseLevel(inBattle, 9);
    EXPECT_FALSE(inBattle.manager->battleButtonQueued);
    EXPECT_FALSE(inBattle.manager->secondBattlePending);

    BonusRoundWorld lake;
    RaiseLevel(lake, unlockAt - 1);
    EXPECT_TRUE(lake.manager->pendingLakeUnlockedPopup);
}

TEST(LevelUpPrompts, TheTipOfEachLevel) {
    using enum LevelUpTip;
    struct Case {
        int level;
        int gear;
        int talents;
        bool noUpgrade;
        int orbs;
        int group;
        LevelUpTip tip;
    };
    // Row order is level, gear, talents, noUpgrade, orbs, group, tip. When several tips fit, the
    // level decides which wins: at 5 the talent tip beats gear (gear 0, talents 2), at 8 gear
    // beats talent (gear 1, talents 0). At 11 the order is gear, talent, then battle, and the
    // talent tip drops out when noUpgrade is false. Level 24 needs 100 orbs, so 99 gives none.
    // Group 1 gets its first gear tip at level 2 instead of 1.
    const Case cases[] = {
        {1, 0, 0, true, 0, 0, Gear},     {1, 0, 0, true, 0, 1, None},
        {2, 0, 0, true, 0, 1, Gear},     {2, 1, 0, true, 0, 1, None},
        {4, 20, 20, false, 0, 0, Spots}, {5, 0, 2, true, 0, 0, Talent},
        {5, 1, 2, false, 0, 0, Gear},    {5, 2, 3, true, 0, 0, None},
        {8, 1, 0, true, 0, 0, Gear},     {8, 2, 2, true, 0, 0, Talent},
        {8, 2, 2, false, 0, 0, None},    {8, 2, 3, true, 0, 0, None},
        {9, 0, 0, true, 0, 0, Battle},   {11, 2, 0, true, 0, 0, Gear},
        {11, 3, 3, true, 0, 0, Talent},  {11, 3, 3, false, 0, 0, Battle},
        {12, 3, 3, false, 0, 0, None},   {13, 9, 4, true, 0, 0, Talent},
        {14, 9, 5, true, 0, 0, None},    {15, 9, 4, false, 0, 0, Battle},
        {18, 5, 9, true, 0, 0, Gear},    {21, 0, 6, true, 0, 0, None},
        {23, 7, 6, true, 0, 0, Gear},    {23, 8, 5, true, 0, 0, Talent},
        {24, 7, 0, true, 99, 0, None},   {24, 7, 0, true, 100, 0, Gear},
        {26, 0, 7, true, 0, 0, Talent},  {32, 0, 10, true, 0, 0, None},
        {35, 0, 8, true, 0, 0, Battle},  {40, 0, 7, true, 0, 0, Talent},
        {41, 0, 11, true, 0, 0, Talent}, {37, 9, 0, true, 0, 0, Gear},
        {88, 10, 0, true, 0, 0, None},   {91, 12, 0, true, 0, 0, Gear},
        {200, 13, 0, true, 0, 0, None},  {3, 0, 0, true, 0, 0, None},
        {100, 0, 0, true, 0, 0, None},
    };
    for (const Case& c : cases) {
        // The facts are filled by position, and several neighbours are ints, so reordering the
        // struct's fields would compile and silently test the wrong thing.
        LevelUpTipFacts f{c.level, c.gear, c.talents, c.noUpgrade, c.orbs, c.group};
        EXPECT_EQ(LevelUpTipFor(f), c.tip)
            << "level " << c.level << " gear " << c.gear << " talents " << c.talents;
    }
}

TEST(LevelUpPrompts, TheOldLakesReminderStages) {
    struct Case {
        int stage;
        int level;
        std::optional<int> next;
    };
    // No value means that no reminder is due. A call moves one stage at most: stage 0 at level 40
    // gives 1, although 40 is past the level for stage 2. Stage 5 is the last.
    const Case cases[] = {
        {0, 16, std::nullopt}, {0, 17, 1}, {0, 40, 1}, {1, 24, std::nullopt}, {1, 25, 2},
        {2, 30, std::nullopt}, {2, 35, 3}, {3, 45, 4}, {4, 54, std::nullopt}, {4, 55, 5},
        {5, 90, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(OldLakesStageFor(c.stage, c.level), c.next) << c.stage << " at " << c.level;
    }
}

TEST(LevelUpPopup, TheOldLakesReminderIsStoredAndAsked) {
    BonusRoundWorld w;
    // Stage 1 at level 25 leads to 2. Storing the new stage is what stops the next level-up from
    // asking the same thing again.
    w.Profile().levelUpPromptShown = 1;
    RaiseLevel(w, 25);
    EXPECT_EQ(w.Profile().levelUpPromptShown, 2);
    EXPECT_TRUE(w.manager->oldLakesPending);
}

}  // namespace
