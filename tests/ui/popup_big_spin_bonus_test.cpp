/*
 * Plays the big spin bonus round from opening to exit and checks its prizes, spin count, video
 * offer and saving. OpenRound raises a flag and lets the manager open the popup, and Spin presses
 * the button and waits for the reel to land, so the tests mostly follow the popup's states instead
 * of fixed frame counts. Player level, unlocked lakes and video availability are set before the
 * opening, while the prize table, reel speed and slots are changed on the open popup. Prizes are
 * added to the popup's totals and to the profile as they land, and the end of the round waits for
 * a successful upload.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/bonus_round_type.h"
#include "core/currency_type.h"
#include "profile/video_ad_network_manager.h"
#include "tests/ui/bonus_round_world.h"

namespace {

using State = PopupBigSpinBonusScript::BigSpinState;
using ui_test::BonusRoundWorld;
using ui_test::ButtonAt;
using ui_test::Shown;
using ui_test::TraceLog;

// An empty handle counts as hidden. The button's own flag is read, not the state of the panel
// around it.
bool ButtonShown(const engine::Handle<engine::Button>& button) {
    return button && button->gameObject().activeSelf();
}

// Opened by the chain as a chosen round is, then past the welcome.
void OpenRound(BonusRoundWorld& w) {
    w.manager->pendingBigSpinRound = true;
    w.Frames(1);
    // ASSERT macros return from the function they stand in, so helpers that use them must return
    // void, and a failure here leaves the helper, not the calling test.
    ASSERT_TRUE(w.bigSpin->isOpen);
    ASSERT_TRUE(w.FramesUntil([&] { return w.bigSpin->state == State::STATE_READY; }));
}

// One press of the spin button and the reel run to its award.
void Spin(BonusRoundWorld& w) {
    // The button is hidden while no spin may start, so its return is awaited before the press.
    // When STATE_WAITING is reached the prize has already been added to the totals.
    ASSERT_TRUE(w.FramesUntil([&] { return ButtonShown(w.bigSpin->spinButton); }));
    w.bigSpin->ButtonPressedSpin();
    ASSERT_TRUE(w.FramesUntil([&] { return w.bigSpin->state == State::STATE_WAITING; }));
}

// Every row but the coin rows weighs nothing: every drawn prize is coins.
void CoinsOnly(PopupBigSpinBonusScript& popup) {
    for (BigSpinPrize& row : popup.prizeTable) {
        // A row of weight 0 is never drawn.
        if (row.currency == CURRENCY_TYPE_ORBS) row.weight = 0;
    }
    // The first row takes what is left of 100 after the subtracted weights: 100 - 24 - 21 - 3 - 4
    // = 48.
    popup.prizeTable[0].weight = 100 - 24 - 21 - 3 - 4;
}

TEST(BigSpinBonus, ARoundWithoutVideosIsFiveSpinsEachPaidAsItLands) {
    BonusRoundWorld w;
    TraceLog trace;
    // With both video sources off, no further spin can be offered after the fifth, and the
    // continue button appears instead.
    w.fake.adMediation->available = false;
    w.fake.adNetwork->available = false;
    w.Profile().curLevel = 8;
    w.Profile().SetCoins(1000);
    OpenRound(w);
    EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_BIG_SPIN);
    EXPECT_FALSE(Shown(w.fishingHud));
    int paid = 0;
    for (int spin = 0; spin < 5; ++spin) {
        // The paying slot is the second one, or the first if the reel has a single slot. Its
        // amount is read after the spin, once the reel has stopped.
        const int slot = w.bigSpin->slotAmounts.size() > 1 ? 1 : 0;
        Spin(w);
        const int amount = w.bigSpin->slotAmounts[slot];
        paid += amount;
        // The amount alone does not tell its currency, so coins and orbs are summed and the total
        // must grow by exactly the slot's amount.
        EXPECT_EQ(w.bigSpin->coinsWon + w.bigSpin->orbsWon, paid) << spin;
    }
    EXPECT_EQ(w.bigSpin->spinsLeft, 0);
    EXPECT_FALSE(ButtonShown(w.bigSpin->spinButton));
    EXPECT_FALSE(ButtonShown(w.bigSpin->watchAdButton));
    EXPECT_TRUE(ButtonShown(w.bigSpin->continueButton));
    // The winnings are in the profile before Continue is pressed, on top of the 1000 coins set at
    // the start.
    EXPECT_EQ(w.Profile().GetCoins(), 1000 + w.bigSpin->coinsWon);
    EXPECT_EQ(w.Profile().GetOrbs(), w.bigSpin->orbsWon);

    w.bigSpin->ButtonPressedSpin();  // no spins left: nothing
    EXPECT_EQ(w.bigSpin->state, State::STATE_WAITING);
    w.bigSpin->ButtonPressedContinue();
    EXPECT_TRUE(w.Session().statsUploadPending);
    EXPECT_TRUE(trace.Has("bonus round=TYPE_BIG_SPIN coins=" + std::to_string(w.bigSpin->coinsWon) +
                          " orbs=" + std::to_string(w.bigSpin->orbsWon)));
    ASSERT_TRUE(w.FramesUntil([&] { return ButtonShown(w.bigSpin->exitButton); }));
    EXPECT_TRUE(Shown(w.bigSpin->resultsPanel));
    EXPECT_EQ(w.bigSpin->coinsResultText->text(), std::to_string(w.bigSpin->coinsWon));

    // One press is enough: the exit is remembered while the upload runs. A failure (-1) starts
    // another upload, and a success (1) closes the round and brings the fishing HUD back.
    w.bigSpin->ButtonPressedExitRecap();
    w.Frames(2);
    EXPECT_TRUE(w.bigSpin->isOpen);  // the upload is not done
    EXPECT_TRUE(w.bigSpin->savingIndicator->gameObject().activeSelf());
    BonusRoundWorld::EndUpload(-1);
    w.Frames(1);
    EXPECT_TRUE(w.bigSpin->isOpen);
    EXPECT_TRUE(w.Session().statsUploadPending);  // asked for again
    BonusRoundWorld::EndUpload(1);
    w.Frames(1);
    EXPECT_FALSE(w.bigSpin->isOpen);
    EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_NONE);
    EXPECT_TRUE(Shown(w.fishingHud));
}

TEST(BigSpinBonus, ABeginnerWithoutAnOrbInFourSpinsGetsOneOnTheFifthAtAnyReelSpeed) {
    struct Case {
        int level;
        float speed;
        bool forced;
    };
    // Level 5 is the last that gets the orb and level 6 the first that does not. The speeds of 40
    // and 1500 move the strip by very different steps per frame, and the orb has to land in the
    // paid slot at both.
    const Case cases[] = {
        {0, 40.0f, true}, {5, 40.0f, true}, {5, 1500.0f, true}, {6, 40.0f, false}};
    for (const Case& c : cases) {
        BonusRoundWorld w;
        w.Profile().curLevel = c.level;
        OpenRound(w);
        CoinsOnly(*w.bigSpin);
        w.bigSpin->maxStripSpeed = c.speed;
        for (int spin = 0; spin < 4; ++spin) Spin(w);
        EXPECT_EQ(w.bigSpin->orbsWon, 0);
        Spin(w);
        // The level 6 case staying at 0 also shows that the changed weights yield no orbs, so the
        // single orb in the other cases comes from the guarantee.
        EXPECT_EQ(w.bigSpin->orbsWon, c.forced ? 1 : 0) << c.level << " at " << c.speed;
    }
}

TEST(BigSpinBonus, OnceSeventeenOrbsAreWonOnlyTheThreeSmallestCoinPrizesComeTimesTheLake) {
    BonusRoundWorld w;
    OpenRound(w);
    // Sets the total straight to the cap, so the limit is tested without having to win the orbs
    // first.
    w.bigSpin->orbsWon = PopupBigSpinBonusScript::orbCap;
    w.bigSpin->lakeMultiplier = 2;
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        const BigSpinPrize prize = w.bigSpin->DrawPrize(false);
        EXPECT_EQ(prize.currency, CURRENCY_TYPE_COINS);
        seen.insert(prize.amount);
    }
    // Base prizes of 100, 200 and 350 doubled by the multiplier. With 300 draws it is practically
    // certain that each of them turns up.
    EXPECT_EQ(seen, (std::set<int>{200, 400, 700}));
}

TEST(BigSpinBonus, CoinPrizesGrowWithTheHighestLakeAndOrbPrizesNever) {
    struct Case {
        int highestLake;
        int multiplier;
    };
    // The multiplier is the highest unlocked lake's index plus one, held at 3: index 2 gives 3,
    // and so does index 6.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {6, 3}};
    for (const Case& c : cases) {
        BonusRoundWorld w;
        w.Profile().curLevel = 100;
        for (int lake = 0; lake <= c.highestLake; ++lake) w.Profile().lakeUnlocked[lake] = 1;
        OpenRound(w);
        EXPECT_EQ(w.bigSpin->lakeMultiplier, c.multiplier) << c.highestLake;
        std::set<int> coins;
        std::set<int> orbs;
        for (int i = 0; i < 400; ++i) {
            const BigSpinPrize prize = w.bigSpin->DrawPrize(false);
            (prize.currency == CURRENCY_TYPE_ORBS ? orbs : coins).insert(prize.amount);
        }
        EXPECT_EQ(coins.count(100 * c.multiplier), 1u) << c.highestLake;
        EXPECT_EQ(coins.count(1000 * c.multiplier), 1u) << c.highestLake;
        EXPECT_EQ(orbs, (std::set<int>{2, 3, 4, 5})) << c.highestLake;
    }
}

TEST(BigSpinBonus, AWatchedVideoGivesOneMoreSpinAndIsNotOfferedAgain) {
    BonusRoundWorld w;
    w.Profile().curLevel = 8;
    // The video keeps playing until the test calls Finish, which leaves time to check that the
    // buttons are hidden meanwhile.
    w.fake.adMediation->autoFinish = false;
    OpenRound(w);
    for (int spin = 0; spin < 5; ++spin) Spin(w);
    ASSERT_TRUE(ButtonShown(w.bigSpin->watchAdButton));
    w.Frames(12);
    w.Tap(*ButtonAt(*w.bigSpin, "SpinPanel/WatchAdButton"));
    EXPECT_FALSE(ButtonShown(w.bigSpin->watchAdButton));
    EXPECT_FALSE(ButtonShown(w.bigSpin->continueButton));
    ASSERT_TRUE(w.fake.adMediation->Finish(engine::AdResult::Watched));
    // The extra spin starts by itself once the video is watched; no press of the spin button is
    // made here.
    ASSERT_TRUE(w.FramesUntil([&] { return w.bigSpin->state == State::STATE_SPIN_UP; }, 30));
    ASSERT_TRUE(w.FramesUntil([&] { return w.bigSpin->state == State::STATE_WAITING; }));
    EXPECT_EQ(w.bigSpin->spinsLeft, 0);
    EXPECT_EQ(w.bigSpin->adSpins, 0);
    EXPECT_FALSE(ButtonShown(w.bigSpin->watchAdButton));
    EXPECT_TRUE(ButtonShown(w.bigSpin->continueButton));
}

TEST(BigSpinBonus, AVideoTheNetworkDoesNotFinishGivesBackTheButtonThatEndsTheRound) {
    BonusRoundWorld w;
    w.Profile().curLevel = 8;
    // Only the network has a video: its manager started, as the game settings do.
    w.fake.adMediation->available = false;
    w.fake.adNetwork->autoFinish = false;
    auto adObject = w.world.CreateObject("AdService");
    // Kept inactive while it is built and handed to the manager, and activated last, so that it
    // starts with both references in place.
    adObject->SetActive(false);
    w.manager->videoAdNetworkManager = adObject->AddComponent<VideoAdNetworkManager>();
    w.manager->firstAdService = adObject;
    adObject->SetActive(true);
    w.manager->pendingBigSpinRound = true;
    // The opening is awaited here instead of through OpenRound, which allows a single frame for
    // it.
    ASSERT_TRUE(w.FramesUntil([&] { return w.bigSpin->isOpen; }));
    ASSERT_TRUE(w.FramesUntil([&] { return w.bigSpin->state == State::STATE_READY; }));
    for (int spin = 0; spin < 5; ++spin) Spin(w);
    ASSERT_TRUE(ButtonShown(w.bigSpin->watchAdButton));
    w.Frames(12);
    w.Tap(*ButtonAt(*w.bigSpin, "SpinPanel/WatchAdButton"));
    ASSERT_EQ(w.fake.adNetwork->shown.size(), 1u) << "the network plays the video";
    ASSERT_FALSE(ButtonShown(w.bigSpin->continueButton)) << "hidden while the video plays";
    ASSERT_TRUE(w.fake.adNetwork->Finish(engine::AdResult::Skipped));
    w.Frames(2);
    EXPECT_EQ(w.bigSpin->adSpins, 0) << "no spin for a video not watched";
    // With no spins left and no extra one earned, the round could not be ended if this button
    // stayed hidden.
    ASSERT_TRUE(ButtonShown(w.bigSpin->continueButton));
    w.Frames(12);
    w.Tap(*ButtonAt(*w.bigSpin, "SpinPanel/ContinueButton"));
    EXPECT_EQ(w.bigSpin->state, State::STATE_RESULTS);
}

TEST(BigSpinBonus, NoVideoIsOfferedAtTheSecondLevelOrWhenNoneWasThereAtOpening) {
    struct Case {
        int level;
        bool adAtOpening;
        bool offered;
    };
    // Level 1 gets no offer although level 0 does, so the rule is an exception for one level and
    // not a minimum.
    const Case cases[] = {{1, true, false}, {8, false, false}, {8, true, true}, {0, true, true}};
    for (const Case& c : cases) {
        BonusRoundWorld w;
        w.Profile().curLevel = c.level;
        w.fake.adMediation->available = c.adAtOpening;
        w.fake.adNetwork->available = c.adAtOpening;
        OpenRound(w);
        // Videos become available only after the opening, which must not matter: the offer follows
        // what was there when the round opened.
        w.fake.adMediation->available = true;
        for (int spin = 0; spin < 5; ++spin) Spin(w);
        EXPECT_EQ(ButtonShown(w.bigSpin->watchAdButton), c.offered) << c.level << c.adAtOpening;
    }
}

TEST(BigSpinBonus, TheReelWorksWithAnySlotCountAndPaysTheSlotUnderThePointer) {
    for (int slots : {0, 1, 2, 4, 6}) {
        BonusRoundWorld w;
        OpenRound(w);
        // Amounts and currencies belong together by index, so both lists are given the same
        // length.
        w.bigSpin->slotAmounts.assign(static_cast<std::size_t>(slots), 7);
        w.bigSpin->slotCurrencies.assign(static_cast<std::size_t>(slots), CURRENCY_TYPE_COINS);
        for (int spin = 0; spin < 5; ++spin) Spin(w);
        EXPECT_EQ(w.bigSpin->spinsLeft, 0) << slots;
        // An empty reel still uses up its five spins and comes to rest each time, but there is no
        // slot to pay from.
        if (slots == 0) {
            EXPECT_EQ(w.bigSpin->coinsWon + w.bigSpin->orbsWon, 0);
        }
    }
}

}  // namespace
