/*
 * Schedules sequences across frames. Starting one runs it until it suspends, when RegisterWait
 * records the innermost frame and what it waits for; a later frame step finds it due and resumes
 * it. Completion and stopping both lead to Finish, which destroys the coroutine frames. The
 * finished state stays in the list until Compact runs with no loop walking it.
 */
#include "engine/sequence_runner.h"

#include <algorithm>
#include <cmath>

#include "engine/component.h"
#include "engine/world.h"

namespace engine::detail {

namespace {
// Frame times are sums of many steps; a hair of rounding must not cost a whole frame.
constexpr double kTimeEpsilon = 1e-6;

// Keeps the list from being compacted under a loop that walks it, even when a sequence throws.
class IterationGuard {
  public:
    // A depth and not a flag, so that the end of a nested walk doesn't allow compaction under the
    // outer one.
    explicit IterationGuard(int& depth) : depth_(depth) { ++depth_; }
    ~IterationGuard() { --depth_; }
    IterationGuard(const IterationGuard&) = delete;
    IterationGuard& operator=(const IterationGuard&) = delete;

  private:
    int& depth_;
};
}  // namespace

SequenceRunner::~SequenceRunner() {
    StopAll();
}

std::shared_ptr<SequenceState> SequenceRunner::Start(Component& owner, Sequence sequence,
                                                     bool isInvoke, std::string invokeName) {
    auto state = std::make_shared<SequenceState>();
    state->runner = this;
    state->owner = &owner;
    state->isInvoke = isInvoke;
    state->invokeName = std::move(invokeName);
    state->root = std::move(sequence);
    state->root.handle_.promise().state = state.get();
    state->leaf = state->root.handle_;
    // Both lists hold the state before the first Resume, because the sequence may stop or end
    // within it, and Finish then takes it out of the owner's list.
    states_.push_back(state);
    owner.sequences_.push_back(state.get());
    Resume(state);
    return state;
}

void SequenceRunner::RegisterWait(SequenceState& state, WaitKind kind, double seconds,
                                  std::function<bool()> condition, std::coroutine_handle<> leaf) {
    const Time& time = world_.time();
    // A NaN wait never ends, like an infinite one; the sequence still stops with its owner.
    if (std::isnan(seconds)) seconds = INFINITY;
    // The innermost frame is the one to resume; the outer ones go on through their continuations.
    state.leaf = leaf;
    state.wait = kind;
    state.waitFrame = time.frameNumber();
    state.waitEndPhase = endPhases_;
    state.condition = std::move(condition);
    // A wait of 0.5 begun at time 10.0 gets 10.5 as its target.
    if (kind == WaitKind::Seconds) state.waitUntilTime = time.timeAsDouble() + seconds;
    if (kind == WaitKind::SecondsRealtime) state.waitUntilTime = time.realtimeAsDouble() + seconds;
}

bool SequenceRunner::IsDue(const SequenceState& s) const {
    const Time& time = world_.time();
    // A wait begun in frame 7 can end in frame 8 at the earliest, so a loop on NextFrame runs once
    // a frame.
    if (s.waitFrame >= time.frameNumber()) return false;  // at least one frame passes
    switch (s.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            // With a target of 10.5, a time of 10.4999995 already counts as reached.
            return time.timeAsDouble() + kTimeEpsilon >= s.waitUntilTime;
        case WaitKind::SecondsRealtime:
            return time.realtimeAsDouble() + kTimeEpsilon >= s.waitUntilTime;
        case WaitKind::Until:
        case WaitKind::UntilAfterPoll:
            return !s.condition || s.condition();
        case WaitKind::None:
        // End-of-frame waits are judged by phase in ResumeEndOfFrame, not here.
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void SequenceRunner::Resume(const std::shared_ptr<SequenceState>& state) {
    if (state->running || state->finished) return;
    state->running = true;
    // Cleared before resuming, because a new wait fills these fields again from inside resume().
    state->wait = WaitKind::None;
    state->condition = nullptr;
    std::coroutine_handle<> leaf = state->leaf;
    if (leaf) {
        leaf.resume();
    } else {
        state->completed = true;
    }
    state->running = false;
    if (state->completed || state->stopRequested) {
        // Copied out first, since Finish destroys the promise that holds it. Throwing only
        // afterwards leaves the state finished and off its owner's list.
        std::exception_ptr error = state->root.handle_.promise().error;
        Finish(*state);
        if (error) std::rethrow_exception(error);
    }
}

void SequenceRunner::Stop(SequenceState& state) {
    if (state.finished) return;
    if (state.running) {
        // It is on the stack right now; it ends when it next waits.
        state.stopRequested = true;
        return;
    }
    Finish(state);
}

void SequenceRunner::Finish(SequenceState& state) {
    if (state.finished) return;
    // Set before anything is destroyed, so a Stop of this same state from a local's destructor
    // returns at once.
    state.finished = true;
    state.wait = WaitKind::None;
    state.condition = nullptr;
    if (state.owner) std::erase(state.owner->sequences_, &state);
    state.owner = nullptr;
    // Destroying the outermost frame destroys the inner ones it awaits, and every local.
    Sequence frames = std::move(state.root);
    // Runs before `frames` goes out of scope, so destructors of the sequence's locals find the
    // state already let go.
    state.leaf = {};
}

void SequenceRunner::StopOwnedBy(Component& owner,
                                 const std::function<bool(const SequenceState&)>& which) {
    // A copy, because each Finish erases from the owner's own list.
    std::vector<SequenceState*> mine = owner.sequences_;
    for (SequenceState* s : mine) {
        // An earlier stop may have finished this one through a frame's destructor.
        if (std::find(owner.sequences_.begin(), owner.sequences_.end(), s) ==
            owner.sequences_.end()) {
            continue;
        }
        if (!which || which(*s)) Stop(*s);
    }
}

template <class Due>
void SequenceRunner::ResumeWhere(Due&& due) {
    {
        IterationGuard guard(iterating_);
        // Sequences started during the walk have already run to their first wait, so they are left
        // for a later step.
        const std::size_t count = states_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Fetched by index and held by a shared pointer: a resumed sequence may start another,
            // and the growing list may then move its elements.
            std::shared_ptr<SequenceState> s = states_[i];
            if (!s->finished && !s->running && due(*s)) Resume(s);
        }
    }
    // Outside the guard's scope, so the depth has dropped again; a nested call leaves the work to
    // the outermost walk.
    Compact();
}

void SequenceRunner::ResumeDue() {
    ResumeWhere([this](const SequenceState& s) {
        // UntilAfterPoll is left out so that its condition is checked only in the step after the
        // poll.
        return s.wait != WaitKind::None && s.wait != WaitKind::UntilAfterPoll && IsDue(s);
    });
}

void SequenceRunner::ResumeAfterPoll() {
    ResumeWhere(
        [this](const SequenceState& s) { return s.wait == WaitKind::UntilAfterPoll && IsDue(s); });
}

void SequenceRunner::ResumeEndOfFrame() {
    // If the count goes from 5 to 6, a wait that recorded 5 resumes now. One begun during this
    // step records 6 and stays until the next, so a loop on WaitEndOfFrame can't run twice in one
    // step.
    const std::uint64_t phase = ++endPhases_;
    ResumeWhere([phase](const SequenceState& s) {
        return s.wait == WaitKind::EndOfFrame && s.waitEndPhase < phase;
    });
}

void SequenceRunner::StopAll() {
    {
        IterationGuard guard(iterating_);
        // A frame's destructor may start another; the loop reaches it too.
        for (std::size_t i = 0; i < states_.size(); ++i) {
            std::shared_ptr<SequenceState> s = states_[i];
            Stop(*s);
        }
    }
    // A sequence that is running now was only asked to stop, so it isn't finished and stays
    // listed.
    Compact();
}

void SequenceRunner::Compact() {
    if (iterating_ > 0) return;
    std::erase_if(states_, [](const std::shared_ptr<SequenceState>& s) { return s->finished; });
}

std::size_t SequenceRunner::activeCount() const {
    // Finished states can linger until the next Compact, so the list's size would count too many.
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine::detail
