/*
 * Checks how the rod target and the fish marker behave over time, by stepping a small hand-built
 * world and reading back transforms, colours and active flags. RodTargetScene wires the rod script
 * to its arrow, shadow, indicator and ground marker, then runs one step so that its start-up work
 * is done before a test begins. Tests then set the public bob values, call the script and step in
 * fixed frames, so expected heights follow from speed times frame length. The fish marker tests
 * need no such fixture and build their own world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/camera.h"
#include "engine/renderer.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "fishing/fish_target_script.h"
#include "fishing/rod_target_script.h"

namespace {

using Obj = engine::Handle<engine::SceneObject>;

// The rod target over the water, its arrow resting 1 above it, the main camera behind.
struct RodTargetScene {
    // Seconds per step. At a bobSpeed of 1 the arrow moves 0.1 a frame, which the height tables
    // below rely on.
    static constexpr double kFrame = 0.1;

    RodTargetScene() {
        camera = world.CreateObject("Main Camera");
        camera->SetTag(std::string(engine::Camera::kMainCameraTag));
        camera->AddComponent<engine::Camera>();
        camera->transform().SetPosition({0.0f, 5.0f, -10.0f});

        target = world.CreateObject("RodTarget");
        // The target stays inactive until every reference and colour on the rod script is set, so
        // activation and the step after it find the script fully wired.
        target->SetActive(false);
        arrow = world.CreateObject("Arrow", target);
        arrow->transform().SetLocalPosition({0.2f, 1.0f, 0.3f});
        arrowRenderer = arrow->AddComponent<engine::Renderer>();
        shadow = world.CreateObject("Shadow", target);
        shadowRenderer = shadow->AddComponent<engine::Renderer>();
        indicator = world.CreateObject("InRange", target);
        ground = world.CreateObject("Ground");
        ground->transform().SetPosition({0.0f, -2.0f, 0.0f});
        rod = target->AddComponent<RodTargetScript>();
        rod->arrow = arrow;
        rod->shadow = shadow;
        rod->inRangeIndicator = indicator;
        rod->groundMarker = ground;
        rod->idleColor = {1, 1, 1, 1};
        rod->activeColor = {1, 0, 0, 1};
        target->SetActive(true);
        // This step also captures the arrow's rest position, so the arrow must already have its
        // local position by now.
        world.Step(kFrame);  // Start
    }

    float ArrowHeight() const { return arrow->transform().localPosition().y; }

    // Declared before the handles, so it is destroyed after them.
    engine::World world;
    Obj camera, target, arrow, shadow, indicator, ground;
    engine::Handle<engine::Renderer> arrowRenderer, shadowRenderer;
    engine::Handle<RodTargetScript> rod;
};

TEST(RodTarget, TakesItsDrawingOrdersAndArrowRestAsTheSceneStarts) {
    RodTargetScene scene;
    EXPECT_EQ(scene.arrowRenderer->sortingOrder(), 100);
    EXPECT_EQ(scene.shadowRenderer->sortingOrder(), -100);
    EXPECT_EQ(scene.rod->arrowRestPosition, glm::vec3(0.2f, 1.0f, 0.3f));
}

TEST(RodTarget, ArrowColourAndIndicatorShowWhetherAFishIsInRange) {
    RodTargetScene scene;
    // No world step follows the calls in this test, so colour and indicator have to change inside
    // SetArrowSpeed itself rather than on the next frame.
    scene.rod->SetArrowSpeed(true, 3.0f);
    EXPECT_EQ(scene.arrowRenderer->material().color, glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(scene.indicator->activeSelf());
    scene.rod->SetArrowSpeed(false, 0.75f);
    EXPECT_EQ(scene.arrowRenderer->material().color, glm::vec4(1, 1, 1, 1));
    EXPECT_FALSE(scene.indicator->activeSelf());

    scene.rod->ShowShadow(false);
    EXPECT_FALSE(scene.shadow->activeSelf());
    scene.rod->ShowShadow(true);
    EXPECT_TRUE(scene.shadow->activeSelf());
}

// With rest at 1.0 and bobHeight 0.25 the top is 1.25. The third frame would reach 1.3, so it is
// held at 1.25 and the direction flips; the sixth would reach 0.95, so it is held at 1.0 and flips
// back.
TEST(RodTarget, ArrowBobsBetweenRestAndTopAtItsOwnSpeed) {
    RodTargetScene scene;
    scene.rod->bobSpeed = 1.0f;
    scene.rod->bobHeight = 0.25f;
    // The speed the aiming code passes changes nothing.
    scene.rod->SetArrowSpeed(true, 50.0f);
    const struct {
        float height;
        bool down;
    } frames[] = {
        {1.1f, false}, {1.2f, false}, {1.25f, true},  // capped at the top, turning down
        {1.15f, true}, {1.05f, true}, {1.0f, false},  // capped at rest, turning up
        {1.1f, false},
    };
    for (const auto& f : frames) {
        scene.world.Step(RodTargetScene::kFrame);
        EXPECT_NEAR(scene.ArrowHeight(), f.height, 1e-4f);
        EXPECT_EQ(scene.rod->bobDown, f.down);
    }
    // Only the height bobs: x and z keep the values of the rest position.
    EXPECT_FLOAT_EQ(scene.arrow->transform().localPosition().x, 0.2f);
    EXPECT_FLOAT_EQ(scene.arrow->transform().localPosition().z, 0.3f);
}

TEST(RodTarget, OutOfRangeTheArrowRestsAtOnceAndResumesItsDirectionLater) {
    RodTargetScene scene;
    scene.rod->bobSpeed = 1.0f;
    scene.rod->bobHeight = 0.15f;
    scene.rod->SetArrowSpeed(true, 3.0f);
    // The top is 1.15, so the three frames give 1.1, then 1.15 with the turn, then 1.05 on the way
    // down.
    scene.world.StepFrames(3, RodTargetScene::kFrame);  // over the top: on the way down
    ASSERT_TRUE(scene.rod->bobDown);

    scene.rod->SetArrowSpeed(false, 0.75f);
    scene.world.Step(RodTargetScene::kFrame);
    EXPECT_FLOAT_EQ(scene.ArrowHeight(), 1.0f);
    // Going out of range puts the height back but leaves the direction flag as it was, which
    // decides what the next in-range frame does.
    EXPECT_TRUE(scene.rod->bobDown);

    // Back in range: still heading down, so the rest height holds it and it turns up.
    scene.rod->SetArrowSpeed(true, 3.0f);
    // Moving down from 1.0 would give 0.9, below rest, so this frame is spent on the turn and the
    // arrow does not rise until the one after.
    scene.world.Step(RodTargetScene::kFrame);
    EXPECT_FLOAT_EQ(scene.ArrowHeight(), 1.0f);
    EXPECT_FALSE(scene.rod->bobDown);
}

TEST(RodTarget, TheGroundMarkerFollowsTheTargetAtItsOwnHeight) {
    RodTargetScene scene;
    // The second position has a height of 1.5, which shows that the marker takes only x and z from
    // the target and keeps the -2 it was given in the fixture.
    for (glm::vec3 at : {glm::vec3(4, 0, 7), glm::vec3(-3, 1.5f, 20), glm::vec3(0, 0, 0)}) {
        scene.target->transform().SetPosition(at);
        scene.world.Step(RodTargetScene::kFrame);
        EXPECT_EQ(scene.ground->transform().position(), glm::vec3(at.x, -2.0f, at.z));
    }
}

TEST(RodTarget, TurnsSideOnToTheMainCamera) {
    // The yaw is the arcsine of the sideways offset over the distance: 3 over 5 gives 36.87
    // degrees, and a negative offset mirrors the sign. With target and camera at the same point
    // that ratio would be 0 / 0, and a NaN would fail EXPECT_NEAR, so the last case demands a
    // plain 0.
    const struct {
        glm::vec3 target, camera;
        float yaw;
    } cases[] = {
        {{0, 0, 0}, {0, 10, 0}, 0.0f},     // camera straight above
        {{3, 0, 4}, {0, 0, 0}, 36.8699f},  // asin(3 / 5)
        {{-3, 0, 4}, {0, 0, 0}, -36.8699f},
        {{1, 1, 1}, {1, 1, 1}, 0.0f},  // no distance at all
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(RodTargetScript::SideOnYaw(c.target, c.camera), c.yaw, 1e-3f);
    }

    RodTargetScene scene;
    scene.camera->transform().SetPosition({0.0f, 0.0f, 0.0f});
    scene.target->transform().SetPosition({3.0f, 0.0f, 4.0f});
    scene.world.Step(RodTargetScene::kFrame);
    // The tolerance is wider than for SideOnYaw alone, since the angle is read back from the
    // transform.
    EXPECT_NEAR(scene.target->transform().localEulerAngles().y, 36.8699f, 1e-2f);
    EXPECT_NEAR(scene.target->transform().localEulerAngles().x, 0.0f, 1e-3f);
}

TEST(FishTarget, WobblesAroundItsStartingYawAtItsOwnPace) {
    engine::World world;
    Obj marker = world.CreateObject("Marker");
    marker->transform().SetEulerAngles({10.0f, 90.0f, 5.0f});
    auto wobble = marker->AddComponent<FishTargetScript>();
    wobble->wobbleAmplitude = 20.0f;
    wobble->wobbleSpeed = 2.0f;
    world.Step(0.5);  // Start, then the first wobble
    EXPECT_NEAR(wobble->baseAngles.y, 90.0f, 1e-3f);
    EXPECT_GE(wobble->wobblePhase, 0.0f);
    // The starting phase lies within one full turn, and the step just taken has already added 2 *
    // 0.5 = 1 to it.
    EXPECT_LE(wobble->wobblePhase, FishTargetScript::kFullTurn + 1.0f);

    for (int i = 0; i < 5; ++i) {
        // Read before the step, because the yaw of a frame uses the phase as it stood before that
        // frame's advance. The yaw stays between 70 and 110 degrees, so it never crosses the 0/360
        // seam.
        const float phase = wobble->wobblePhase;
        world.Step(0.5);
        const glm::vec3 angles = marker->transform().eulerAngles();
        EXPECT_NEAR(angles.y, 90.0f + 20.0f * std::sin(phase), 1e-2f);
        EXPECT_NEAR(angles.x, 10.0f, 1e-2f);
        EXPECT_NEAR(angles.z, 5.0f, 1e-2f);
        // The phase simply keeps growing by 1 a step; wrapping it at a full turn would break this
        // check.
        EXPECT_NEAR(wobble->wobblePhase, phase + 1.0f, 1e-5f);
    }
}

TEST(FishTarget, MarkersSideBySideStartAtDifferentPhases) {
    engine::World world;
    auto a = world.CreateObject("A")->AddComponent<FishTargetScript>();
    auto b = world.CreateObject("B")->AddComponent<FishTargetScript>();
    // A step of zero length runs the start-up but advances no phase, so the values compared are
    // the starting ones.
    world.Step(0.0);
    EXPECT_NE(a->wobblePhase, b->wobblePhase);
}

}  // namespace
