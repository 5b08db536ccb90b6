/*
 * Plays named clips on a scene object. Each Update turns the clock's step into clip time, sends
 * the events passed on the way and then writes the curves at the time reached. The current state,
 * time_ and nextEvent_ together form the playback position and must change together. Event
 * handlers may call back into this component, so generation_ is raised whenever playback is
 * restarted, stopped or rewound, and an Advance under way gives up once it sees a new number.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_object.h"
#include "engine/world.h"

namespace engine {

namespace {

// Events and keys in time order, event times inside the clip, so that playback can walk them.
void Tidy(AnimationClip& clip) {
    if (!std::isfinite(clip.length) || clip.length < 0.0f) clip.length = 0.0f;
    for (AnimationEvent& e : clip.events) {
        // An event set at 3 seconds in a 2 second clip fires at 2, as does one whose time is not
        // finite; otherwise playback would never reach it.
        e.time = std::isfinite(e.time) ? std::clamp(e.time, 0.0f, clip.length) : clip.length;
    }
    // Stable, so events that share a time fire in the order the clip lists them.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (AnimationCurve& curve : clip.curves) {
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    }
}

}  // namespace

void Animation::AddState(std::string name, AnimationClip clip) {
    Tidy(clip);
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            states_[i].clip = std::move(clip);
            // The old time and event index mean nothing in the new clip, so the state stays
            // current but stops at its start until it is played again.
            if (hasCurrent_ && current_ == i) {
                ++generation_;
                playing_ = false;
                time_ = 0.0;
                nextEvent_ = 0;
            }
            return;
        }
    }
    states_.push_back({std::move(name), std::move(clip)});
}

bool Animation::HasState(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [name](const State& s) { return s.name == name; });
}

void Animation::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
    // A state already playing is not interrupted; on an inactive component OnEnable starts the
    // default later.
    if (isActiveAndEnabled() && !playing_) Play(defaultState_);
}

const Animation::State* Animation::Current() const {
    return hasCurrent_ && current_ < states_.size() ? &states_[current_] : nullptr;
}

const std::string& Animation::currentState() const {
    static const std::string kNone;
    const State* s = Current();
    return s ? s->name : kNone;
}

float Animation::normalizedTime() const {
    const State* s = Current();
    if (!s) return 0.0f;
    // An empty clip has no length to divide by, so it reads 0 while playing and 1 when not.
    if (s->clip.length <= 0.0f) return playing_ ? 0.0f : 1.0f;
    return static_cast<float>(time_ / s->clip.length);
}

bool Animation::Play(std::string_view state, float normalizedTime) {
    const auto it = std::find_if(states_.begin(), states_.end(),
                                 [state](const State& s) { return s.name == state; });
    if (it == states_.end()) return false;
    // Raised even when the same state is played again, so a handler that restarts its own clip is
    // noticed.
    ++generation_;
    current_ = static_cast<std::size_t>(it - states_.begin());
    hasCurrent_ = true;
    playing_ = true;
    const float n = std::isnan(normalizedTime) ? 0.0f : std::clamp(normalizedTime, 0.0f, 1.0f);
    time_ = static_cast<double>(n) * it->clip.length;
    // Events before the starting point are behind us; one right at it is still to come.
    const auto& events = it->clip.events;
    // With no event left from the starting point on, this is the event count and nothing fires.
    // Starting a 2 second clip at 0.5 skips an event at 0.4 seconds and keeps one at 1.0.
    nextEvent_ =
        static_cast<std::size_t>(std::find_if(events.begin(), events.end(),
                                              [this](const AnimationEvent& e) {
                                                  return e.time + kPlaybackEpsilon >= time_;
                                              }) -
                                 events.begin());
    // Without the restart, the time since the last Update would count towards the first step.
    clock_.Restart(world().time());
    ApplyCurves();
    return true;
}

bool Animation::Play() {
    if (!defaultState_.empty() && Play(defaultState_)) return true;
    const State* s = Current();
    return s && Play(std::string(s->name));
}

// time_ is left alone, so the object keeps the pose it has.
void Animation::Stop() {
    ++generation_;
    playing_ = false;
}

// playing_ is not changed: a stopped clip shows its start and stays stopped, a running one carries
// on from there.
void Animation::Rewind() {
    ++generation_;
    time_ = 0.0;
    nextEvent_ = 0;
    clock_.Restart(world().time());
    ApplyCurves();
}

void Animation::SetSpeed(float speed) {
    if (std::isnan(speed)) return;
    // Playback never runs backwards; a negative speed holds the clip still.
    speed_ = std::max(speed, 0.0f);
}

void Animation::SetUnscaledTime(bool unscaled) {
    clock_.SetUnscaled(unscaled);
    // Scaled and unscaled time drift apart, so a step measured from one to the other would make
    // the clip jump.
    clock_.Restart(world().time());
}

void Animation::OnEnable() {
    clock_.Restart(world().time());
    if (!defaultState_.empty()) Play(defaultState_);
}

void Animation::Update() {
    const double delta = clock_.Advance(world().time());
    if (playing_ && Current()) Advance(delta * speed_);
}

// Answers false when a handler changed the playback or switched the component off; the caller must
// then leave the position as the handler set it.
bool Animation::FireEventsUpTo(double time, std::uint64_t generation) {
    for (;;) {
        const State* s = Current();
        if (!s || nextEvent_ >= s->clip.events.size()) return true;
        const AnimationEvent& next = s->clip.events[nextEvent_];
        if (next.time > time + kPlaybackEpsilon) return true;
        // Moved on before the handler runs, so the event cannot fire twice and an index set by the
        // handler's own Play is not overwritten.
        ++nextEvent_;
        const AnimationEvent event = next;  // the handler may replace the clip
        gameObject().SendMessage(event.handler, event.arg);
        if (generation != generation_ || !isActiveAndEnabled()) return false;
    }
}

void Animation::Advance(double delta) {
    const std::uint64_t generation = generation_;
    time_ += delta;
    for (int pass = 1;; ++pass) {
        const double length = Current()->clip.length;
        const bool pastEnd = time_ + kPlaybackEpsilon >= length;
        // A looping clip of no length also finishes, as wrapping it would never use up any time.
        const bool finishes = pastEnd && (!Current()->clip.loop || length <= 0.0);
        if (finishes) {
            // Over before its last events run, so that a handler there may rewind or play it
            // again without it running on by itself.
            time_ = length;
            playing_ = false;
        }
        if (!FireEventsUpTo(pastEnd ? length : time_, generation)) return;
        if (!pastEnd || finishes) break;
        // The overshoot carries into the next round: a 1 second loop at 0.9 stepped by 0.3 fires
        // its events to the end, then goes on from 0.2 and fires those up to there.
        time_ = std::max(0.0, time_ - length);
        nextEvent_ = 0;
        // After a very long step the whole rounds still left are dropped without their events,
        // which bounds the work of one frame.
        if (pass >= kMaxPassesPerFrame) time_ = std::fmod(time_, length);
    }
    // Written once, at the final time, however many rounds went by.
    ApplyCurves();
}

void Animation::ApplyCurves() {
    const State* s = Current();
    if (!s) return;
    const float at = static_cast<float>(time_);
    for (const AnimationCurve& curve : s->clip.curves) {
        if (curve.keys.empty()) continue;
        SceneObject* target = &gameObject();
        // The path is looked up on every write, and a curve whose object is not found is skipped.
        if (!curve.path.empty()) target = gameObject().Find(curve.path).get();
        if (target) WriteProperty(*target, curve.property, curve.Sample(at));
    }
}

}  // namespace engine
