/*
 * Follows a bonus round from its request to its popup. A request is a pending flag on the manager;
 * PopupCheckForBonusRound goes through the flags in table order, opens one popup per call and
 * clears its flag. The choice popup turns the player's press into another such flag, so the chosen
 * round opens by the same path. Some tests call the check directly, others run frames and let the
 * game reach it.
 */
#include <gtest/gtest.h>

#include "core/bonus_round_type.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/ui_rect_transform.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "ui/popup_choose_bonus_round_builder.h"

namespace {

using ui_test::ButtonAt;
using ui_test::PopupWorld;
using ui_test::Shown;
using ObjectHandle = GameManagerScript::ObjectHandle;

// The popup world with the choice popup and stand-in round popups for the rounds named.
struct FrameWorld : PopupWorld {
    // Only the choice, big spin and press-yer-luck popups are put in place. Rounds 1 to 3 stay
    // without one on purpose: the tests use them as rounds that are not available.
    FrameWorld() {
        choose = BuildChooseBonusRoundPopup(*popups);
        manager->chooseBonusRoundPopup = choose->gameObject().handle();
        bigSpin = BuildTestPopup(SceneObjectName(SceneName::BigSpinBonusPopup), false).popup;
        manager->bigSpinBonusPopup = bigSpin->gameObject().handle();
        luck = BuildTestPopup(SceneObjectName(SceneName::PressYerLuckBonusPopup), false).popup;
        manager->pressYerLuckBonusPopup = luck->gameObject().handle();
        OpenGame();
        manager->titlePageDismissed = true;
    }

    engine::Handle<PopupChooseBonusRoundScript> choose;
    engine::Handle<ui_test::TestPopup> bigSpin;
    engine::Handle<ui_test::TestPopup> luck;
};

// The index is the round type's number, the same one that roundButtons and BonusRoundPopup take,
// with 0 for the choice itself. The order must follow the enum, or the tests would check the wrong
// flag.
bool GameManagerScript::*const kFlags[kNumBonusRoundTypes] = {
    &GameManagerScript::pendingChooseBonusRound, &GameManagerScript::pendingBobbinBobberRound,
    &GameManagerScript::pendingTargetTimeRound,  &GameManagerScript::pendingSwattinSkeetersRound,
    &GameManagerScript::pendingBigSpinRound,     &GameManagerScript::pendingPressYerLuckRound};

// Counting all the flags also catches a request that sets one too many, which a check of the
// expected flag alone would miss.
int FlagsSet(const GameManagerScript& m) {
    int set = 0;
    for (auto flag : kFlags) set += (m.*flag) ? 1 : 0;
    return set;
}

TEST(BonusRoundFrame, APostponedOfferBecomesItsRequestFlagAndIsClearedWhateverItHeld) {
    struct Case {
        int postponed;
        int flag;  // index into kFlags, -1 for none
    };
    // In the postponed field 0 means that nothing is waiting, so the choice, type 0, is stored as
    // 249 instead. 1 to 5 name their round directly. 248 and 250 show that 249 is matched exactly
    // and not as a range.
    const Case cases[] = {{249, 0}, {0, -1}, {1, 1},  {2, 2},   {3, 3},    {4, 4},
                          {5, 5},   {6, -1}, {7, -1}, {-4, -1}, {248, -1}, {250, -1}};
    for (const Case& c : cases) {
        FrameWorld w;
        GameManagerScript::session->postponedBonusRound = c.postponed;
        w.manager->PostponedBonusRoundCheck();
        EXPECT_EQ(GameManagerScript::session->postponedBonusRound, 0) << c.postponed;
        EXPECT_EQ(FlagsSet(*w.manager), c.flag < 0 ? 0 : 1) << c.postponed;
        if (c.flag >= 0) {
            EXPECT_TRUE((*w.manager).*kFlags[c.flag]) << c.postponed;
        }
    }
}

TEST(BonusRoundFrame, RequestsAndPopupsByRoundTypeAndNothingOutsideThem) {
    FrameWorld w;
    EXPECT_EQ(w.manager->BonusRoundPopup(0), w.manager->chooseBonusRoundPopup);
    EXPECT_EQ(w.manager->BonusRoundPopup(4), w.manager->bigSpinBonusPopup);
    EXPECT_EQ(w.manager->BonusRoundPopup(5), w.manager->pressYerLuckBonusPopup);
    // 249 has a meaning only in the postponed field; as a round type it is out of range like -1
    // and 6, and must set no flag.
    for (int outside : {-1, 6, 249}) {
        EXPECT_FALSE(w.manager->BonusRoundPopup(outside)) << outside;
        EXPECT_FALSE(w.manager->RequestBonusRound(outside)) << outside;
    }
    EXPECT_EQ(FlagsSet(*w.manager), 0);
    EXPECT_TRUE(w.manager->BonusRoundAvailable(4));
    EXPECT_FALSE(w.manager->BonusRoundAvailable(2));  // its object carries no popup yet
}

TEST(BonusRoundFrame, TwoRequestsAreServedOnePerOpeningInTableOrderInAnyGameState) {
    FrameWorld w;
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_RUN;
    // The flags are set in the reverse of the order in which they are served, so the results below
    // can come only from the table: 0, then 4, then 5.
    w.manager->pendingPressYerLuckRound = true;
    w.manager->pendingBigSpinRound = true;
    w.manager->pendingChooseBonusRound = true;

    EXPECT_TRUE(w.manager->PopupCheckForBonusRound());
    EXPECT_TRUE(w.choose->isOpen);
    EXPECT_FALSE(w.manager->pendingChooseBonusRound);
    EXPECT_TRUE(w.manager->pendingBigSpinRound);
    // Each popup is closed before the next check, as the game would do between two rounds. The
    // requests not yet served keep their flags meanwhile.
    w.choose->PopupCleanup();

    EXPECT_TRUE(w.manager->PopupCheckForBonusRound());
    EXPECT_TRUE(w.bigSpin->isOpen);
    EXPECT_FALSE(w.luck->isOpen);
    w.bigSpin->PopupCleanup();

    EXPECT_TRUE(w.manager->PopupCheckForBonusRound());
    EXPECT_TRUE(w.luck->isOpen);
    w.luck->PopupCleanup();
    EXPECT_FALSE(w.manager->PopupCheckForBonusRound());
}

TEST(BonusRoundFrame, TheChoiceOffersOnlyTheRoundsInTheSceneAndKeepsTheLastPress) {
    FrameWorld w;
    w.manager->pendingChooseBonusRound = true;
    w.Frames(1);
    ASSERT_TRUE(w.choose->isOpen);
    // 0 stands for no choice made yet, and the ignored presses further down must leave it so.
    EXPECT_EQ(w.choose->chosenRound, 0);
    EXPECT_FALSE(Shown(w.choose->roundButtons[1]));
    EXPECT_FALSE(Shown(w.choose->roundButtons[2]));
    EXPECT_FALSE(Shown(w.choose->roundButtons[3]));
    EXPECT_TRUE(Shown(w.choose->roundButtons[4]));
    EXPECT_TRUE(Shown(w.choose->roundButtons[5]));
    // The two offered take the first two places, top first.
    const auto place = [&](int type) {
        return w.choose->roundButtons[type]
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition();
    };
    EXPECT_EQ(place(4), w.choose->buttonPlaces[0]);
    EXPECT_EQ(place(5), w.choose->buttonPlaces[1]);
    EXPECT_FALSE(Shown(w.fishingHud));

    // A hidden round, a value that is no round: ignored. Two presses in one frame: the last.
    w.choose->ButtonPressedRound(2);
    w.choose->ButtonPressedRound(9);
    EXPECT_EQ(w.choose->chosenRound, 0);
    w.choose->ButtonPressedRound(4);
    w.choose->ButtonPressedRound(5);
    w.Frames(1);
    EXPECT_FALSE(w.choose->isOpen);
    EXPECT_TRUE(Shown(w.fishingHud));
    // Whether the round opens in the frame the choice closes or in the next depends on the order
    // of updates, so either is accepted here. One frame later it has to be open.
    EXPECT_TRUE(w.manager->pendingPressYerLuckRound || w.luck->isOpen);
    // Presses only record the round, and the request is made once from the last one. Had the press
    // on 4 made a request of its own, big spin would open as well.
    EXPECT_FALSE(w.manager->pendingBigSpinRound);
    w.Frames(1);
    EXPECT_TRUE(w.luck->isOpen);
    EXPECT_FALSE(w.bigSpin->isOpen);
}

TEST(BonusRoundFrame, TheChoiceIsMadeWithATouchOnARoundButton) {
    FrameWorld w;
    w.manager->pendingChooseBonusRound = true;
    // Enough frames for the popup to finish opening, so that the touch lands on the button in its
    // final place.
    w.Frames(12);
    ASSERT_TRUE(w.choose->isOpen);
    w.Tap(*ButtonAt(*w.choose, "Panel/RoundButton4"));
    w.Frames(2);
    EXPECT_FALSE(w.choose->isOpen);
    EXPECT_TRUE(w.bigSpin->isOpen);
}

TEST(BonusRoundFrame, AChoiceWithNoRoundInTheSceneEndsTheOfferInsteadOfTrappingThePlayer) {
    FrameWorld w;
    // With both handles emptied no round is left to offer, and the choice would have no button to
    // close it. It must close by itself and leave no request behind.
    w.manager->bigSpinBonusPopup = {};
    w.manager->pressYerLuckBonusPopup = {};
    w.manager->pendingBigSpinRound = false;
    w.manager->pendingChooseBonusRound = true;
    w.Frames(3);
    EXPECT_FALSE(w.choose->isOpen);
    EXPECT_EQ(FlagsSet(*w.manager), 0);
    EXPECT_FALSE(w.bigSpin->isOpen);
    EXPECT_FALSE(w.luck->isOpen);
}

TEST(BonusRoundFrame, ARequestForARoundNotInTheSceneIsDroppedAndTheNextServed) {
    FrameWorld w;
    // Type 2 comes before big spin in the table, so the check meets it first. It must drop that
    // flag and go on in the same call; a flag left set would be met again at every check.
    w.manager->pendingTargetTimeRound = true;  // its object carries no popup yet
    w.manager->pendingBigSpinRound = true;
    EXPECT_TRUE(w.manager->PopupCheckForBonusRound());
    EXPECT_FALSE(w.manager->pendingTargetTimeRound);
    EXPECT_TRUE(w.bigSpin->isOpen);
    // The handle may be empty or point to an inactive object, and both count as not opened.
    EXPECT_FALSE(w.manager->targetTimeBonusPopup && w.manager->targetTimeBonusPopup->activeSelf());
}

TEST(BonusRoundFrame, TypeNamesForTheTraceAndNoneForAnythingElse) {
    EXPECT_EQ(BonusRoundTypeName(BonusRoundType::TYPE_BIG_SPIN), "TYPE_BIG_SPIN");
    EXPECT_EQ(BonusRoundTypeName(BonusRoundType::TYPE_PRESS_YER_LUCK), "TYPE_PRESS_YER_LUCK");
    EXPECT_EQ(BonusRoundTypeName(BonusRoundType::TYPE_BOBBIN_BOBBER), "TYPE_BOBBIN_BOBBER");
    EXPECT_EQ(BonusRoundTypeName(static_cast<BonusRoundType>(6)), "TYPE_NONE");
    // The maximum is the value of the last type, not the number of types, so a loop that stops
    // below it would miss press-yer-luck.
    EXPECT_EQ(static_cast<int>(BonusRoundType::MAX_NUM_BONUS_ROUND_TYPES),
              static_cast<int>(BonusRoundType::TYPE_PRESS_YER_LUCK));
}

TEST(BonusRoundFrame, TheRodButtonLessonsFirstPageStartsThePressCountOver) {
    FrameWorld w;
    w.manager->firstRunState.rodPresses = 2;
    w.manager->firstRunState.rodButtonIntroduced = true;
    w.manager->RodButtonPrePageClosed(w.manager->transform());
    EXPECT_EQ(w.manager->firstRunState.rodPresses, 0);
    EXPECT_FALSE(w.manager->firstRunState.rodButtonIntroduced);
}

}  // namespace
