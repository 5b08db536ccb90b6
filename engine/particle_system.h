// Particle systems: emission and ageing of particles on the world clock, counted, not drawn here.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/component.h"

namespace engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// Each cycle of `duration` seconds a system emits its burst at the start, then `rateOverTime`
// particles a second; each particle lives `startLifetime` seconds. A looping system starts the
// next cycle at once; one that does not loop stops emitting after one cycle and stops by itself
// once its last particle is gone. Time is the world's scaled clock: the system is brought up to
// date whenever it is asked or told anything, so readings never lag by a frame.
//
// Deactivating the object (or disabling the component) stops the system and clears it; turning it
// back on plays it again when playOnAwake is set, as a fresh copy of an effect does. Like every
// component's settings, set them before its object becomes active (as scenes and templates do).
// Commands to a system whose object is inactive do nothing.
//
// Play, Stop, Pause, Clear and IsAlive act on the systems of child objects too unless told not to
// (effects are often made of several systems).
class ParticleSystem : public Component {
  public:
    struct Particle {
        float age = 0.0f;  // seconds
        float lifetime = 0.0f;
    };

    // --- Settings ---
    float duration() const { return duration_; }
    // Kept within [0.05, 100000] seconds.
    void SetDuration(float seconds);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    float startLifetime() const { return startLifetime_; }
    // Applies to particles emitted from now on; negative counts as 0.
    void SetStartLifetime(float seconds);
    glm::vec4 startColor() const { return startColor_; }
    void SetStartColor(glm::vec4 color) { startColor_ = color; }
    int maxParticles() const { return maxParticles_; }
    // Emission beyond this many live particles is dropped; negative counts as 0.
    void SetMaxParticles(int count) { maxParticles_ = count > 0 ? count : 0; }

    // --- Emission ---
    bool emissionEnabled() const { return emissionEnabled_; }
    // Off: no particle is born (playing goes on, the ones there age out).
    void SetEmissionEnabled(bool enabled);
    float rateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float particlesPerSecond);
    int burstCount() const { return burstCount_; }
    void SetBurstCount(int count) { burstCount_ = count > 0 ? count : 0; }

    // --- Playing ---
    // Starts a new cycle (a paused system goes on instead); particles already there stay.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Moves the system on by `seconds` of its own time, beyond what the clock gives it.
    void Simulate(float seconds);

    bool isPlaying() const;
    bool isPaused() const;
    bool isEmitting() const;
    // Not playing, not paused, and no particle left.
    bool isStopped() const;
    // Emitting or still has particles (a paused system that was playing counts as alive).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const;
    // Seconds into the current cycle.
    float time() const;
    std::vector<Particle> GetParticles() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    enum class State { Stopped, Playing, Paused };
    struct Born {
        double born;  // on the system's own clock
        double dies;
    };

    // Brings the simulation up to the world clock; time while inactive or paused does not count.
    void CatchUp() const;
    void Advance(double seconds) const;
    // Emits at the rate over the next `seconds` of the cycle and moves the clocks on.
    void EmitOver(double seconds) const;
    void Birth(double at, int count) const;
    void Expire(double now) const;
    void StartCycle();
    double WorldNow() const;
    template <class Fn>
    void ForEachSystem(bool withChildren, Fn&& fn);

    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5.0f;
    glm::vec4 startColor_{1.0f, 1.0f, 1.0f, 1.0f};
    int maxParticles_ = 1000;
    bool emissionEnabled_ = true;
    float rateOverTime_ = 10.0f;
    int burstCount_ = 0;

    // Simulation state. Mutable: readings catch up with the clock first.
    mutable State state_ = State::Stopped;
    State resumeState_ = State::Stopped;  // what a pause interrupted
    mutable bool emitting_ = false;       // within a cycle (not stopped, not past a single cycle)
    mutable double cycleTime_ = 0.0;      // seconds into the cycle
    mutable double clock_ = 0.0;          // the system's own time
    mutable double emitCarry_ = 0.0;      // fraction of the next particle due
    mutable double lastWorldTime_ = 0.0;
    mutable std::vector<Born> particles_;  // soonest to die first
};

}  // namespace engine
