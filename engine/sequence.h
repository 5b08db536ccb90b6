// Sequences: C++20 coroutines that a component runs across frames, and what they can wait for.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

namespace detail {
struct SequenceState;
class SequenceRunner;
}  // namespace detail

// The return type of a sequence. A sequence is a member function (or free function) returning
// Sequence; it starts when handed to Component::StartSequence, or when another sequence does
// `co_await` on it (the outer one goes on once the inner one has finished).
//
// Don't write a sequence as a capturing lambda: the captures live in the lambda object, which is
// gone long before the sequence finishes. Pass what it needs as parameters (taken by value).
class Sequence {
  public:
    struct promise_type {
        detail::SequenceState* state = nullptr;
        std::coroutine_handle<> continuation;  // the sequence awaiting this one, if any
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume();

  private:
    friend class detail::SequenceRunner;
    explicit Sequence(std::coroutine_handle<promise_type> h) : handle_(h) {}

    std::coroutine_handle<promise_type> handle_;
};

enum class WaitKind {
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    Until,
    UntilAfterPoll,
    EndOfFrame
};

// What a sequence waits for: `co_await NextFrame();` and so on.
class Wait {
  public:
    Wait(WaitKind kind, double seconds, std::function<bool()> until = {})
        : kind_(kind), seconds_(seconds), until_(std::move(until)) {}

    bool await_ready();
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h);
    void await_resume() const noexcept {}

  private:
    WaitKind kind_;
    double seconds_;
    std::function<bool()> until_;
};

// Resumes in the next frame's sequence step.
Wait NextFrame();
// Resumes in the first frame whose scaled time is at or after now + seconds (at least one frame
// later, so WaitSeconds(0) lasts exactly one frame).
Wait WaitSeconds(float seconds);
// The same on unscaled time: goes on while timeScale is 0.
Wait WaitSecondsRealtime(float seconds);
// Goes on at once when `condition` already holds; otherwise checks it once a frame from the next.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);
// The same, but checked right after each frame's HTTP poll instead of in the sequence step: a
// wait for a reply goes on in the very frame the reply arrives, before that frame's Updates.
Wait WaitUntilAfterPoll(std::function<bool()> condition);
// Resumes at the end of the current frame, after every LateUpdate.
Wait WaitEndOfFrame();

// Refers to a started sequence; reads not running once it has finished or was stopped.
class SequenceHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<detail::SequenceState> state)
        : state_(std::move(state)) {}

    bool running() const;
    const std::weak_ptr<detail::SequenceState>& state() const { return state_; }

  private:
    std::weak_ptr<detail::SequenceState> state_;
};

}  // namespace engine
