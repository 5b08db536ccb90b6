// The world's scheduler of sequences: starts, resumes and stops them and owns their frames.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sequence.h"

namespace engine {

class Component;
class World;

namespace detail {

// One started sequence: its outermost frame, the frame now waiting, and what it waits for.
struct SequenceState {
    SequenceRunner* runner = nullptr;
    Component* owner = nullptr;
    Sequence root;
    std::coroutine_handle<> leaf;

    WaitKind wait = WaitKind::None;
    std::uint64_t waitFrame = 0;      // frame in which the wait began
    std::uint64_t waitEndPhase = 0;   // end-of-frame steps begun when the wait began
    double waitUntilTime = 0.0;       // for Seconds and SecondsRealtime
    std::function<bool()> condition;  // for Until and UntilAfterPoll

    bool running = false;    // inside resume(): its frame must not be destroyed now
    bool completed = false;  // the outermost frame reached its end
    bool stopRequested = false;
    bool finished = false;  // frame destroyed, owner let go

    // Delayed invocations are sequences too, told apart so CancelInvoke leaves others alone.
    bool isInvoke = false;
    std::string invokeName;
};

class SequenceRunner {
  public:
    explicit SequenceRunner(World& world) : world_(world) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    World& world() const { return world_; }

    // Runs `sequence` at once up to its first wait. Answers the state, finished already if the
    // sequence never waited.
    std::shared_ptr<SequenceState> Start(Component& owner, Sequence sequence, bool isInvoke = false,
                                         std::string invokeName = {});
    void Stop(SequenceState& state);
    // Stops every sequence of `owner` that `which` picks (all when empty).
    void StopOwnedBy(Component& owner, const std::function<bool(const SequenceState&)>& which = {});

    // The frame's sequence step: resumes every sequence whose wait is over (not end-of-frame ones).
    void ResumeDue();
    // Right after the frame's HTTP poll: resumes the UntilAfterPoll waits that are over.
    void ResumeAfterPoll();
    // The end-of-frame step.
    void ResumeEndOfFrame();
    // Stops every sequence; used when the world goes away.
    void StopAll();

    void RegisterWait(SequenceState& state, WaitKind kind, double seconds,
                      std::function<bool()> condition, std::coroutine_handle<> leaf);

    std::size_t activeCount() const;

  private:
    bool IsDue(const SequenceState& state) const;
    // Resumes, in start order, the sequences waiting as `kind` that `due` says are due.
    template <class Due>
    void ResumeWhere(Due&& due);
    void Resume(const std::shared_ptr<SequenceState>& state);
    void Finish(SequenceState& state);
    void Compact();

    World& world_;
    std::vector<std::shared_ptr<SequenceState>> states_;
    int iterating_ = 0;
    std::uint64_t endPhases_ = 0;
};

}  // namespace detail
}  // namespace engine
