/*
 * Tests the shooting-range bonus game, from choosing the range to paying the hits and leaving
 * after the upload. VariantFor and the tagged ray hit are checked alone; the other tests open the
 * popup in a TargetTimeWorld and step it by frames. To make hits predictable they limit
 * allowedKinds and call Reset with the seconds a target stays shut and then open. Shots go through
 * touches or directly through Shoot, at the target's screen position.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/bonus_round_type.h"
#include "engine/collider.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "tests/ui/target_time_world.h"
#include "ui/popup_target_time_bonus_script.h"

namespace {

using State = PopupTargetTimeBonusScript::TargetTimeState;
using ui_test::TargetTimeWorld;
using ui_test::TraceLog;

bool Active(const engine::Handle<engine::SceneObject>& object) {
    return object && object->activeInHierarchy();
}

// Lake 0 plays five rounds and the later ones six. Lakes 2 and 7 agree, so anything from 2 up gets
// the hard range.
TEST(TargetTimeBonus, TheRangeAndTheRoundsFollowTheHighestLake) {
    struct Case {
        int lake;
        int sceneType;
        int rounds;
    };
    const Case cases[] = {{0, PopupTargetTimeBonusScript::SCENE_TYPE_EASY, 5},
                          {1, PopupTargetTimeBonusScript::SCENE_TYPE_MEDIUM, 6},
                          {2, PopupTargetTimeBonusScript::SCENE_TYPE_HARD, 6},
                          {7, PopupTargetTimeBonusScript::SCENE_TYPE_HARD, 6}};
    for (const Case& c : cases) {
        const auto variant = PopupTargetTimeBonusScript::VariantFor(c.lake);
        EXPECT_EQ(variant.sceneType, c.sceneType) << c.lake;
        EXPECT_EQ(variant.totalRounds, c.rounds) << c.lake;
    }
}

// Boxes across the ray from the origin along +z.
struct RayWorld {
    engine::Handle<engine::SceneObject> Box(const char* name, float z, bool tagged) {
        auto object = world.CreateObject(name);
        object->transform().SetLocalPosition({0.0f, 0.0f, z});
        object->AddComponent<engine::BoxCollider>();
        // The tag alone makes a box a target; an untagged box is scenery that the shot goes
        // through.
        if (tagged) object->SetTag(PopupTargetTimeBonusScript::TargetTag());
        return object;
    }
    // Gathers the hits along 100 units, well beyond the farthest box at 8, and keeps the closest
    // one with the target tag. The result is empty when no tagged box is hit.
    std::optional<engine::RaycastHit> Shot() const {
        const engine::Ray ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
        return NearestTaggedHit(engine::Physics::RaycastAll(world, ray, 100.0f),
                                PopupTargetTimeBonusScript::TargetTag());
    }
    engine::World world;
};

TEST(TargetTimeBonus, TheShotTakesTheNearerTaggedTargetAndPassesUntaggedOnes) {
    RayWorld w;
    // The farther target is created first, so taking the first one made would give the wrong
    // answer.
    auto far = w.Box("Far", 8.0f, true);
    auto near = w.Box("Near", 5.0f, true);
    w.Box("Scenery", 2.0f, false);
    auto hit = w.Shot();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject.get(), near.get());
    // An inactive box no longer stops the ray, so the next shot reaches the one behind it. With
    // both off, the scenery is still in the way but does not count.
    near->SetActive(false);
    hit = w.Shot();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject.get(), far.get());
    far->SetActive(false);
    EXPECT_FALSE(w.Shot());
}

TEST(TargetTimeBonus, AGameRunsItsRoundsPaysEachHitAndEndsWithTheUpload) {
    TargetTimeWorld w;
    TraceLog trace;
    w.Profile().SetCoins(1000);
    // A short opening time keeps the run brief, since the game has to play through its five
    // rounds.
    w.targetTime->targetOpenSeconds = 0.3f;
    w.OpenAndPlay();
    EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_TARGET_TIME);
    EXPECT_FALSE(Active(w.manager->mainCamera));
    EXPECT_EQ(w.targetTime->totalRounds, 5);
    w.Frames(1);
    EXPECT_EQ(w.targetTime->roundsText->text(), "ROUND 1 OF 5");

    for (const auto& target : w.targetTime->targets) {
        // With coins as the only kind, the hit below is sure to pay 50.
        target->allowedKinds = {TARGET_TYPE_COIN};
        target->Reset(0.0f, 0.3f);
    }
    const auto target = w.OpenTarget();
    ASSERT_TRUE(target);
    ASSERT_TRUE(w.targetTime->Shoot(w.ScreenPointOf(*target)));
    EXPECT_EQ(w.Profile().GetCoins(), 1050);
    EXPECT_EQ(w.targetTime->coinsWon, 50);
    // The round shown never passes the last, also in the frame the game ends.
    while (w.targetTime->state == State::STATE_BONUS_RUN) {
        w.Frames(1);
        ASSERT_NE(w.targetTime->roundsText->text(), "ROUND 6 OF 5");
    }
    ASSERT_TRUE(w.FramesUntil([&] { return w.targetTime->state >= State::STATE_WAIT_FOR_SAVE; }));
    EXPECT_EQ(w.targetTime->roundsText->text(), "ROUND 5 OF 5");
    // The result line is compared with the popup's own totals.
    EXPECT_TRUE(
        trace.Has("bonus round=TYPE_TARGET_TIME coins=" + std::to_string(w.targetTime->coinsWon) +
                  " orbs=" + std::to_string(w.targetTime->orbsWon)));
    // The balance moves with every hit, not at the end, so it must always equal the start plus the
    // round's count.
    EXPECT_EQ(w.Profile().GetCoins(), 1000 + w.targetTime->coinsWon);
    EXPECT_EQ(w.targetTime->coinsResultText->text(), std::to_string(w.targetTime->coinsWon));
    // The player leaves only once the new balances reached the server.
    EXPECT_FALSE(w.targetTime->exitButton->gameObject().activeSelf());
    EXPECT_TRUE(w.targetTime->savingIndicator->gameObject().activeSelf());
    TargetTimeWorld::EndUpload(1);
    w.Frames(1);
    EXPECT_TRUE(w.targetTime->exitButton->gameObject().activeSelf());
    EXPECT_FALSE(w.targetTime->savingIndicator->gameObject().activeSelf());
    w.targetTime->ButtonPressedOk();
    w.Frames(2);
    // Leaving undoes what opening did: the fishing camera is back, the range is destroyed and no
    // bonus round is current.
    EXPECT_FALSE(w.targetTime->isOpen);
    EXPECT_TRUE(Active(w.manager->mainCamera));
    EXPECT_FALSE(w.targetTime->rangeInstance);
    EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_NONE);
}

TEST(TargetTimeBonus, AHeldTouchFiresOnceAndANewTouchFiresAgain) {
    TargetTimeWorld w;
    w.OpenAndPlay();
    const auto target = w.targetTime->targets.front();
    target->allowedKinds = {TARGET_TYPE_COIN};
    // Shut for half a second, then open for five: time for the first press to miss, and for the
    // second to find the target still open.
    target->Reset(0.5f, 5.0f);
    // The finger goes down on the shut target (a miss) and stays there while it opens.
    w.world.touchFeed().Press(0, w.ScreenPointOf(*target));
    ASSERT_TRUE(w.FramesUntil([&] { return target->state == TargetScript::STATE_OPEN; }));
    w.Frames(5);
    // The target has opened under the resting finger and five frames have gone by, yet it is
    // neither hit nor paid for.
    EXPECT_EQ(target->state, TargetScript::STATE_OPEN);
    EXPECT_EQ(w.targetTime->coinsWon, 0);
    // Lifted, then down again: a new shot.
    w.world.touchFeed().Release(0);
    // Frames without a finger are what make the next press a new touch.
    w.Frames(3);
    w.world.touchFeed().Press(0, w.ScreenPointOf(*target));
    w.Frames(2);
    w.world.touchFeed().Release(0);
    w.Frames(1);
    EXPECT_EQ(target->state, TargetScript::STATE_HIT_WAITING_FOR_IDLE);
    EXPECT_EQ(w.targetTime->coinsWon, 50);
}

TEST(TargetTimeBonus, AnXHitCanTakeTheCoinsBelowZero) {
    TargetTimeWorld w;
    w.Profile().SetCoins(30);
    w.OpenAndPlay();
    const auto target = w.targetTime->targets.front();
    target->allowedKinds = {TARGET_TYPE_X};
    target->Reset(0.0f, 5.0f);
    ASSERT_TRUE(w.FramesUntil([&] { return target->state == TargetScript::STATE_OPEN; }));
    ASSERT_TRUE(w.targetTime->Shoot(w.ScreenPointOf(*target)));
    // An X costs 100 and nothing stops the balance at zero: 30 - 100 = -70.
    EXPECT_EQ(w.Profile().GetCoins(), -70);
    EXPECT_EQ(w.targetTime->coinsWon, -100);
    ASSERT_TRUE(target->scorePopup);
    const auto texts = target->scorePopup->GetComponentsInChildren<engine::Text>(true);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->text(), "-100");
}

TEST(TargetTimeBonus, AShotAtAShutTargetIsAMissThatCostsNothing) {
    TargetTimeWorld w;
    w.Profile().SetCoins(500);
    w.OpenAndPlay();
    const auto target = w.targetTime->targets.front();
    // Keeps the target shut for five seconds, so a shot one frame later, aimed straight at it,
    // must return false.
    target->Reset(5.0f, 5.0f);
    w.Frames(1);
    EXPECT_FALSE(w.targetTime->Shoot(w.ScreenPointOf(*target)));
    EXPECT_EQ(w.Profile().GetCoins(), 500);
}

TEST(TargetTimeBonus, EachOpeningHasTheTargetsOfItsOwnRange) {
    TargetTimeWorld w;
    w.OpenAndPlay();
    // Copies the list of handles, not the targets, so each handle can tell later whether its
    // target was destroyed.
    const auto first = w.targetTime->targets;
    ASSERT_FALSE(first.empty());
    w.targetTime->PopupCleanup();
    ASSERT_TRUE(w.FramesUntil([&] { return !w.targetTime->isOpen; }));
    w.Frames(2);
    w.Open(*w.targetTime, false);
    w.Frames(1);
    ASSERT_TRUE(w.targetTime->isOpen);
    w.PlayFromWelcome();
    // The list has to be rebuilt on each opening; appending would double its size and keep dead
    // handles.
    ASSERT_EQ(w.targetTime->targets.size(), first.size());
    for (const auto& old : first) EXPECT_FALSE(old) << "a destroyed target is still listed";
    for (const auto& target : w.targetTime->targets) EXPECT_TRUE(target);
}

TEST(TargetTimeBonus, ARangeWithoutItsVariantClosesAndKeepsTheFishingCamera) {
    TargetTimeWorld w;
    TraceLog trace;
    // No template is registered under this name, so the popup must close by itself within three
    // frames and leave no result line in the trace.
    w.targetTime->rangeTemplate = "Bonus\\NoSuchRange";
    w.manager->pendingTargetTimeRound = true;
    w.Frames(3);
    EXPECT_FALSE(w.targetTime->isOpen);
    EXPECT_TRUE(Active(w.manager->mainCamera));
    EXPECT_EQ(w.Session().currentBonusRound, BonusRoundType::TYPE_NONE);
    for (const std::string& line : trace.Lines()) {
        EXPECT_EQ(line.rfind("bonus round=", 0), std::string::npos) << line;
    }
}

TEST(TargetTimeBonus, TargetsWithoutKindsAreLeftOutSoTheGameCanEnd) {
    TargetTimeWorld w;
    w.world.resources().RegisterTemplate("Bonus\\KindlessRange", [&](engine::SceneObject& range) {
        // Runs the regular range's builder first and then empties one target's kinds, so the range
        // differs from the normal one only there.
        const auto* builder = w.world.resources().FindTemplate(kTargetRangeTemplate);
        (*builder)(range);
        for (const auto& target : range.GetComponentsInChildren<TargetScript>(true)) {
            if (target->gameObject().name() == "Target0") target->allowedKinds.clear();
        }
    });
    w.targetTime->rangeTemplate = "Bonus\\KindlessRange";
    w.targetTime->targetOpenSeconds = 0.2f;
    w.OpenAndPlay();
    for (const auto& target : w.targetTime->targets) {
        EXPECT_FALSE(target->allowedKinds.empty());
    }
    EXPECT_EQ(w.targetTime->targets.size(), 2u);
    // A target that can never open would hold up the rounds; with it left out, the state gets past
    // the run before FramesUntil gives up.
    EXPECT_TRUE(w.FramesUntil([&] { return w.targetTime->state > State::STATE_BONUS_RUN; }));
}

}  // namespace
