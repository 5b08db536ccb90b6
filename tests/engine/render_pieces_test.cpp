/*
 * Drives the rendering components through a real world and reads back their state; nothing is
 * drawn. The particle tests build a system with MakeEffect, give it a command and step the world
 * in known amounts, so that each expected count follows from rate, lifetime and burst. The other
 * tests set values on fog settings, renderers, lines and lights, and check what is stored or
 * computed from them, including negative, NaN and out-of-range input. Each test makes its own
 * world, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "engine/light.h"
#include "engine/line_renderer.h"
#include "engine/particle_system.h"
#include "engine/render_settings.h"
#include "engine/renderer.h"
#include "engine/world.h"

namespace {

using engine::Handle;
using engine::ParticleStopBehavior;
using engine::ParticleSystem;
using engine::World;

// The tests fill this by position: loop, duration, rate, lifetime, burst, play on awake. A new
// field in the middle would shift the values of those lists without an error in many cases.
struct Effect {
    bool loop = true;
    float duration = 5.0f;
    float rate = 4.0f;  // particles a second; quarter seconds keep the counts exact
    float lifetime = 1.0f;
    int burst = 0;
    bool playOnAwake = false;
};

// Built under an inactive parent and then shown, as scenes and templates wake their objects.
Handle<ParticleSystem> MakeEffect(World& world, const Effect& e, const char* name = "Splash",
                                  engine::SceneObject* parent = nullptr) {
    // The system sits one level below its holder, and the holder goes under the given parent. A
    // nested effect is therefore a grandchild of the parent's object, not a direct child.
    auto holder = world.CreateObject(std::string(name) + "Holder", parent);
    holder->SetActive(false);
    auto system = world.CreateObject(name, holder)->AddComponent<ParticleSystem>();
    system->SetLoop(e.loop);
    system->SetDuration(e.duration);
    system->SetRateOverTime(e.rate);
    system->SetStartLifetime(e.lifetime);
    system->SetBurstCount(e.burst);
    system->SetPlayOnAwake(e.playOnAwake);
    // This has to come after the setters: a system that plays on awake starts here, and its first
    // burst must already see the chosen settings.
    holder->SetActive(true);
    return system;
}

TEST(ParticleSystem, StoppedSystemStaysAliveUntilItsLastParticleDies) {
    World world;
    auto system = MakeEffect(world, {});
    system->Play();
    world.StepFrames(8, 0.25);  // 2 s: a full lifetime's worth of particles
    // Four particles a second that live one second leave 4 alive, although 8 were emitted in the
    // two seconds.
    EXPECT_EQ(system->particleCount(), 4);
    EXPECT_TRUE(system->IsAlive());

    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive());
    // With emission stopped, one particle reaches its age limit in each quarter second: 4, 3, 2,
    // 1. The fourth step removes the last, and only then does the system count as stopped.
    world.StepFrames(3, 0.25);
    EXPECT_EQ(system->particleCount(), 1);
    EXPECT_TRUE(system->IsAlive());
    EXPECT_FALSE(system->isStopped());
    world.Step(0.25);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->isStopped());
}

TEST(ParticleSystem, StopAndClearEndsItAtOnce) {
    World world;
    auto system = MakeEffect(world, {});
    system->Play();
    world.StepFrames(4, 0.25);
    // The first argument includes child systems. The second drops the living particles as well, so
    // no step is needed before the system is dead.
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST(ParticleSystem, OneCycleSystemsStopThemselves) {
    struct Case {
        const char* name;
        Effect effect;
        double playingUntil;  // alive and playing before this, stopped from it on
    };
    // The end is the later of the cycle's end and the last particle's death. With the rate, the
    // last particle comes at 2.0 and lives 1 s, so 3.0. The burst of the second case comes at 0
    // and lives 1.5 s, past the 0.5 s cycle. With nothing to emit, the cycle alone counts. In the
    // last case 0.5 + 3.0 gives 3.5.
    const Case cases[] = {
        {"rate", {false, 2.0f, 4.0f, 1.0f, 0, true}, 3.0},
        {"burst only", {false, 0.5f, 0.0f, 1.5f, 6, true}, 1.5},
        {"nothing to emit", {false, 1.0f, 0.0f, 1.0f, 0, true}, 1.0},
        {"particles outlast the cycle", {false, 0.5f, 4.0f, 3.0f, 2, true}, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        auto system = MakeEffect(world, c.effect);
        int frames = 0;
        // The small margin keeps rounding in the clock from adding a pass at the very moment the
        // system should have stopped.
        while (world.time().timeAsDouble() < c.playingUntil - 1e-9) {
            EXPECT_TRUE(system->isPlaying()) << world.time().time();
            EXPECT_TRUE(system->IsAlive());
            world.Step(0.25);
            // Ends the test if the clock should fail to advance, which would otherwise loop for
            // good.
            ASSERT_LT(++frames, 1000);
        }
        EXPECT_FALSE(system->isPlaying());
        EXPECT_FALSE(system->IsAlive());
        EXPECT_TRUE(system->isStopped());
    }
}

TEST(ParticleSystem, LoopingSystemKeepsAFullLifetimeOfParticles) {
    World world;
    auto system = MakeEffect(world, {true, 1.0f, 4.0f, 2.0f, 3});
    system->Play();
    EXPECT_EQ(system->particleCount(), 3);  // the burst comes at the start
    world.StepFrames(40, 0.25);             // 10 s
    // Two seconds of the rate, plus the bursts of the last two cycles.
    EXPECT_EQ(system->particleCount(), 8 + 6);
    EXPECT_TRUE(system->isPlaying());
    // Ten whole cycles have passed, so the cycle time has wrapped to zero and the burst of second
    // 10 has just come. Together with the one of second 9 that makes the 6 above; the one of
    // second 8 has reached its 2 s and is gone.
    EXPECT_FLOAT_EQ(system->time(), 0.0f);
    for (const ParticleSystem::Particle& p : system->GetParticles()) {
        EXPECT_GE(p.age, 0.0f);
        // The upper bound is strict: a particle whose age reaches its lifetime is removed in that
        // step and is not listed.
        EXPECT_LT(p.age, p.lifetime);
        EXPECT_FLOAT_EQ(p.lifetime, 2.0f);
    }
}

TEST(ParticleSystem, AnHourInOneStepEndsWithOneLifetimeOfParticles) {
    World world;
    auto system = MakeEffect(world, {true, 0.05f, 4.0f, 2.0f, 0});
    system->Play();
    // One step covers 72,000 cycles of 0.05 s and 14,400 emissions. Only those of the last 2 s can
    // still live, which is 4 x 2 = 8.
    world.Step(3600.0);
    EXPECT_EQ(system->particleCount(), 8);
    EXPECT_TRUE(system->IsAlive());
}

TEST(ParticleSystem, MaxParticlesCapsEmission) {
    World world;
    auto system = MakeEffect(world, {true, 5.0f, 100.0f, 10.0f, 0});
    system->SetMaxParticles(30);
    system->Play();
    // Without the cap, 2 s at 100 a second would give 200, as none dies before 10 s.
    world.StepFrames(8, 0.25);
    EXPECT_EQ(system->particleCount(), 30);
    // A direct request obeys the same cap: with 30 alive there is no room, so none of the 50 is
    // added.
    system->Emit(50);
    EXPECT_EQ(system->particleCount(), 30);
    system->SetMaxParticles(-4);
    EXPECT_EQ(system->maxParticles(), 0);
}

TEST(ParticleSystem, EmissionOffLetsTheParticlesAgeOutWhilePlaying) {
    World world;
    auto system = MakeEffect(world, {});
    system->Play();
    world.StepFrames(8, 0.25);
    system->SetEmissionEnabled(false);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    // One second is a full lifetime, so even a particle emitted just before the switch is gone by
    // now.
    world.StepFrames(4, 0.25);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying());  // a looping system plays on, emitting nothing
    EXPECT_TRUE(system->IsAlive());
    system->SetEmissionEnabled(true);
    // Only this quarter second counts. If emission were owed for the second it was off, 5
    // particles would appear instead of 1.
    world.Step(0.25);
    EXPECT_EQ(system->particleCount(), 1);
}

TEST(ParticleSystem, PauseHoldsEverythingUntilPlay) {
    World world;
    auto system = MakeEffect(world, {false, 2.0f, 4.0f, 1.0f, 0});
    system->Play();
    world.StepFrames(3, 0.25);
    system->Pause();
    EXPECT_TRUE(system->isPaused());
    EXPECT_FALSE(system->isPlaying());
    // Far longer than the whole effect, which would be over after 3 s if the pause let any time
    // through.
    world.Step(30.0);
    EXPECT_EQ(system->particleCount(), 3);
    EXPECT_TRUE(system->IsAlive());
    EXPECT_FLOAT_EQ(system->time(), 0.75f);

    system->Play();  // goes on from where it was
    world.Step(0.25);
    EXPECT_FLOAT_EQ(system->time(), 1.0f);
    EXPECT_EQ(system->particleCount(), 4);
}

TEST(ParticleSystem, ShowingAnEffectPlaysItAndHidingItClearsIt) {
    World world;
    auto system = MakeEffect(world, {false, 1.0f, 4.0f, 1.0f, 2, true});
    EXPECT_TRUE(system->isPlaying());
    world.Step(0.5);
    // Two from the burst plus 0.5 s x 4 from the rate.
    EXPECT_EQ(system->particleCount(), 4);

    system->gameObject().SetActive(false);
    EXPECT_FALSE(system->IsAlive());
    system->Play();  // does nothing while hidden
    world.Step(10.0);
    system->gameObject().SetActive(true);  // hidden time does not count
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FLOAT_EQ(system->time(), 0.0f);
    // The effect starts afresh when shown: time is back at zero and only the new burst exists,
    // with nothing left of the four particles from before.
    EXPECT_EQ(system->particleCount(), 2);

    auto manual = MakeEffect(world, {false, 1.0f, 4.0f, 1.0f, 2, false}, "Manual");
    EXPECT_FALSE(manual->isPlaying());
    EXPECT_FALSE(manual->IsAlive());
}

TEST(ParticleSystem, CommandsReachChildSystemsUnlessToldNot) {
    World world;
    auto parent = MakeEffect(world, {false, 1.0f, 4.0f, 1.0f, 0}, "Splash");
    // The child's cycle is 2 s longer than the parent's, so there is a span in which only the
    // child is alive.
    auto child = MakeEffect(world, {false, 3.0f, 4.0f, 1.0f, 0}, "Ripple", &parent->gameObject());

    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    // The parent already plays from the call above; this call, with children included by default,
    // is what starts the child.
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    world.StepFrames(8, 0.25);  // the parent is done, the child is not
    // The parent's 1 s cycle and 1 s of particle life end at 2 s, while the child goes on to 4 s.
    // Asked for itself alone the parent is dead; asked with its children it is alive.
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
}

TEST(ParticleSystem, FollowsScaledTimeAndCanBeRunAhead) {
    World world;
    auto system = MakeEffect(world, {true, 5.0f, 4.0f, 10.0f, 0});
    system->Play();
    world.time().SetTimeScale(0.0f);
    world.Step(1.0);
    EXPECT_EQ(system->particleCount(), 0);
    world.time().SetTimeScale(1.0f);
    // Advances the system by a second with no world step. The time reads exactly 1.0 afterwards,
    // so the second under a time scale of zero added nothing.
    system->Simulate(1.0f);
    EXPECT_EQ(system->particleCount(), 4);
    EXPECT_FLOAT_EQ(system->time(), 1.0f);
}

TEST(ParticleSystem, SettingsStayInRange) {
    World world;
    auto system = MakeEffect(world, {});
    system->SetDuration(0.0f);
    EXPECT_FLOAT_EQ(system->duration(), 0.05f);
    // NaN does not go to the lower limit here: the duration falls back to 5 s, whereas a NaN
    // lifetime below becomes zero.
    system->SetDuration(NAN);
    EXPECT_FLOAT_EQ(system->duration(), 5.0f);
    system->SetRateOverTime(-3.0f);
    EXPECT_FLOAT_EQ(system->rateOverTime(), 0.0f);
    system->SetStartLifetime(NAN);
    EXPECT_FLOAT_EQ(system->startLifetime(), 0.0f);
    system->SetBurstCount(-1);
    EXPECT_EQ(system->burstCount(), 0);
    // Particles without a lifetime never show.
    system->Play();
    world.StepFrames(4, 0.25);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST(RenderSettings, FogVisibilityByDistance) {
    struct Case {
        const char* name;
        bool fog;
        engine::FogMode mode;
        float start, end, density, distance, visible;
    };
    using engine::FogMode;
    // Linear fog leaves (end - distance) / (end - start), held between 0 and 1: half way is (2500
    // - 1300) / 2400 = 0.5, and a start of -10 gives 80 / 90 at the camera. Equal start and end
    // would divide by zero, so they act as a step: clear at 49, hidden at 50. In both exponential
    // cases density x distance is 1, and as 1 squared is 1, both give e to the -1. A NaN distance
    // counts as fully hidden.
    const Case cases[] = {
        {"fog off", false, FogMode::Linear, 0, 10, 0, 1000, 1.0f},
        {"before the start", true, FogMode::Linear, 100, 2500, 0, 50, 1.0f},
        {"half way", true, FogMode::Linear, 100, 2500, 0, 1300, 0.5f},
        {"beyond the end", true, FogMode::Linear, 100, 2500, 0, 3000, 0.0f},
        {"start behind the camera", true, FogMode::Linear, -10, 80, 0, 0, 80.0f / 90.0f},
        {"start and end together", true, FogMode::Linear, 50, 50, 0, 49, 1.0f},
        {"start and end together, past", true, FogMode::Linear, 50, 50, 0, 50, 0.0f},
        {"end before start", true, FogMode::Linear, 60, 20, 0, 70, 0.0f},
        {"exponential", true, FogMode::Exponential, 0, 0, 0.1f, 10, 0.36788f},
        {"exponential squared", true, FogMode::ExponentialSquared, 0, 0, 0.1f, 10, 0.36788f},
        {"no distance at all", true, FogMode::Linear, 0, 10, 0, NAN, 0.0f},
    };
    for (const Case& c : cases) {
        engine::RenderSettings settings;
        settings.fog = c.fog;
        settings.fogMode = c.mode;
        settings.fogStartDistance = c.start;
        settings.fogEndDistance = c.end;
        settings.fogDensity = c.density;
        EXPECT_NEAR(settings.FogVisibility(c.distance), c.visible, 1e-4f) << c.name;
    }
}

TEST(RenderSettings, EachWorldHasItsOwn) {
    World a;
    World b;
    a.renderSettings().fog = true;
    // A struct of its own for each world also means that tests cannot leak fog into one another.
    a.renderSettings().fogColor = {64 / 255.0f, 83 / 255.0f, 64 / 255.0f, 1.0f};
    EXPECT_FALSE(b.renderSettings().fog);
}

TEST(Renderer, TextureOffsetsAreKeptPerSlot) {
    World world;
    auto water = world.CreateObject("Water")->AddComponent<engine::Renderer>();
    water->SetShape(engine::RenderShape::Plane);
    engine::Material& m = water->material();
    EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.0f));
    m.SetTextureOffset("_MainTex", {0.25f, -0.5f});
    m.SetTextureOffset("_DetailTex", {0.75f, 0.0f});
    // Setting a slot again replaces its offset. The main offset read below is the one stored under
    // "_MainTex", and the detail slot must not change with it.
    m.SetTextureOffset("_MainTex", {0.3f, -0.6f});
    EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.3f, -0.6f));
    EXPECT_EQ(m.GetTextureOffset("_DetailTex"), glm::vec2(0.75f, 0.0f));
    // Reading a slot that was never set gives zero.
    EXPECT_EQ(m.GetTextureOffset("_Unknown"), glm::vec2(0.0f));

    // Visibility needs both an enabled renderer and an active object, so each is switched off in
    // turn while the other stays on.
    EXPECT_TRUE(water->isVisible());
    water->SetEnabled(false);
    EXPECT_FALSE(water->isVisible());
    water->SetEnabled(true);
    water->gameObject().SetActive(false);
    EXPECT_FALSE(water->isVisible());
}

TEST(Renderer, AModelsSkinIsFoundAmongItsParts) {
    World world;
    auto bass = world.CreateObject("BassModel");
    // Made first, with a plain renderer: the search for the skinned type has to pass over it and
    // go on to the body.
    world.CreateObject("Hook", bass)->AddComponent<engine::Renderer>();
    auto body = world.CreateObject("Body", bass)->AddComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(bass->GetComponentInChildren<engine::SkinnedMeshRenderer>(), body);
    EXPECT_EQ(body->shape(), engine::RenderShape::Mesh);
}

TEST(LineRenderer, PointsInRangeWorldOrLocalSpace) {
    World world;
    auto rod = world.CreateObject("Rod");
    rod->transform().SetPosition({10, 0, 0});
    auto line = rod->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 1, 0});
    line->SetPosition(1, {0, 0, 5});
    line->SetPosition(2, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line->positionCount(), 2u);
    // Reading out of range gives a zero vector, just as writing out of range is ignored.
    EXPECT_EQ(line->GetPosition(7), glm::vec3(0.0f));
    // World space is the default, so the rod's position at x = 10 does not enter into the points.
    EXPECT_EQ(line->worldPositions()[1], glm::vec3(0, 0, 5));

    line->SetUseWorldSpace(false);
    // The same stored point now counts from the rod: (0, 0, 5) + (10, 0, 0). Only the computed
    // world points change; the stored ones stay as they were set.
    EXPECT_EQ(line->worldPositions()[1], glm::vec3(10, 0, 5));
    EXPECT_EQ(line->positions()[1], glm::vec3(0, 0, 5));

    // Negative and NaN widths are both stored as zero.
    line->SetWidth(-1.0f, NAN);
    EXPECT_EQ(line->startWidth(), 0.0f);
    EXPECT_EQ(line->endWidth(), 0.0f);
    line->SetPositionCount(0);
    EXPECT_TRUE(line->worldPositions().empty());
}

TEST(Light, KeepsTheColourAlphaAndNoNegativeIntensity) {
    World world;
    auto sun = world.CreateObject("Sun")->AddComponent<engine::Light>();
    sun->SetColor({0.5f, 0.5f, 0.5f, 0.3f});
    sun->SetIntensity(-2.0f);
    // The alpha is kept as given, while the negative intensity is raised to zero.
    EXPECT_EQ(sun->color().a, 0.3f);
    EXPECT_EQ(sun->intensity(), 0.0f);
    EXPECT_EQ(sun->type(), engine::LightType::Directional);
}

}  // namespace
