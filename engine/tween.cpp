/*
 * Animates one property of a scene object. Play resets the playback state; Update then adds up
 * clock time, waits out the delay, fixes the start value and writes eased values through Apply,
 * until Finish writes the end value and runs the completion callbacks. Start and its wrappers add
 * such a component and play it at once. Callbacks may call Play or Kill on the same tween, so both
 * raise generation_, and the code that ran the callbacks compares it afterwards to see whether its
 * playback is still current.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_object.h"
#include "engine/world.h"

namespace engine {

namespace {
// Infinity becomes 0 too, so an infinite duration ends at once instead of never.
float NonNegative(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}
}  // namespace

Tween::Tween(AnimatedProperty property, glm::vec4 to, float duration)
    : property_(property), to_(to), duration_(NonNegative(duration)) {}

// --- Started from code ---

Handle<Tween> Tween::Start(SceneObject& target, AnimatedProperty property, glm::vec4 to,
                           float duration) {
    Handle<Tween> tween = target.AddComponent<Tween>(property, to, duration);
    tween->SetRemoveWhenDone(true);
    tween->Play();
    return tween;
}

Handle<Tween> Tween::MoveLocal(SceneObject& target, glm::vec3 to, float duration) {
    return Start(target, AnimatedProperty::LocalPosition, glm::vec4(to, 0.0f), duration);
}

Handle<Tween> Tween::MoveAnchored(SceneObject& target, glm::vec2 to, float duration) {
    return Start(target, AnimatedProperty::AnchoredPosition, glm::vec4(to, 0.0f, 0.0f), duration);
}

Handle<Tween> Tween::ScaleTo(SceneObject& target, glm::vec3 to, float duration) {
    return Start(target, AnimatedProperty::LocalScale, glm::vec4(to, 0.0f), duration);
}

// Angles are interpolated as plain numbers: from 350, a target of 370 turns 20 degrees onward,
// while a target of 10 turns 340 degrees back.
Handle<Tween> Tween::RotateTo(SceneObject& target, glm::vec3 eulerDegrees, float duration) {
    return Start(target, AnimatedProperty::LocalEulerAngles, glm::vec4(eulerDegrees, 0.0f),
                 duration);
}

Handle<Tween> Tween::FadeTo(SceneObject& target, float alpha, float duration) {
    return Start(target, AnimatedProperty::Alpha, glm::vec4(alpha, 0.0f, 0.0f, 0.0f), duration);
}

Handle<Tween> Tween::ColorTo(SceneObject& target, glm::vec4 color, float duration) {
    return Start(target, AnimatedProperty::Color, color, duration);
}

int Tween::CancelAll(SceneObject& target) {
    int stopped = 0;
    target.ForEachComponent<Tween>([&stopped](Component&, Tween& tween) {
        // Counted before Kill clears playing_; a paused tween still has it set and counts too.
        if (tween.playing_) ++stopped;
        tween.Kill();
        return true;
    });
    return stopped;
}

// --- Settings ---

Tween& Tween::From(glm::vec4 from) {
    from_ = from;
    return *this;
}

Tween& Tween::To(glm::vec4 to) {
    to_ = to;
    return *this;
}

Tween& Tween::SetDuration(float seconds) {
    duration_ = NonNegative(seconds);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = NonNegative(seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoop(TweenLoop loop, int cycles) {
    loop_ = loop;
    cycles_ = cycles == 0 ? 1 : cycles;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    clock_.SetUnscaled(unscaled);
    // The two times can be far apart: with scaled time at 10 and unscaled at 25, the next Advance
    // would otherwise add 15 seconds at once.
    clock_.Restart(world().time());
    return *this;
}

Tween& Tween::SetPlayOnEnable(bool play) {
    const bool wasOn = playOnEnable_;
    playOnEnable_ = play;
    // Set up on an object that is showing already: this is its showing.
    if (play && !wasOn && isActiveAndEnabled() && !playing_) Play();
    return *this;
}

Tween& Tween::SetRemoveWhenDone(bool remove) {
    removeWhenDone_ = remove;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (callback) onStart_.functions.push_back(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (callback) onComplete_.functions.push_back(std::move(callback));
    return *this;
}

Tween& Tween::OnStartMessage(std::string handler, std::optional<Handle<SceneObject>> receiver,
                             MessageArg arg) {
    onStart_.messages.push_back({std::move(handler), std::move(receiver), std::move(arg)});
    return *this;
}

Tween& Tween::OnCompleteMessage(std::string handler, std::optional<Handle<SceneObject>> receiver,
                                MessageArg arg) {
    onComplete_.messages.push_back({std::move(handler), std::move(receiver), std::move(arg)});
    return *this;
}

// --- Control ---

void Tween::Play() {
    ++generation_;
    playing_ = true;
    paused_ = false;
    // Makes Update take the start value again. Without From that is the property's value by then,
    // so replaying a finished one-way tween may have no distance left to cover.
    started_ = false;
    done_ = false;
    elapsed_ = 0.0;
    clock_.Restart(world().time());
}

void Tween::Pause() {
    paused_ = true;
}

void Tween::Resume() {
    // A running tween keeps its clock, as a restart would lose the time since its last Update.
    if (!paused_) return;
    paused_ = false;
    clock_.Restart(world().time());
}

void Tween::Kill() {
    ++generation_;
    playing_ = false;
    paused_ = false;
    if (removeWhenDone_) world().Destroy(this);
}

void Tween::OnEnable() {
    if (playOnEnable_) {
        Play();
    } else {
        clock_.Restart(world().time());  // time spent hidden does not count
    }
}

void Tween::OnDisable() {
    // Finish clears playing_ before its callbacks, so if one of them deactivates the object, the
    // removal is left to Finish.
    if (removeWhenDone_ && playing_) Kill();
}

void Tween::Run(Callbacks& callbacks) {
    // Taken out while they run, as a callback may add callbacks (they join after these, for
    // the next run) or destroy this tween's object; put back after, without copying them.
    Callbacks running;
    std::swap(running, callbacks);
    for (const auto& fn : running.functions) fn();
    for (const Message& m : running.messages) {
        // Only an absent receiver means the tween's own object; a given one that no longer exists
        // yields null and is skipped.
        SceneObject* receiver = m.receiver ? m.receiver->get() : &gameObject();
        if (receiver) receiver->SendMessage(m.handler, m.arg);
    }
    // If A in [A, B] adds C while running, `callbacks` holds just C here, and the list put back is
    // [A, B, C].
    for (auto& fn : callbacks.functions) running.functions.push_back(std::move(fn));
    for (auto& m : callbacks.messages) running.messages.push_back(std::move(m));
    std::swap(running, callbacks);
}

void Tween::Apply(float fraction) {
    const float e = EaseValue(ease_, fraction);
    WriteProperty(gameObject(), property_, start_ + (to_ - start_) * e);
}

void Tween::Finish(glm::vec4 endValue) {
    WriteProperty(gameObject(), property_, endValue);
    // The state is settled before the callbacks run, so a Play from one of them is not
    // overwritten. It also changes the generation, which keeps a remove-when-done tween alive for
    // its new run.
    playing_ = false;
    done_ = true;
    const std::uint64_t generation = generation_;
    Run(onComplete_);
    if (removeWhenDone_ && generation == generation_) world().Destroy(this);
}

void Tween::Update() {
    if (!playing_ || paused_) return;
    elapsed_ += clock_.Advance(world().time());
    if (elapsed_ + kPlaybackEpsilon < delay_) return;
    if (!started_) {
        started_ = true;
        // If the property cannot be read, start and end are equal; the tween still runs its time
        // and calls its callbacks.
        start_ = from_.value_or(ReadProperty(gameObject(), property_).value_or(to_));
        const std::uint64_t generation = generation_;
        Run(onStart_);
        if (generation != generation_) return;  // played again or killed from the callback
    }
    const double active = elapsed_ - delay_;
    // Zero durations must leave through this branch, since the code below divides by duration_.
    if (loop_ == TweenLoop::None || duration_ <= 0.0f) {
        if (duration_ <= 0.0f || active + kPlaybackEpsilon >= duration_) {
            Finish(to_);
        } else {
            Apply(static_cast<float>(active / duration_));
        }
        return;
    }
    const double cycles = active / duration_;
    // The tolerance is in seconds, so it is divided by the duration to count in cycles. With
    // duration 2 and 2.5 s active, cycles is 1.25 and whole is 1; a ping-pong then runs backwards
    // and applies 1 - 0.25 = 0.75.
    const double whole = std::floor(cycles + kPlaybackEpsilon / duration_);
    const bool backwards = loop_ == TweenLoop::PingPong && std::fmod(whole, 2.0) == 1.0;
    if (cycles_ >= 0 && whole >= cycles_) {
        // The last cycle ends where it was heading: a ping-pong of an even count ends back home.
        const bool lastBackwards = loop_ == TweenLoop::PingPong && cycles_ % 2 == 0;
        Finish(lastBackwards ? start_ : to_);
        return;
    }
    // The tolerance can round `whole` up just past `cycles`, which would make the difference
    // slightly negative.
    const float within = static_cast<float>(std::max(0.0, cycles - whole));
    Apply(backwards ? 1.0f - within : within);
}

}  // namespace engine
