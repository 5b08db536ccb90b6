/*
 * Tests the bobbing bobber round first through its static draw and payout functions with fixed
 * inputs, then by playing it in a simulated world. A bobber goes from idle through nibble and lift
 * to the score display and back to idle, while the popup runs through tutorial, timed round, a
 * wait for bobbers still busy, results and saving. Tests steer both by writing nibble times and
 * the round length and then run frames until a state is reached. States are numbered in order of
 * play, so > and >= mean that a state has been passed or reached.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/bonus_round_type.h"
#include "engine/world.h"
#include "tests/ui/bobbing_bobber_world.h"
#include "ui/bouncing_bobber_script.h"
#include "ui/popup_bobbing_bobber_bonus_script.h"

namespace {

using Bobber = BouncingBobberScript;
using State = PopupBobbingBobberBonusScript::BobbingBobberState;
using ui_test::BobbingBobberWorld;
using ui_test::TraceLog;

// A destroyed or empty handle counts as inactive, and so does an object whose parent is switched
// off.
bool Active(const engine::Handle<engine::SceneObject>& object) {
    return object && object->activeInHierarchy();
}

TEST(BobbingBobberBonus, FishPayMoreCoinsUpToTheFourthLakeAndABassAlwaysOneOrb) {
    struct Case {
        int highestLake;
        int crappie;
        int catfish;
    };
    // Crappie pay 50 coins and catfish 75, times the lake's index plus one, and the factor stops
    // at 4: index 3 gives 200 and 300, and so does index 6.
    const Case cases[] = {{0, 50, 75}, {1, 100, 150}, {2, 150, 225}, {3, 200, 300}, {6, 200, 300}};
    for (const Case& c : cases) {
        const auto table = Bobber::CatchTableFor(c.highestLake);
        EXPECT_EQ(table[Bobber::FISH_TYPE_CRAPPIE].amount, c.crappie) << c.highestLake;
        EXPECT_EQ(table[Bobber::FISH_TYPE_CRAPPIE].prizeType, Bobber::PRIZE_TYPE_COINS);
        EXPECT_EQ(table[Bobber::FISH_TYPE_CATFISH].amount, c.catfish) << c.highestLake;
        EXPECT_EQ(table[Bobber::FISH_TYPE_BASS].amount, 1) << c.highestLake;
        EXPECT_EQ(table[Bobber::FISH_TYPE_BASS].prizeType, Bobber::PRIZE_TYPE_GEMS);
    }
}

TEST(BobbingBobberBonus, TheDrawGivesBassCatfishAndCrappieInTheirShares) {
    int counts[Bobber::MAX_NUM_FISH_TYPES] = {};
    // Both ends are included, which makes 101 draws: 58 crappie, 30 catfish and 13 bass. Bass get
    // one more than their chance of 12 because 100 itself counts.
    for (int r = 0; r <= 100; ++r) ++counts[Bobber::FishForDraw(r, 12, 30)];
    EXPECT_EQ(counts[Bobber::FISH_TYPE_BASS], 13);
    EXPECT_EQ(counts[Bobber::FISH_TYPE_CATFISH], 30);
    EXPECT_EQ(counts[Bobber::FISH_TYPE_CRAPPIE], 58);
    // The shares are laid out from the top: bass start at 100 - 12 = 88 and catfish at 88 - 30 =
    // 58, with crappie below. The four draws here sit on either side of those two borders.
    EXPECT_EQ(Bobber::FishForDraw(57, 12, 30), Bobber::FISH_TYPE_CRAPPIE);
    EXPECT_EQ(Bobber::FishForDraw(58, 12, 30), Bobber::FISH_TYPE_CATFISH);
    EXPECT_EQ(Bobber::FishForDraw(87, 12, 30), Bobber::FISH_TYPE_CATFISH);
    EXPECT_EQ(Bobber::FishForDraw(88, 12, 30), Bobber::FISH_TYPE_BASS);
}

TEST(BobbingBobberBonus, TheBassChanceFallsWithTheLevelAndTheNibbleShortensWithTheLake) {
    const struct {
        int level;
        int chance;
    } levels[] = {{0, 12}, {20, 9}, {40, 7}, {90, 7}};
    // 12 is the chance at level 0 and 7 the floor, so level 90 gets the same as level 40.
    for (const auto& c : levels) EXPECT_EQ(Bobber::BassChanceFor(c.level, 12, 7), c.chance);
    const struct {
        int lake;
        float low;
        float high;
    } lakes[] = {{0, 4.0f, 5.0f}, {1, 3.0f, 4.0f}, {2, 2.0f, 3.0f}, {5, 2.0f, 3.0f}};
    // The range drops by a second per lake and stops at index 2, so lake 5 still leaves 2 to 3
    // seconds to react.
    for (const auto& c : lakes) {
        const auto range = Bobber::NibbleSecondsFor(c.lake);
        EXPECT_EQ(range[0], c.low) << c.lake;
        EXPECT_EQ(range[1], c.high) << c.lake;
    }
}

TEST(BobbingBobberBonus, ATapLateInTheNibbleStillCatchesAndPays) {
    BobbingBobberWorld w;
    // Balances start at zero, so that after the catch they equal the amount paid.
    w.Profile().SetCoins(0);
    w.Profile().SetOrbs(0);
    w.OpenAndPlay();
    ASSERT_EQ(w.bobbing->bobbers.size(), 6u);
    const auto bobber = w.bobbing->bobbers.front();
    w.NibbleNow(*bobber);
    // The last frames of the nibble.
    ASSERT_TRUE(w.FramesUntil([&] {
        // nibbleTime is when the nibble began. The wait ends with less than 0.05 s of it left.
        return w.world.time().time() - bobber->nibbleTime > bobber->nibbleSeconds - 0.05f;
    }));
    // Makes sure that the nibble has not run out yet; otherwise the press would test an empty
    // lift.
    ASSERT_EQ(bobber->state, Bobber::STATE_NIBBLE_RUN);
    ASSERT_TRUE(w.bobbing->PressAt(w.ScreenPointOf(*bobber)));
    ASSERT_TRUE(w.FramesUntil([&] { return bobber->state == Bobber::STATE_SHOW_FISH_SCORE_RUN; }));
    EXPECT_TRUE(bobber->caught);
    EXPECT_TRUE(Active(bobber->fishModels[static_cast<std::size_t>(bobber->fishType)]));
    // The fish is drawn at random, so the expected pay is looked up from the type that came. Gems
    // are credited to the profile as orbs.
    const auto row = bobber->catchTable[static_cast<std::size_t>(bobber->fishType)];
    if (row.prizeType == Bobber::PRIZE_TYPE_GEMS) {
        EXPECT_EQ(w.Profile().GetOrbs(), row.amount);
        EXPECT_EQ(bobber->orbsWon, row.amount);
    } else {
        EXPECT_EQ(w.Profile().GetCoins(), row.amount);
        EXPECT_EQ(bobber->coinsWon, row.amount);
    }
    EXPECT_TRUE(Active(bobber->scorePopup));
    // Back to bobbing, the catch put away.
    ASSERT_TRUE(w.FramesUntil([&] { return bobber->state == Bobber::STATE_IDLE_RUN; }));
    // The score popup is destroyed, so its handle turns false, while the catch display is checked
    // just for being hidden.
    EXPECT_FALSE(bobber->scorePopup);
    EXPECT_FALSE(Active(bobber->catchDisplay));
}

TEST(BobbingBobberBonus, ATapOnAnIdleBobberLiftsItEmptyAndItWaitsAgain) {
    BobbingBobberWorld w;
    w.Profile().SetCoins(0);
    w.OpenAndPlay();
    const auto bobber = w.bobbing->bobbers.front();
    // Keeps a nibble from starting by itself, so the press is sure to meet an idle bobber.
    bobber->nibbleTime = Bobber::kNever;
    ASSERT_TRUE(w.bobbing->PressAt(w.ScreenPointOf(*bobber)));
    ASSERT_TRUE(w.FramesUntil([&] { return bobber->state == Bobber::STATE_SHOW_FISH_SCORE_RUN; }));
    EXPECT_FALSE(bobber->caught);
    EXPECT_TRUE(Active(bobber->missDisplay));
    ASSERT_TRUE(w.FramesUntil([&] { return bobber->state == Bobber::STATE_IDLE_RUN; }));
    // Back in idle the bobber must have drawn a new nibble time in place of kNever, or it would
    // never nibble again.
    const float wait = bobber->nibbleTime - w.world.time().time();
    EXPECT_GE(wait, 1.9f);
    EXPECT_LE(wait, 8.0f);
    EXPECT_EQ(w.Profile().GetCoins(), 0);
    EXPECT_EQ(bobber->coinsWon + bobber->orbsWon, 0);
}

TEST(BobbingBobberBonus, ALiftWhoseAnimationNeverEndsIsFinishedByItsTimeout) {
    BobbingBobberWorld w;
    w.OpenAndPlay();
    const auto bobber = w.bobbing->bobbers.front();
    // Without an animation there is no end of one to wait for, so the timeout is what has to
    // finish the lift.
    bobber->liftUpAnimation = {};
    bobber->BobberPressed();
    ASSERT_TRUE(w.FramesUntil([&] { return bobber->state == Bobber::STATE_LIFTING_UP_RUN; }));
    const float start = w.world.time().time();
    ASSERT_TRUE(w.FramesUntil([&] { return bobber->state == Bobber::STATE_IDLE_RUN; }, 600));
    // After the timeout another 0.5 s and 1.5 s pass before the bobber is idle again. The
    // tolerance of 0.2 s leaves room for whole frames.
    EXPECT_NEAR(w.world.time().time() - start, Bobber::kLiftTimeoutSeconds + 0.5f + 1.5f, 0.2f)
        << bobber->state;
}

TEST(BobbingBobberBonus, AHeldTouchPressesOneBobberOnce) {
    BobbingBobberWorld w;
    w.OpenAndPlay();
    const auto bobber = w.bobbing->bobbers.front();
    bobber->nibbleTime = Bobber::kNever;
    // Goes through the touch feed instead of PressAt, because the test depends on telling a new
    // touch from one that is still held.
    w.world.touchFeed().Press(0, w.ScreenPointOf(*bobber));
    ASSERT_TRUE(
        w.FramesUntil([&] { return bobber->state == Bobber::STATE_LIFTING_UP_RUN; }, 10));
    ASSERT_TRUE(w.FramesUntil([&] { return bobber->state == Bobber::STATE_IDLE_RUN; }, 600));
    // Still held: the bobber stays where it is.
    w.Frames(20);
    // If a held touch counted as a new press, the bobber would be lifted again as soon as it was
    // idle. After a release the next press does count.
    EXPECT_EQ(bobber->state, Bobber::STATE_IDLE_RUN);
    w.world.touchFeed().Release(0);
    w.Frames(2);
    w.world.touchFeed().Press(0, w.ScreenPointOf(*bobber));
    w.Frames(2);
    // Two frames may already have carried the bobber beyond the first lifting state, hence >= and
    // not equality.
    EXPECT_GE(bobber->state, Bobber::STATE_LIFTING_UP_INIT);
    w.world.touchFeed().Release(0);
}

TEST(BobbingBobberBonus, UnansweredNibblesTakeEveryBobberAndTheRoundEndsAtOnce) {
    BobbingBobberWorld w;
    TraceLog trace;
    w.Profile().SetCoins(0);
    w.OpenAndPlay();
    // Starts a nibble on each bobber at the same moment, and nothing is tapped afterwards.
    for (const auto& bobber : w.bobbing->bobbers) bobber->nibbleTime = w.world.time().time();
    ASSERT_TRUE(w.FramesUntil([&] { return w.bobbing->state > State::STATE_BONUS_RUN; }, 600));
    // Well before the 30 seconds of a normal round are over, so it is the loss of the bobbers that
    // ends it and not the timer.
    EXPECT_LT(w.world.time().time() - w.bobbing->roundStartTime, 10.0f);
    w.Frames(1);
    EXPECT_EQ(w.bobbing->gameOverText->text(), "ALL BOBBERS GONE!");
    ASSERT_TRUE(w.FramesUntil([&] { return w.bobbing->state >= State::STATE_RESULTS_INIT; }));
    EXPECT_TRUE(trace.Has("bonus round=TYPE_BOBBIN_BOBBER coins=0 orbs=0"));
}

TEST(BobbingBobberBonus, ALiftUnderWayWhenTimeRunsOutPaysBeforeTheResults) {
    BobbingBobberWorld w;
    TraceLog trace;
    w.Profile().SetCoins(0);
    w.Profile().SetOrbs(0);
    w.Open();
    ASSERT_TRUE(w.bobbing->isOpen);
    EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_BOBBIN_BOBBER);
    EXPECT_EQ(w.bobbing->timerText->text(), ":30");
    // Shortened before the round starts, which is why this test uses Open and goes through the
    // tutorial by hand instead of calling OpenAndPlay.
    w.bobbing->roundSeconds = 3;
    ASSERT_TRUE(w.FramesUntil([&] { return w.bobbing->state == State::STATE_TUTORIAL_RUN; }));
    w.tutorial->PopupCleanup();
    // Closing the tutorial is not enough here; the popup is also sent the message that takes it on
    // to the timed round.
    w.bobbing->gameObject().SendMessage("BobbingBobberBonusTutorialComplete");
    ASSERT_TRUE(w.FramesUntil([&] { return w.bobbing->state == State::STATE_BONUS_RUN; }));
    // The other bobbers are kept idle, so none is lost or still busy at the end and one catch
    // accounts for the whole result.
    for (const auto& bobber : w.bobbing->bobbers) bobber->nibbleTime = Bobber::kNever;
    const auto bobber = w.bobbing->bobbers.front();
    w.NibbleNow(*bobber);
    const float end = w.bobbing->roundStartTime + 3.0f;
    // Less than 0.1 s is left when the lift starts, so it is still under way when the time runs
    // out.
    ASSERT_TRUE(w.FramesUntil([&] { return end - w.world.time().time() < 0.1f; }));
    ASSERT_EQ(w.bobbing->state, State::STATE_BONUS_RUN);
    bobber->BobberPressed();
    ASSERT_TRUE(w.FramesUntil([&] { return w.bobbing->state > State::STATE_BONUS_RUN; }));
    w.Frames(1);
    EXPECT_EQ(w.bobbing->gameOverText->text(), "TIME'S UP!");
    EXPECT_EQ(w.bobbing->timerText->text(), ":00");
    // The round waits for the lift, then two more seconds.
    ASSERT_TRUE(w.FramesUntil([&] { return !bobber->stillActive; }));
    // Time is up, but the round holds here while a bobber is still active; otherwise its catch
    // would be missing from the results.
    EXPECT_EQ(w.bobbing->state, State::STATE_BONUS_WAITING_FOR_BOBBERS_TO_DEACTIVATE);
    EXPECT_GT(bobber->coinsWon + bobber->orbsWon, 0);
    const float stopped = w.world.time().time();
    ASSERT_TRUE(w.FramesUntil([&] { return w.bobbing->state >= State::STATE_RESULTS_INIT; }));
    // The two seconds count from the moment the last bobber became inactive, not from the end of
    // the timer.
    EXPECT_NEAR(w.world.time().time() - stopped, 2.0f, 0.1f);
    EXPECT_TRUE(trace.Has("bonus round=TYPE_BOBBIN_BOBBER coins=" +
                          std::to_string(bobber->coinsWon) +
                          " orbs=" + std::to_string(bobber->orbsWon)));
    // The bobber's own totals, the traced result and the profile must agree, so the late catch is
    // paid exactly once.
    EXPECT_EQ(w.Profile().GetCoins(), bobber->coinsWon);
    EXPECT_EQ(w.Profile().GetOrbs(), bobber->orbsWon);

    ASSERT_TRUE(w.FramesUntil([&] { return w.bobbing->state >= State::STATE_WAIT_FOR_SAVE; }));
    // While the save is pending the indicator stands in for the exit button, so the round can't be
    // left before the upload has ended.
    EXPECT_FALSE(w.bobbing->exitButton->gameObject().activeSelf());
    EXPECT_TRUE(w.bobbing->savingIndicator->gameObject().activeSelf());
    BobbingBobberWorld::EndUpload(1);
    w.Frames(1);
    EXPECT_TRUE(w.bobbing->exitButton->gameObject().activeSelf());
    // The handles are copied before the close, so that each can be checked afterwards; a false
    // handle means that its bobber was destroyed.
    const auto objects = w.bobbing->bobberObjects;
    w.bobbing->ButtonPressedOk();
    w.Frames(2);
    EXPECT_FALSE(w.bobbing->isOpen);
    for (const auto& object : objects) EXPECT_FALSE(object);
    EXPECT_FALSE(w.bobbing->bobberFieldInstance);
    EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_NONE);
}

TEST(BobbingBobberBonus, TheFieldLiesAtThePlayersSpotEvenWhenTheSavedSpotIsOutOfRange) {
    BobbingBobberWorld w;
    // Moved away from the origin, so a field left at a default position would fail.
    w.spot->transform().SetPosition({12.0f, 0.0f, 5.0f});
    // Both indices are out of range, one too high and one negative. The round must still open and
    // use the spot that exists.
    w.Profile().currentLake = 40;
    w.Profile().currentSpot = -3;
    w.Open();
    ASSERT_TRUE(w.bobbing->isOpen);
    ASSERT_TRUE(w.bobbing->bobberFieldInstance);
    const glm::vec3 at = w.bobbing->bobberFieldInstance->transform().position();
    EXPECT_FLOAT_EQ(at.x, 12.0f);
    EXPECT_FLOAT_EQ(at.z, 5.0f);
}

TEST(BobbingBobberBonus, WithoutASpotOrAFieldTheRoundClosesAndPaysNothing) {
    const struct {
        bool spots;
        const char* field;
    } cases[] = {{false, kBobberFieldTemplate}, {true, "Bonus\\NoSuchField"}};
    // The first case has no place to put the field, the second has a place but a template that
    // does not exist. Both must end with the popup closed and the session's round reset.
    for (const auto& c : cases) {
        BobbingBobberWorld w;
        TraceLog trace;
        if (!c.spots) w.manager->fishingSpots.clear();
        w.bobbing->bobberFieldTemplate = c.field;
        w.Open();
        w.Frames(2);
        EXPECT_FALSE(w.bobbing->isOpen) << c.field;
        EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_NONE) << c.field;
        for (const std::string& line : trace.Lines()) {
            // rfind with position 0 looks only at the start of the line, so this fails on a line
            // that begins with the round's result. None may be written for a round that was not
            // played.
            EXPECT_EQ(line.rfind("bonus round=", 0), std::string::npos) << line;
        }
    }
}

}  // namespace
