/*
 * Plays the bonus round in which a selector jumps over prize tiles and each press pays the tile it
 * is on. The tile filling is sampled many times because it is random, and the selector is watched
 * frame by frame. A full round goes from opening through five presses to the results, where the
 * winnings reach the profile and an upload must end before the exit appears.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/bonus_round_type.h"
#include "core/currency_type.h"
#include "tests/ui/bonus_round_world.h"

namespace {

using State = PopupPressYerLuckBonusScript::PressYerLuckState;
using ui_test::BonusRoundWorld;
using ui_test::Shown;
using ui_test::TraceLog;

// Opens the round through the manager's pending flag and then waits for the running state, since a
// press is taken from there. As in any helper, a failed ASSERT returns from here but does not stop
// the calling test.
void OpenRound(BonusRoundWorld& w) {
    w.manager->pendingPressYerLuckRound = true;
    w.Frames(1);
    ASSERT_TRUE(w.luck->isOpen);
    ASSERT_TRUE(w.FramesUntil([&] { return w.luck->state == State::STATE_RUNNING; }));
}

TEST(PressYerLuckBonus, AFillNeverShowsMoreThanThreeOrbTilesAndTheRestAreUnmultipliedCoins) {
    BonusRoundWorld w;
    OpenRound(w);
    // Tripling makes a multiplied coin prize recognisable: 100, 250, 500 and 1000 become 300, 750,
    // 1500 and 3000, none of which is in the plain set.
    w.luck->lakeMultiplier = 3;
    const std::set<int> plainCoins{100, 250, 500, 1000};
    for (int fill = 0; fill < 200; ++fill) {
        w.luck->FillTiles(false);
        int orbTiles = 0;
        for (const PressYerLuckTile& tile : w.luck->tileRecords) {
            // The check comes before the count goes up, so the third orb tile itself is allowed
            // and the rule starts with the tile after it.
            if (orbTiles >= 3) {
                EXPECT_EQ(tile.currency, CURRENCY_TYPE_COINS);
                EXPECT_EQ(plainCoins.count(tile.amount), 1u) << tile.amount;
            }
            if (tile.currency == CURRENCY_TYPE_ORBS) ++orbTiles;
            EXPECT_EQ(tile.text->text().empty(), false);
        }
        EXPECT_LE(orbTiles, PopupPressYerLuckBonusScript::kMaxOrbTiles);
    }
}

TEST(PressYerLuckBonus, PastFifteenOrbsNineTilesInTenAreCoins) {
    BonusRoundWorld w;
    OpenRound(w);
    int orbTiles = 0;
    int tiles = 0;
    // Reaching the cap is enough to switch to the reduced odds; it need not be exceeded.
    w.luck->orbsWon = PopupPressYerLuckBonusScript::orbCap;
    for (int fill = 0; fill < 200; ++fill) {
        w.luck->FillTiles(false);
        for (const PressYerLuckTile& tile : w.luck->tileRecords) {
            ++tiles;
            if (tile.currency == CURRENCY_TYPE_ORBS) ++orbTiles;
        }
    }
    // A full draw comes one time in ten and gives orbs 30 times in 100.
    EXPECT_GT(orbTiles, 0);
    // About 0.1 * 0.3 = 3 % of the tiles should be orbs. The limit of one in 15, or 6.7 %, leaves
    // room for chance, and the check above makes sure that orbs remain possible.
    EXPECT_LT(orbTiles, tiles / 15);
}

TEST(PressYerLuckBonus, TheSelectorNeverStaysOnATileTwoStepsInARow) {
    BonusRoundWorld w;
    OpenRound(w);
    int last = w.luck->selectedTile;
    int moves = 0;
    for (int frame = 0; frame < 600 && w.luck->state == State::STATE_RUNNING; ++frame) {
        w.Frames(1);
        // A move is recognised by its time stamp equalling the current time. The cast brings the
        // clock to the field's float precision, without which equal moments could compare as
        // different.
        if (w.luck->lastSelectorMoveTime == static_cast<float>(w.world.time().time())) {
            EXPECT_NE(w.luck->selectedTile, last);
            last = w.luck->selectedTile;
            ++moves;
        }
    }
    // Guards against an empty pass: if the selector hardly moved, the comparison in the loop would
    // prove little.
    EXPECT_GT(moves, 20);
}

TEST(PressYerLuckBonus, EachPressPaysWhatTheSelectedTileShowsAndARoundIsFivePrizes) {
    BonusRoundWorld w;
    TraceLog trace;
    w.Profile().SetCoins(50);
    OpenRound(w);
    EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_PRESS_YER_LUCK);
    int coins = 0;
    int orbs = 0;
    for (int press = 0; press < 5; ++press) {
        ASSERT_TRUE(w.FramesUntil([&] { return w.luck->state == State::STATE_RUNNING; }));
        w.Frames(3);
        // A refill and a selector step are due in the frame that takes the press: the press
        // still pays the tile as it was shown.
        w.luck->lastRefillTime = -100.0f;
        w.luck->lastSelectorMoveTime = -100.0f;
        // The prize is added up before the press, from the record behind the selected tile, since
        // the refill now due could replace it. The currency picks which of the two totals grows.
        const PressYerLuckTile& tile = w.luck->tileRecords[w.luck->selectedTile];
        (tile.currency == CURRENCY_TYPE_ORBS ? orbs : coins) += tile.amount;
        w.luck->ButtonPressedStop();
        w.luck->ButtonPressedStop();  // once per press
        w.Frames(1);
        // The count runs 4, 3, 2, 1, 0. A double press that counted twice would already show 3
        // after the first round of the loop.
        EXPECT_EQ(w.luck->pressesLeft, 4 - press);
        EXPECT_EQ(w.luck->coinsWon, coins);
        EXPECT_EQ(w.luck->orbsWon, orbs);
    }
    ASSERT_TRUE(w.FramesUntil([&] { return w.luck->state == State::STATE_RESULTS; }));
    // The winnings are added to the 50 coins held before the round and do not replace them.
    EXPECT_EQ(w.Profile().GetCoins(), 50 + coins);
    EXPECT_EQ(w.Profile().GetOrbs(), orbs);
    EXPECT_TRUE(trace.Has("bonus round=TYPE_PRESS_YER_LUCK coins=" + std::to_string(coins) +
                          " orbs=" + std::to_string(orbs)));
    ASSERT_TRUE(w.FramesUntil([&] { return w.luck->resultsShown; }));
    w.Frames(1);
    EXPECT_FALSE(w.luck->exitButton->gameObject().activeSelf());  // the upload first
    EXPECT_TRUE(w.luck->savingIndicator->gameObject().activeSelf());
    // A successful upload swaps the saving indicator for the exit button, and leaving then clears
    // the session's current round and brings the fishing display back.
    BonusRoundWorld::EndUpload(1);
    w.Frames(1);
    ASSERT_TRUE(w.luck->exitButton->gameObject().activeSelf());
    w.luck->ButtonPressedExitRecap();
    w.Frames(1);
    EXPECT_FALSE(w.luck->isOpen);
    EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_NONE);
    EXPECT_TRUE(Shown(w.fishingHud));
}

TEST(PressYerLuckBonus, ABoardWithoutTilesStillEndsAfterItsPresses) {
    BonusRoundWorld w;
    // Emptied before the round opens, so the board has no tiles from the start. A press then finds
    // nothing to pay but must still use up one of the five, or the round would never reach its
    // results.
    w.luck->tiles.clear();
    OpenRound(w);
    for (int press = 0; press < 5; ++press) {
        ASSERT_TRUE(w.FramesUntil([&] { return w.luck->state == State::STATE_RUNNING; }));
        w.luck->ButtonPressedStop();
        w.Frames(1);
    }
    ASSERT_TRUE(w.FramesUntil([&] { return w.luck->state == State::STATE_RESULTS; }));
    EXPECT_EQ(w.luck->coinsWon + w.luck->orbsWon, 0);
}

}  // namespace
