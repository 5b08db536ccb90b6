#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_object.h"
#include "engine/world.h"

namespace engine {

namespace {

float NonNegative(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

}  // namespace

void ParticleSystem::SetDuration(float seconds) {
    CatchUp();
    duration_ = std::isfinite(seconds) ? std::clamp(seconds, 0.05f, 100000.0f) : 5.0f;
}

void ParticleSystem::SetStartLifetime(float seconds) {
    CatchUp();
    startLifetime_ = NonNegative(seconds);
}

void ParticleSystem::SetEmissionEnabled(bool enabled) {
    CatchUp();
    emissionEnabled_ = enabled;
}

void ParticleSystem::SetRateOverTime(float particlesPerSecond) {
    CatchUp();
    rateOverTime_ = NonNegative(particlesPerSecond);
}

double ParticleSystem::WorldNow() const {
    return world().time().timeAsDouble();
}

void ParticleSystem::CatchUp() const {
    const double now = WorldNow();
    const double elapsed = now - lastWorldTime_;
    lastWorldTime_ = now;
    if (elapsed > 0.0 && state_ != State::Paused && isActiveAndEnabled()) Advance(elapsed);
}

void ParticleSystem::Advance(double seconds) const {
    double remaining = seconds;
    while (remaining > 0.0) {
        if (state_ != State::Playing || !emitting_) {
            clock_ += remaining;
            break;
        }
        const double untilEnd = duration_ - cycleTime_;
        if (remaining < untilEnd) {
            EmitOver(remaining);
            break;
        }
        if (loop_) {
            // A long stretch (a test stepping hours at once) skips whole cycles whose particles
            // would all be gone by its end, instead of emitting them one by one.
            const double skip = std::floor((remaining - untilEnd - startLifetime_) / duration_);
            if (skip >= 1.0) {
                clock_ += skip * duration_;
                remaining -= skip * duration_;
                Expire(clock_);
            }
        }
        EmitOver(untilEnd);
        remaining -= untilEnd;
        cycleTime_ = duration_;
        if (loop_) {
            cycleTime_ = 0.0;
            Birth(clock_, burstCount_);
        } else {
            emitting_ = false;
        }
    }
    Expire(clock_);
    if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::EmitOver(double seconds) const {
    const double start = clock_;
    const double end = start + seconds;
    if (emissionEnabled_ && rateOverTime_ > 0.0f && seconds > 0.0) {
        const double rate = rateOverTime_;
        const double due = emitCarry_ + rate * seconds;
        const double count = std::floor(due);
        // Particle k is born at start + (k - carry) / rate. Those that would be gone again before
        // the end of this stretch never show, so a long stretch only emits its last lifetime.
        const double gone = (end - startLifetime_ - start) * rate + emitCarry_;
        for (double k = std::max(1.0, std::floor(gone) + 1.0); k <= count; k += 1.0) {
            const double at = start + (k - emitCarry_) / rate;
            Birth(at, 1);
            // Full until after this stretch: the rest would all be dropped.
            if (static_cast<int>(particles_.size()) >= maxParticles_ &&
                (particles_.empty() || particles_.front().dies > end)) {
                break;
            }
        }
        emitCarry_ = due - count;
    }
    clock_ = end;
    cycleTime_ += seconds;
}

void ParticleSystem::Birth(double at, int count) const {
    for (int i = 0; i < count; ++i) {
        Expire(at);
        if (static_cast<int>(particles_.size()) >= maxParticles_) return;
        const Born p{at, at + startLifetime_};
        auto where = std::upper_bound(particles_.begin(), particles_.end(), p.dies,
                                      [](double dies, const Born& b) { return dies < b.dies; });
        particles_.insert(where, p);
    }
}

void ParticleSystem::Expire(double now) const {
    auto firstAlive = std::find_if(particles_.begin(), particles_.end(),
                                   [now](const Born& b) { return b.dies > now; });
    particles_.erase(particles_.begin(), firstAlive);
}

void ParticleSystem::StartCycle() {
    // Room for the burst and what the rate keeps alive at once, not a doubling per birth.
    const double alive =
        burstCount_ +
        std::ceil(static_cast<double>(rateOverTime_) * static_cast<double>(startLifetime_)) + 1.0;
    particles_.reserve(
        static_cast<std::size_t>(std::min(alive, static_cast<double>(maxParticles_))));
    state_ = State::Playing;
    emitting_ = true;
    cycleTime_ = 0.0;
    emitCarry_ = 0.0;
    Birth(clock_, burstCount_);
}

template <class Fn>
void ParticleSystem::ForEachSystem(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        if (isActiveAndEnabled()) fn(*this);
        return;
    }
    // Visited in place: a list of them would be made on every call, and splashes are played and
    // looked at every frame.
    auto visit = [&fn](const Handle<ParticleSystem>& system) {
        if (system->isActiveAndEnabled()) fn(*system);
        return true;
    };
    gameObject().VisitComponentsInChildren<ParticleSystem>(false, visit);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        s.CatchUp();
        if (s.state_ == State::Playing) return;
        if (s.state_ == State::Paused && s.resumeState_ == State::Playing) {
            s.state_ = State::Playing;
            return;
        }
        s.StartCycle();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& s) {
        s.CatchUp();
        s.state_ = State::Stopped;
        s.emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        s.CatchUp();
        if (s.state_ == State::Paused) return;
        s.resumeState_ = s.state_;
        s.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        s.CatchUp();
        s.particles_.clear();
        if (s.state_ == State::Playing && !s.emitting_) s.state_ = State::Stopped;
    });
}

void ParticleSystem::Emit(int count) {
    if (!isActiveAndEnabled()) return;
    CatchUp();
    Birth(clock_, std::max(count, 0));
}

void ParticleSystem::Simulate(float seconds) {
    if (!isActiveAndEnabled()) return;
    CatchUp();
    if (std::isfinite(seconds) && seconds > 0.0f) Advance(seconds);
}

bool ParticleSystem::isPlaying() const {
    CatchUp();
    return state_ == State::Playing;
}

bool ParticleSystem::isPaused() const {
    return state_ == State::Paused;
}

bool ParticleSystem::isEmitting() const {
    CatchUp();
    return state_ == State::Playing && emitting_ && emissionEnabled_;
}

bool ParticleSystem::isStopped() const {
    CatchUp();
    return state_ == State::Stopped && particles_.empty();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& s) {
        s.CatchUp();
        return !s.particles_.empty() || s.state_ == State::Playing ||
               (s.state_ == State::Paused && s.resumeState_ == State::Playing);
    };
    if (!withChildren) return alive(*this);
    bool any = false;
    auto visit = [&](const Handle<ParticleSystem>& s) {
        any = alive(*s);
        return !any;
    };
    gameObject().VisitComponentsInChildren<ParticleSystem>(false, visit);
    return any;
}

int ParticleSystem::particleCount() const {
    CatchUp();
    return static_cast<int>(particles_.size());
}

float ParticleSystem::time() const {
    CatchUp();
    return static_cast<float>(cycleTime_);
}

std::vector<ParticleSystem::Particle> ParticleSystem::GetParticles() const {
    CatchUp();
    std::vector<Particle> out;
    out.reserve(particles_.size());
    for (const Born& b : particles_) {
        out.push_back(
            Particle{static_cast<float>(clock_ - b.born), static_cast<float>(b.dies - b.born)});
    }
    return out;
}

void ParticleSystem::OnEnable() {
    lastWorldTime_ = WorldNow();  // time spent switched off does not count
    if (playOnAwake_) Play(false);
}

void ParticleSystem::OnDisable() {
    state_ = State::Stopped;
    emitting_ = false;
    particles_.clear();
}

}  // namespace engine
