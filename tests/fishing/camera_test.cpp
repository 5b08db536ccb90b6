/*
 * Drives the camera's behaviours in small engine worlds stepped by hand, then reads positions,
 * angles and public fields back after a known amount of time. The drift, blur and look-at tests
 * share a fixture with one camera at (1, 2, 3). The shake tests use a larger view scene, where a
 * separate component runs the sequence that the manager hands out. The game state is static and
 * outlives a test, so the fixture sets it before adding the script. Random draws are checked
 * against bounds, while stopped and restored positions are compared exactly.
 */
#include "engine/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/random.h"
#include "engine/ui_rect_transform.h"
#include "fishing/blur_effect.h"
#include "fishing/camera_script.h"
#include "fishing/input_script.h"
#include "tests/fishing/view_scene.h"

namespace {

using fishing_test::ViewScene;

// ---- The underwater camera ----

class UnderwaterCamera {
  public:
    UnderwaterCamera() {
        GameManagerScript::gameState = GAME_STATE_FISHING_INIT;
        auto object = world.CreateObject("Camera");
        object->transform().SetPosition({1, 2, 3});
        script = object->AddComponent<CameraScript>();
        // The scene may add the blur after the behaviour.
        blur = object->AddComponent<BlurEffect>();
        // Off at the start, so the blur test can tell that InitCameraBlur switched it on.
        blur->SetEnabled(false);
    }
    // Declared first and so destroyed last: both handles go before the world they point into.
    engine::World world;
    engine::Handle<BlurEffect> blur;
    engine::Handle<CameraScript> script;
};

TEST(UniformBetween, LandsBetweenTheBoundsInEitherOrder) {
    engine::Random random(7);
    for (int i = 0; i < 200; ++i) {
        const float up = UniformBetween(random, 0.5f, 1.0f);
        const float down = UniformBetween(random, 1.0f, 0.5f);
        EXPECT_GE(up, 0.5f);
        EXPECT_LE(up, 1.0f);
        EXPECT_GE(down, 0.5f);
        EXPECT_LE(down, 1.0f);
    }
    // Equal bounds must give the bound itself, with no rounding, hence the exact comparison.
    EXPECT_EQ(UniformBetween(random, 2.0f, 2.0f), 2.0f);
}

TEST(CameraScript, TheDriftDrawsItsSwellFromHalfTheXBound) {
    UnderwaterCamera c;
    // Half of x is 1.0, and that one value is the lower bound for all three axes: x draws from 1
    // to 2, y and z between 1 and 0.5.
    c.script->waveSpeedMax = {2.0f, 0.5f, 0.5f};
    for (int i = 0; i < 100; ++i) {
        c.script->StartUnderwaterWaveMove();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(c.script->waveAmplitude[axis], 0.3f);
            EXPECT_LE(c.script->waveAmplitude[axis], 0.5f);
        }
        EXPECT_GE(c.script->waveSpeed.x, 1.0f);
        EXPECT_LE(c.script->waveSpeed.x, 2.0f);
        // The lower bound (1) lies above these axes' own bounds: still between the two.
        for (int axis = 1; axis < 3; ++axis) {
            EXPECT_GE(c.script->waveSpeed[axis], 0.5f);
            EXPECT_LE(c.script->waveSpeed[axis], 1.0f);
        }
    }
    // No step has run, so the camera has not moved and a hundred restarts still take its starting
    // position as the centre.
    EXPECT_TRUE(c.script->waveOn);
    EXPECT_EQ(c.script->waveCentre, glm::vec3(1, 2, 3));
    EXPECT_EQ(c.script->wavePhase, glm::vec3(0.0f));
}

TEST(CameraScript, TheDriftSwaysSmoothlyAroundItsCentreAndStopsWhereItIs) {
    UnderwaterCamera c;
    // Has to come before the fields are set by hand, because starting draws its own speeds and
    // amplitudes and zeroes the phase.
    c.script->StartUnderwaterWaveMove();
    // Fast enough for the phases to come round several times.
    c.script->waveSpeed = {6.0f, 5.0f, 4.0f};
    c.script->waveAmplitude = {0.5f, 0.4f, 0.3f};
    // Close to 360: a swell that wrapped there, as if in degrees, would jump.
    c.script->wavePhase = glm::vec3(359.5f);
    const float dt = 1.0f / 60.0f;
    // The phase was set by hand while the camera sat at its centre, so the first step jumps onto
    // the swell. The smoothness check therefore measures from the position after it.
    c.world.Step(dt);
    glm::vec3 last = c.script->transform().position();
    // Ten seconds in all. On x the phase grows by 6 / 60 = 0.1 a frame, so it passes 360 after
    // about five frames and goes on for some nine turns.
    for (int frame = 0; frame < 600; ++frame) {
        c.world.Step(dt);
        const glm::vec3 now = c.script->transform().position();
        const glm::vec3 offset = now - c.script->waveCentre;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(std::abs(offset[axis]), c.script->waveAmplitude[axis] + 1e-5f);
            // A step of speed * dt radians moves at most amplitude * that much.
            EXPECT_LE(std::abs(now[axis] - last[axis]),
                      c.script->waveAmplitude[axis] * c.script->waveSpeed[axis] * dt * 1.01f)
                << "frame " << frame << " axis " << axis;
        }
        last = now;
    }
    c.script->StopUnderwaterWaveMove();
    c.world.StepFrames(10, dt);
    // Stopping leaves the camera where the last frame put it; it does not return to the centre.
    EXPECT_EQ(c.script->transform().position(), last);
}

TEST(CameraScript, TheBlurRunsFromItsStartSizeToItsEndThenSwitchesOff) {
    const struct {
        float duration;
        float halfwaySize;  // after half of a two-second wait; the end size for no length
    } cases[] = {{2.0f, 5.5f}, {0.0f, 8.0f}, {-1.0f, 8.0f}};
    for (const auto& k : cases) {
        UnderwaterCamera c;
        c.script->blurSizeTo = 8.0f;
        c.script->InitCameraBlur(k.duration);
        EXPECT_TRUE(c.blur->enabled());
        // Ten steps of 0.1 make one second, the midpoint of the two-second case. A straight run to
        // 8 that reads 5.5 there starts from 3.
        c.world.StepFrames(10, 0.1);
        EXPECT_FLOAT_EQ(c.blur->blurSize, k.halfwaySize) << k.duration;
        EXPECT_FALSE(std::isnan(c.blur->blurSize));
        // Eleven more steps reach 2.1 seconds, one step past the end, so rounding in the summed
        // steps cannot leave the run just short.
        c.world.StepFrames(11, 0.1);
        EXPECT_FALSE(c.script->blurAnimating) << k.duration;
        EXPECT_FALSE(c.blur->enabled()) << k.duration;
        EXPECT_FLOAT_EQ(c.blur->blurSize, 8.0f) << k.duration;
    }
}

TEST(CameraScript, LooksAtItsTargetUntilTheFightRuns) {
    const struct {
        GAME_STATE state;
        bool turns;
    } cases[] = {
        {GAME_STATE_STRIKE_RUN, true},
        {GAME_STATE_FIGHT_FISH_INIT, true},
        {GAME_STATE_FIGHT_FISH_RUN, false},
    };
    for (const auto& k : cases) {
        UnderwaterCamera c;
        auto target = c.world.CreateObject("Target");
        // Straight ahead along z from the camera at (1, 2, 3), so looking at it means a forward
        // vector of (0, 0, 1).
        target->transform().SetPosition({1, 2, 13});
        c.script->lookTarget = &target->transform();
        // Turned a quarter away first; otherwise the camera would already face the target and the
        // states that do not turn it could not be told apart.
        c.script->transform().SetEulerAngles({0, 90, 0});
        // Set after the fixture is built, since its constructor resets the state.
        GameManagerScript::gameState = k.state;
        c.world.Step(0.1);
        const glm::vec3 forward = c.script->transform().forward();
        // A dot product above 0.999 is within about 2.6 degrees, so a single step must complete
        // the turn.
        EXPECT_EQ(glm::dot(forward, glm::vec3(0, 0, 1)) > 0.999f, k.turns) << k.state;
    }
    GameManagerScript::gameState = GAME_STATE_FISHING_INIT;
}

// ---- The shake ----

// Starts shakes on a component of its own, as popups and bonus rounds do.
class Shaker : public engine::Component {};

// Keeps the component that runs the shake apart from the camera it moves, so a test can deactivate
// the runner and leave the camera's own object active.
class ShakeScene {
  public:
    ShakeScene() {
        shaker = s.world().CreateObject("Shaker")->AddComponent<Shaker>();
        camera = s.mainCamera;
        // Read before any shake starts; later checks compare against this pose.
        rest = camera->transform().position();
    }
    engine::SequenceHandle Shake(float range) {
        return shaker->StartSequence(s.manager->CameraShake(camera, range));
    }
    void Frame() { s.world().Step(0.01); }

    ViewScene s;
    engine::Handle<Shaker> shaker;
    ViewScene::ObjectHandle camera;
    glm::vec3 rest;
};

TEST(CameraShake, ShakesOnTheViewPlaneWithinItsRangeThenComesBack) {
    const struct { float range; } cases[] = {{0.2f}, {0.0f}, {-0.3f}};
    for (const auto& k : cases) {
        ShakeScene t;
        const auto shake = t.Shake(k.range);
        int frames = 0;
        bool moved = false;
        // The cap keeps a shake that never ends from hanging the test; the running check after the
        // loop then reports it.
        while (shake.running() && frames < 20) {
            const glm::vec3 p = t.camera->transform().position();
            EXPECT_LE(std::abs(p.x - t.rest.x), std::abs(k.range) + 1e-6f);
            EXPECT_LE(std::abs(p.y - t.rest.y), std::abs(k.range) + 1e-6f);
            EXPECT_EQ(p.z, t.rest.z);
            // Gathered over all frames, because one random offset may happen to be tiny.
            moved = moved || p != t.rest;
            t.Frame();
            ++frames;
        }
        EXPECT_FALSE(shake.running()) << k.range;
        // Five steps of a hundredth of a second.
        EXPECT_GE(frames, 5) << k.range;
        EXPECT_LE(frames, 7) << k.range;
        EXPECT_EQ(moved, k.range != 0.0f) << k.range;
        // Compared exactly, so putting the camera back by subtracting offsets could fail on
        // rounding.
        EXPECT_EQ(t.camera->transform().position(), t.rest) << k.range;
    }
}

TEST(CameraShake, OverlappingShakesEndOnTheRestPose) {
    const struct {
        int secondStartsAfter;
        bool stopFirst;
    } cases[] = {{2, false}, {0, false}, {4, false}, {2, true}};
    for (const auto& k : cases) {
        ShakeScene t;
        const auto first = t.Shake(0.5f);
        for (int i = 0; i < k.secondStartsAfter; ++i) t.Frame();
        // The second shake starts while the camera is off its rest.
        auto other = t.s.world().CreateObject("Other")->AddComponent<Shaker>();
        const auto second = other->StartSequence(t.s.manager->CameraShake(t.camera, 0.5f));
        t.Frame();
        // Deactivating the runner cuts the first shake short while the second, on another object,
        // goes on. Neither may leave the camera at an offset the other one made.
        if (k.stopFirst) t.shaker->gameObject().SetActive(false);
        for (int i = 0; i < 20; ++i) t.Frame();
        EXPECT_FALSE(first.running());
        EXPECT_FALSE(second.running());
        EXPECT_EQ(t.camera->transform().position(), t.rest)
            << "second after " << k.secondStartsAfter << " stop " << k.stopFirst;
    }
}

TEST(CameraShake, AStoppedShakeStillPutsTheCameraBack) {
    ShakeScene t;
    t.Shake(0.5f);
    t.Frame();
    t.shaker->gameObject().SetActive(false);
    // No frame runs in between: the camera must be back as soon as the deactivation returns.
    EXPECT_EQ(t.camera->transform().position(), t.rest);
    // A later shake starts from the rest pose too.
    t.shaker->gameObject().SetActive(true);
    // A zero range adds no offset, so the next frame shows the very pose that this shake took as
    // its rest.
    t.Shake(0.0f);
    t.Frame();
    EXPECT_EQ(t.camera->transform().position(), t.rest);
}

TEST(CameraShake, AMissingCameraShakesNothing) {
    ShakeScene t;
    // With an empty camera handle the sequence has to finish at once, before any frame.
    const auto shake = t.shaker->StartSequence(t.s.manager->CameraShake({}, 0.5f));
    EXPECT_FALSE(shake.running());
    // A camera destroyed mid-shake ends it.
    const auto live = t.Shake(0.5f);
    t.s.world().Destroy(t.camera);
    t.Frame();
    t.Frame();
    EXPECT_FALSE(live.running());
}

// ---- World to canvas ----

TEST(WorldToCanvasPosition, PlacesAWorldPointOnTheCanvasByItsPivot) {
    engine::World world;
    world.SetScreenSize(800, 600);
    auto camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
    auto canvas = engine::RectTransform::Ensure(*world.CreateObject("Canvas"));
    // Twice the screen in each direction, so a result left in screen pixels would be off by half.
    canvas->SetSizeDelta({1600, 1200});
    const struct {
        glm::vec2 viewport;
        glm::vec2 pivot;
        glm::vec2 expected;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}},         {{0.5f, 0.5f}, {0.0f, 0.0f}, {800, 600}},
        {{1.0f, 1.0f}, {0.5f, 0.5f}, {800, 600}},     {{0.0f, 0.25f}, {0.5f, 0.5f}, {-800, -300}},
        {{0.25f, 0.75f}, {1.0f, 0.0f}, {-1200, 900}},
    };
    for (const auto& k : cases) {
        // The expected value is (viewport - pivot) * canvas size. For the last case that is (0.25
        // - 1) * 1600 = -1200 and (0.75 - 0) * 1200 = 900.
        canvas->SetPivot(k.pivot);
        const glm::vec3 point = camera->ViewportToWorldPoint({k.viewport, 10.0f});
        const glm::vec2 p = GameManagerScript::WorldToCanvasPosition(*canvas, *camera, point);
        EXPECT_NEAR(p.x, k.expected.x, 0.01f);
        EXPECT_NEAR(p.y, k.expected.y, 0.01f);
    }
}

// ---- The input component, as the game manager holds it ----

TEST(GameManagerInput, TheInputOnTheManagersObjectTakesThePhoneFromTheManager) {
    ViewScene s;
    auto input = s.g.managerObject->AddComponent<InputScript>();
    // The input joins a scene that is already built, and one frame passes before the manager is
    // asked for it.
    s.g.Frames(1);
    EXPECT_TRUE(s.manager->GetInput() == input);
    // The test platform is a phone.
    EXPECT_TRUE(input->useDeviceTouches);
}

}  // namespace
