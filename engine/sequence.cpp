/*
 * Passes control between nested sequences and hands their waits to the scheduler. Awaiting a
 * Sequence jumps into the inner frame, whose end jumps back to the outer one. Awaiting a Wait
 * suspends the whole chain until the runner resumes its innermost frame.
 */
#include "engine/sequence.h"

#include "engine/sequence_runner.h"

namespace engine {

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // Only the outermost frame has no continuation, so an inner sequence's end never marks the
    // whole as completed. The no-op handle returns control to whoever called resume().
    if (p.continuation) return p.continuation;
    if (p.state) p.state->completed = true;
    return std::noop_coroutine();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(
    std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& child = handle_.promise();
    // Sharing the state lets a Wait inside the inner frame register with the same runner.
    child.state = parent.promise().state;
    child.continuation = parent;
    return handle_;
}

void Sequence::await_resume() {
    // An inner sequence's exception surfaces at the outer one's co_await, where it can be caught.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

bool Wait::await_ready() {
    // Timed waits always suspend, even for 0 seconds; an empty condition suspends too and counts
    // as met in a later frame.
    return (kind_ == WaitKind::Until || kind_ == WaitKind::UntilAfterPoll) && until_ && until_();
}

void Wait::await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
    detail::SequenceState* state = h.promise().state;
    state->runner->RegisterWait(*state, kind_, seconds_, std::move(until_), h);
}

Wait NextFrame() {
    return Wait(WaitKind::NextFrame, 0.0);
}
Wait WaitSeconds(float seconds) {
    return Wait(WaitKind::Seconds, seconds);
}
Wait WaitSecondsRealtime(float seconds) {
    return Wait(WaitKind::SecondsRealtime, seconds);
}
Wait WaitUntil(std::function<bool()> condition) {
    return Wait(WaitKind::Until, 0.0, std::move(condition));
}
Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
Wait WaitUntilAfterPoll(std::function<bool()> condition) {
    return Wait(WaitKind::UntilAfterPoll, 0.0, std::move(condition));
}
Wait WaitEndOfFrame() {
    return Wait(WaitKind::EndOfFrame, 0.0);
}

bool SequenceHandle::running() const {
    // The lock fails once the runner has dropped the state, which also reads as not running.
    auto s = state_.lock();
    return s && !s->finished && !s->completed && !s->stopRequested;
}

}  // namespace engine
