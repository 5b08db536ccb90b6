/*
 * Checks the leap above the water: the script that picks a model, flies it along its path and
 * reacts when it crosses the surface, then the camera that watches it and the path on its own. The
 * manager sleeps in these scenes, so frames come from stepping the world. A jumping fish first
 * needs one frame awake, in which it finds the manager and switches itself off; only after that is
 * it switched on and started. Splashes are counted by object name and sounds by the lines they
 * leave in the trace.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/trace.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "fish_fight_scene.h"
#include "fishing/fish_jump_path.h"
#include "fishing/fish_jump_script.h"
#include "fishing/jump_camera_script.h"

namespace {

using fish_test::FightScene;
using fish_test::FishType;
using fish_test::IsOn;
using fish_test::Obj;

// Collects the trace lines of a test (the sound stand-in writes one per sound).
class TraceCapture {
  public:
    TraceCapture() { SetTraceSink(&lines_); }
    // The trace writes into this object's own stream, so it has to let go before the stream is
    // destroyed.
    ~TraceCapture() { SetTraceSink(nullptr); }
    int Count(const std::string& text) const {
        const std::string all = lines_.str();
        int n = 0;
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }

  private:
    std::ostringstream lines_;
};

std::string SoundLine(int clip) {
    return "sound clip=" + std::to_string(clip);
}

int CountNamed(const engine::World& world, const std::string& name) {
    int n = 0;
    // Only root objects are looked at, which is where the splash copies land.
    for (const Obj& root : world.rootObjects()) n += root->name() == name ? 1 : 0;
    return n;
}

// A jump scene: the jumping fish woken and started as the scene starts it.
struct JumpScene : FightScene {
    JumpScene() {
        AddJumpingFish();
        world.Step(kFrame);  // Start: finds the manager, hides the jumping fish
    }
    void Jump() {
        // The jumping fish switched itself off in its first frame, so it has to be on again before
        // it can start.
        jumpObject->SetActive(true);
        jump->StartJump();
    }
    void Fly(double seconds) {
        // The slack absorbs rounding: ten additions of 0.05 may fall just short of 0.5 and would
        // otherwise cost an eleventh frame.
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
    }
};

TEST(FishJumpScript, WakesWithBothModelsHiddenAndItsSkinFound) {
    FightScene scene;
    scene.jumpObject = scene.world.CreateObject("JumpingFish");
    scene.jumpObject->SetActive(false);
    Obj bass = scene.world.CreateObject("Fish Bass 1 1", scene.jumpObject);
    auto skin = scene.world.CreateObject("Body", bass)->AddComponent<engine::SkinnedMeshRenderer>();
    Obj peacock = scene.world.CreateObject("PeacockBass", scene.jumpObject);
    auto jump = scene.jumpObject->AddComponent<FishJumpScript>();
    // The models are wired while the object sleeps, because waking is what hides them and finds
    // the skin below the bass. Until a jump picks a model, jumpingModel is the script's own
    // object.
    jump->bassModel = bass;
    jump->peacockModel = peacock;
    scene.jumpObject->SetActive(true);
    EXPECT_EQ(jump->fishMesh.get(), skin.get());
    EXPECT_FALSE(bass->activeSelf());
    EXPECT_FALSE(peacock->activeSelf());
    EXPECT_EQ(jump->jumpingModel.get(), scene.jumpObject.get());
    scene.world.Step(FightScene::kFrame);
    EXPECT_EQ(jump->gameManager.get(), scene.manager.get());
    EXPECT_FALSE(scene.jumpObject->activeSelf());
}

TEST(FishJumpScript, APeacockBassJumpsAsThePeacockModelEveryOtherFishAsTheBass) {
    const struct {
        FishType type;
        const char* model;
    } cases[] = {
        {FishType::FISH_TYPE_PEACOCK_BASS, "PeacockBass"},
        {FishType::FISH_TYPE_LARGEMOUTH_BASS, "Fish Bass 1 1"},
        {FishType::FISH_TYPE_STRIPED_BASS, "Fish Bass 1 1"},
    };
    for (const auto& c : cases) {
        JumpScene scene;
        scene.manager->currentFishType = c.type;
        scene.Jump();
        ASSERT_TRUE(scene.jump->jumpingModel);
        EXPECT_EQ(scene.jump->jumpingModel->name(), c.model);
        EXPECT_TRUE(scene.jump->jumpingModel->activeSelf());
        // Each line point hangs under its own model, so its parent's name tells which of the two
        // was taken.
        EXPECT_EQ(scene.jump->linePoint->parent()->name(), c.model);
        EXPECT_TRUE(scene.jump->jumpPath->isPlaying());
    }
}

TEST(FishJumpScript, SplashesAndSoundsOnceOutOfAndOnceIntoTheWater) {
    TraceCapture trace;
    JumpScene scene;
    for (const char* path : {"Fx/SplashOut", "Fx/SplashIn", "Fx/Surface"}) {
        scene.world.resources().RegisterTemplate(path, [path](engine::SceneObject& root) {
            root.SetName(path);
            if (std::string(path) == "Fx/Surface") root.transform().SetPosition({0, 0.02f, 0});
        });
    }
    scene.jump->splashOut = "Fx/SplashOut";
    scene.jump->splashIn = "Fx/SplashIn";
    scene.jump->surfaceSplash = "Fx/Surface";
    scene.jump->jumpOutSounds = {AUDIO_CLIP_SPLASH_JUMP_OUT};
    scene.jump->jumpInSounds = {AUDIO_CLIP_SPLASH_JUMP_IN_1};

    // The path has two equal legs and lasts 1 s, so the fish rises through y = 0 after about 0.17
    // s and falls through it after about 0.83 s. The counts are taken at 0.05, 0.55 and 1.15 s:
    // before, between and after the crossings.
    scene.Jump();
    scene.world.Step(FightScene::kFrame);  // the first frame of the flight sees no crossing
    EXPECT_EQ(CountNamed(scene.world, "Fx/SplashOut"), 0);
    scene.Fly(0.5);
    EXPECT_EQ(CountNamed(scene.world, "Fx/SplashOut"), 1);
    EXPECT_EQ(CountNamed(scene.world, "Fx/SplashIn"), 0);
    EXPECT_EQ(trace.Count(SoundLine(AUDIO_CLIP_SPLASH_JUMP_OUT)), 1);
    scene.Fly(0.6);
    EXPECT_EQ(CountNamed(scene.world, "Fx/SplashOut"), 1);
    EXPECT_EQ(CountNamed(scene.world, "Fx/SplashIn"), 1);
    EXPECT_EQ(CountNamed(scene.world, "Fx/Surface"), 2);
    EXPECT_EQ(trace.Count(SoundLine(AUDIO_CLIP_SPLASH_JUMP_IN_1)), 1);
    // The surface splash keeps its template's height, under the fish.
    for (const Obj& root : scene.world.rootObjects()) {
        if (root->name() == "Fx/Surface") {
            EXPECT_FLOAT_EQ(root->transform().position().y, 0.02f);
        }
    }
}

TEST(FishJumpScript, WithoutAnEntrySplashTheExitSplashServesBoth) {
    JumpScene scene;
    scene.world.resources().RegisterTemplate(
        "Fx/SplashOut", [](engine::SceneObject& root) { root.SetName("Fx/SplashOut"); });
    scene.jump->splashOut = "Fx/SplashOut";
    scene.Jump();
    // 1.2 s covers the whole flight of 1 s, so both crossings have happened; splashIn was never
    // set.
    scene.Fly(1.2);
    EXPECT_EQ(CountNamed(scene.world, "Fx/SplashOut"), 2);
}

TEST(FishJumpScript, FixedEffectsHideAtWakeUpAndShowAtTheCrossings) {
    FightScene scene;
    Obj splashOut = scene.world.CreateObject("FixedSplashOut");
    splashOut->AddComponent<engine::ParticleSystem>();
    Obj rippleIn = scene.world.CreateObject("FixedRippleIn");
    scene.jumpObject = scene.world.CreateObject("JumpingFish");
    scene.jumpObject->SetActive(false);
    Obj model = scene.world.CreateObject("Fish Bass 1 1", scene.jumpObject);
    model->AddComponent<FishJumpPath>()->points = {{0, -1, 0}, {1, 2, 0}, {2, -1, 0}};
    auto jump = scene.jumpObject->AddComponent<FishJumpScript>();
    // Without copies the script shows and hides the scene's own effect objects. The water is
    // raised to 0.5 to prove that the crossing and the ripple's height follow the water object and
    // not y = 0.
    jump->useSplashCopies = false;
    jump->bassModel = model;
    jump->fixedSplashOut = splashOut;
    jump->fixedRippleIn = rippleIn;
    jump->waterObject = scene.world.CreateObject("Water");
    jump->waterObject->transform().SetPosition({0, 0.5f, 0});
    scene.jumpObject->SetActive(true);
    EXPECT_FALSE(splashOut->activeSelf());
    EXPECT_FALSE(rippleIn->activeSelf());

    scene.world.Step(FightScene::kFrame);
    scene.jumpObject->SetActive(true);
    jump->StartJump();
    for (int i = 0; i < 40; ++i) scene.world.Step(FightScene::kFrame);
    EXPECT_TRUE(splashOut->activeSelf());
    EXPECT_TRUE(splashOut->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_GT(splashOut->transform().position().y, 0.5f);
    EXPECT_TRUE(rippleIn->activeSelf());
    EXPECT_FLOAT_EQ(rippleIn->transform().position().y, 0.5f + FishJumpScript::kRippleHeight);
}

TEST(FishJumpScript, TheEndOfTheFlightBringsTheFightBackUnderwater) {
    JumpScene scene;
    Obj camera = scene.AddJumpCamera("Jump A");
    // The manager starts this jump, so the cameras change as well. The way back underwater depends
    // on the game state still being the running fight, which the scene's constructor set.
    scene.manager->StartFishJump();
    EXPECT_TRUE(IsOn(camera));
    EXPECT_FALSE(IsOn(scene.manager->underwaterCamera));
    scene.Fly(1.2);
    EXPECT_FALSE(scene.jump->jumpPath->isPlaying());
    EXPECT_FALSE(IsOn(camera));
    EXPECT_TRUE(IsOn(scene.manager->underwaterCamera));
}

TEST(FishJumpScript, ARestartedJumpReportsOnceForEveryStart) {
    JumpScene scene;
    scene.Jump();
    scene.Fly(1.2);
    // The request is taken up on the next frame and cleared there, so it starts one jump only.
    // Each start adds a completion listener and leaves the earlier one in place, hence two after a
    // start and a restart.
    scene.jump->restartRequested = true;
    scene.world.Step(FightScene::kFrame);
    EXPECT_FALSE(scene.jump->restartRequested);
    EXPECT_TRUE(scene.jump->jumpPath->isPlaying());
    EXPECT_EQ(scene.jump->jumpPath->listenerCount(), 2u);
}

TEST(JumpCameraScript, FacesTheOverrideFirstThenTheModelAndOtherwiseStaysPut) {
    engine::World world;
    Obj camera = world.CreateObject("JumpCamera");
    auto script = camera->AddComponent<JumpCameraScript>();
    const glm::quat still = camera->transform().rotation();
    world.Step(0.1);
    EXPECT_EQ(camera->transform().rotation(), still);

    Obj model = world.CreateObject("Model");
    model->transform().SetPosition({10, 0, 0});
    // No frame passes before the check, so the setter itself has to turn the camera.
    script->SetJumpBassModel(model);
    EXPECT_NEAR(glm::length(camera->transform().forward() - glm::vec3(1, 0, 0)), 0.0f, 1e-5f);

    Obj target = world.CreateObject("Override");
    target->transform().SetPosition({0, 0, -10});
    // The model at +x is still set; turning to -z shows that the override wins.
    script->lookTargetOverride = target;
    world.Step(0.1);
    EXPECT_NEAR(glm::length(camera->transform().forward() - glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
}

TEST(FishJumpPath, MovesEvenlyThroughItsPointsAndEndsOnTheLast) {
    engine::World world;
    Obj model = world.CreateObject("Model");
    auto path = model->AddComponent<FishJumpPath>();
    path->points = {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};
    path->duration = 2.0f;
    int done = 0;
    path->AddCompletionListener([&] { ++done; });
    path->Play();
    // The points span 1 + 3 = 4 units in 2 s, so speed is 2 a second whatever the length of a leg.
    // After 0.5 s the model is at the corner, after 1 s one unit up the second leg.
    world.Step(0.5);  // a quarter of the length: along the first leg
    EXPECT_NEAR(glm::distance(model->transform().position(), glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
    world.Step(0.5);
    EXPECT_NEAR(glm::distance(model->transform().position(), glm::vec3(1, 1, 0)), 0.0f, 1e-4f);
    world.Step(5.0);
    EXPECT_EQ(model->transform().position(), glm::vec3(1, 3, 0));
    // A frame after the end must not report completion a second time.
    world.Step(0.5);
    EXPECT_EQ(done, 1);
}

}  // namespace
