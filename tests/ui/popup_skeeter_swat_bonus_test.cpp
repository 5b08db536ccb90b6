/*
 * Tests the mosquito-swatting bonus round on two levels. Difficulty, pay chance and round length
 * are plain static functions, checked with numbers and no world. The other tests play in a
 * SkeeterSwatWorld, where OpenAndPlay leads into the running state and touches and frames drive
 * the rest up to the upload and the exit. Several of them set skeeterSwatSetting to 0, which rules
 * out orbs and makes the pay of a swat predictable.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/bonus_round_type.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "tests/ui/skeeter_swat_world.h"
#include "ui/popup_skeeter_swat_bonus_script.h"

namespace {

using Popup = PopupSkeeterSwatBonusScript;
using State = Popup::SkeeterState;
using ui_test::SkeeterSwatWorld;
using ui_test::TraceLog;

// A handle to a destroyed object counts as inactive, so the callers need no check of their own.
bool Active(const engine::Handle<engine::SceneObject>& object) {
    return object && object->activeInHierarchy();
}

glm::vec2 Middle(const MosquitoScript& mosquito) {
    return mosquito.gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
}

// The chance is the number of orbs divided by the number of mosquitoes in the round, in percent.
// At level 28 that is 30 / 0.9 = 33.3 mosquitoes and six orbs, so 18 percent. Levels 50 and 90
// agree: the difficulty stops rising.
TEST(SkeeterSwatBonus, MosquitoesComeFasterAndOrbsSpreadThinnerWithTheLevel) {
    struct Case {
        int level;
        float interval;
        float orbChance;
    };
    // Seven orbs a round up to level index 6, five (three quarters, whole) from 50.
    const Case cases[] = {{0, 1.1f, 7.0f / (30.0f / 1.1f) * 100.0f},
                          {6, 1.1f, 7.0f / (30.0f / 1.1f) * 100.0f},
                          {28, 0.9f, 6.0f / (30.0f / 0.9f) * 100.0f},
                          {50, 0.7f, 5.0f / (30.0f / 0.7f) * 100.0f},
                          {90, 0.7f, 5.0f / (30.0f / 0.7f) * 100.0f}};
    for (const Case& c : cases) {
        const Popup::Difficulty d = Popup::DifficultyFor(c.level, 7, 30);
        EXPECT_NEAR(d.spawnInterval, c.interval, 1e-5f) << c.level;
        EXPECT_NEAR(d.orbChancePercent, c.orbChance, 1e-3f) << c.level;
    }
    // A worked value beside the formula: 30 / 1.1 is 27.27 mosquitoes, and 7 / 27.27 is 25.67
    // percent.
    EXPECT_NEAR(Popup::DifficultyFor(0, 7, 30).orbChancePercent, 25.67f, 0.01f);
}

TEST(SkeeterSwatBonus, ASwatPaysCoinsOnSeventySixDrawsInAHundredAtTheLowLevels) {
    const float chance = Popup::DifficultyFor(0, 7, 30).orbChancePercent;
    int coins = 0;
    for (int draw = 0; draw < 100; ++draw) coins += Popup::SwatPaysCoins(draw, chance) ? 1 : 0;
    EXPECT_EQ(coins, 76);
    // The count alone would not show where the edge lies: draw 75 still pays coins and draw 76 is
    // the first that does not.
    EXPECT_TRUE(Popup::SwatPaysCoins(75, chance));
    EXPECT_FALSE(Popup::SwatPaysCoins(76, chance));
}

// With the first argument true the length is 30 whatever the second says; otherwise the given
// seconds count, and a negative number becomes 0.
TEST(SkeeterSwatBonus, TheRoundLengthNeverLeavesTheOrbChanceWithoutADivisor) {
    EXPECT_EQ(Popup::ClockedRoundSeconds(true, 0), 30);
    EXPECT_EQ(Popup::ClockedRoundSeconds(true, 12), 30);
    EXPECT_EQ(Popup::ClockedRoundSeconds(false, 12), 12);
    EXPECT_EQ(Popup::ClockedRoundSeconds(false, 0), 0);
    EXPECT_EQ(Popup::ClockedRoundSeconds(false, -4), 0);
    // A round of no length counts as one mosquito's worth.
    const Popup::Difficulty d = Popup::DifficultyFor(0, 7, 0);
    EXPECT_TRUE(std::isfinite(d.orbChancePercent));
    // Seven orbs over one mosquito make 700 percent, a finite number where dividing by the zero
    // length would not give one.
    EXPECT_FLOAT_EQ(d.orbChancePercent, 700.0f);
}

TEST(SkeeterSwatBonus, ACoinSwatPaysByTheHighestLake) {
    struct Case {
        int highestLake;
        int coins;
    };
    // The pay grows by 50 a lake and stops at 150 from lake 2 on.
    const Case cases[] = {{0, 50}, {1, 100}, {2, 150}, {5, 150}};
    for (const Case& c : cases) {
        SkeeterSwatWorld w;
        w.Profile().curLevel = 100;
        for (int lake = 0; lake <= c.highestLake; ++lake) w.Profile().lakeUnlocked[lake] = 1;
        // No orbs to be had, so every swat pays coins.
        w.Session().skeeterSwatSetting = 0;
        w.Profile().SetCoins(0);
        w.OpenAndPlay();
        const auto mosquitoes = w.Mosquitoes();
        ASSERT_FALSE(mosquitoes.empty());
        // Calls the swat directly, without a touch, since only the pay matters here. The balance
        // started at 0, so it must equal the round's own count.
        w.skeeters->TouchedMosquito({}, mosquitoes.front());
        EXPECT_EQ(w.Profile().GetCoins(), c.coins) << c.highestLake;
        EXPECT_EQ(w.skeeters->coinsWon, c.coins) << c.highestLake;
    }
}

TEST(SkeeterSwatBonus, ARoundSwatsByTouchRunsItsClockAndEndsWithTheUpload) {
    SkeeterSwatWorld w;
    TraceLog trace;
    w.Session().skeeterSwatSetting = 0;
    w.Profile().SetCoins(1000);
    w.OpenAndPlay();
    EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_SWATTIN_SKEETERS);
    EXPECT_FALSE(Active(w.manager->mainCamera));
    EXPECT_TRUE(Active(w.skeeters->arenaCamera->gameObject().handle()));
    EXPECT_EQ(w.skeeters->timerText->text(), ":30");

    // A finger on the mosquito swats it: it pays, a score shows, the mosquito goes.
    auto mosquitoes = w.Mosquitoes();
    ASSERT_EQ(mosquitoes.size(), 1u);
    w.world.touchFeed().Press(0, Middle(*mosquitoes.front()));
    w.Frames(1);
    // The press stands for a whole frame before it is lifted, so that the round can see it.
    w.world.touchFeed().Release(0);
    w.Frames(1);
    EXPECT_EQ(w.Profile().GetCoins(), 1050);
    // The list still holds the old handle, which turns false once its object is destroyed.
    EXPECT_FALSE(mosquitoes.front());

    // The last five seconds tick and turn the clock yellow; the end reads ":00".
    std::vector<std::string> shown;
    while (w.skeeters->state == State::STATE_BONUS_RUN) {
        const std::string text = w.skeeters->timerText->text();
        // Only changes are noted, one entry for each second shown. The list ends at ":01" because
        // the state has already left the run when ":00" appears.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        w.Frames(1);
    }
    EXPECT_EQ(w.skeeters->timerText->text(), ":00");
    EXPECT_EQ(w.skeeters->timerText->color(), Popup::kTimerWarningColor);
    // Guards the step of six entries back from the end in the next check.
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(shown.end() - 6, shown.end()),
              (std::vector<std::string>{":06", ":05", ":04", ":03", ":02", ":01"}));
    w.Frames(1);
    EXPECT_EQ(w.skeeters->gameOverText->text(), "TIME'S UP!");
    // Mosquitoes came every 1.1 s and flew off, the oldest gone after three seconds.
    for (const auto& left : w.Mosquitoes()) {
        EXPECT_LE(w.world.time().time() - left->spawnTime, MosquitoScript::kLifeSeconds + 0.6f);
    }

    // Compares by order, so the wait also ends if the state has moved past the save. The order of
    // the enum's values matters here.
    ASSERT_TRUE(w.FramesUntil([&] { return w.skeeters->state >= State::STATE_WAIT_FOR_SAVE; }));
    EXPECT_TRUE(trace.Has("bonus round=TYPE_SWATTIN_SKEETERS coins=50 orbs=0"));
    EXPECT_EQ(w.skeeters->coinsResultText->text(), "50");
    EXPECT_FALSE(w.skeeters->exitButton->gameObject().activeSelf());
    EXPECT_TRUE(w.skeeters->savingIndicator->gameObject().activeSelf());
    // Until the upload ends the exit button stays hidden behind the saving indicator.
    SkeeterSwatWorld::EndUpload(1);
    w.Frames(1);
    EXPECT_TRUE(w.skeeters->exitButton->gameObject().activeSelf());
    w.skeeters->ButtonPressedOk();
    w.Frames(2);
    EXPECT_FALSE(w.skeeters->isOpen);
    EXPECT_TRUE(Active(w.manager->mainCamera));
    EXPECT_FALSE(w.skeeters->arenaInstance);
    EXPECT_TRUE(w.Mosquitoes().empty());
    EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_NONE);
}

TEST(SkeeterSwatBonus, AMosquitoLeftAloneFliesOffAndPaysNothing) {
    SkeeterSwatWorld w;
    w.Profile().SetCoins(100);
    w.OpenAndPlay();
    const auto first = w.Mosquitoes().front();
    // Stops ten frames short of the mosquito's life at 60 frames a second, when it must not yet
    // have turned to leave. The 120 frames allowed below cover the rest and the flight out.
    w.Frames(static_cast<int>(MosquitoScript::kLifeSeconds * 60.0f) - 10);
    EXPECT_TRUE(first);
    EXPECT_FALSE(first->flyingAway);
    ASSERT_TRUE(w.FramesUntil([&] { return !first; }, 120));
    EXPECT_EQ(w.Profile().GetCoins(), 100);
}

TEST(SkeeterSwatBonus, ATouchOutsidePlaySwatsNothing) {
    SkeeterSwatWorld w;
    w.Session().skeeterSwatSetting = 0;
    w.Profile().SetCoins(0);
    w.OpenAndPlay();
    const auto mosquito = w.Mosquitoes().front();
    // Forces the state out of play with a mosquito still in the arena, so that only the state can
    // be the reason the swat is refused.
    w.skeeters->state = State::STATE_BONUS_CLEANUP;
    w.skeeters->TouchedMosquito({}, mosquito);
    EXPECT_EQ(w.Profile().GetCoins(), 0);
    w.Frames(1);
    EXPECT_TRUE(mosquito);
}

TEST(SkeeterSwatBonus, AHeldTouchFiresTheBobberOnceAndTheNextTouchAgain) {
    SkeeterSwatWorld w;
    w.OpenAndPlay();
    const auto bobber = w.skeeters->arenaInstance->GetComponentInChildren<SkeetBobberBonusScript>();
    ASSERT_TRUE(bobber);
    w.world.touchFeed().Press(0, {10.0f, 10.0f});
    w.Frames(2);
    EXPECT_FALSE(bobber->armed);
    // Held through the recoil: armed again, but the same touch does not fire twice.
    ASSERT_TRUE(w.FramesUntil([&] { return bobber->armed; }, 60));
    w.Frames(10);
    EXPECT_TRUE(bobber->armed);
    w.world.touchFeed().Release(0);
    // These frames let the release be noticed; without them the next press could pass for the same
    // touch.
    w.Frames(2);
    w.world.touchFeed().Press(0, {10.0f, 10.0f});
    w.Frames(2);
    EXPECT_FALSE(bobber->armed);
    // A tap lifted during the recoil leaves the next touch free to fire.
    w.world.touchFeed().Release(0);
    ASSERT_TRUE(w.FramesUntil([&] { return bobber->armed; }, 60));
    w.world.touchFeed().Press(0, {10.0f, 10.0f});
    w.Frames(2);
    EXPECT_FALSE(bobber->armed);
}

TEST(SkeeterSwatBonus, AnArenaWithoutItsCameraClosesAndKeepsTheFishingCamera) {
    SkeeterSwatWorld w;
    TraceLog trace;
    // One arena name is unknown, the other builds an object with nothing in it. Both must end the
    // same way, and as the world is shared, the first failure must not block the second attempt.
    w.world.resources().RegisterTemplate("Bonus\\BlindArena", [](engine::SceneObject&) {});
    for (const char* arena : {"Bonus\\NoSuchArena", "Bonus\\BlindArena"}) {
        w.skeeters->arenaTemplate = arena;
        w.manager->pendingSwattinSkeetersRound = true;
        w.Frames(3);
        EXPECT_FALSE(w.skeeters->isOpen) << arena;
        EXPECT_TRUE(Active(w.manager->mainCamera)) << arena;
        EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_NONE) << arena;
    }
    for (const std::string& line : trace.Lines()) {
        // Searching backwards from position 0 only tests the beginning of the line. No result may
        // be recorded for a round that never ran.
        EXPECT_EQ(line.rfind("bonus round=", 0), std::string::npos) << line;
    }
}

}  // namespace
