/*
 * Implements what a component does for itself: its enabled flag, its message handlers and its
 * timed calls. Handlers sit in a short list searched by name. Timed calls are sequences: the
 * Invoke forms go through StartInvoke, which wraps InvokeSequence and hands it to the world's
 * runner with this component as owner. Stopping and cancelling therefore also go through that
 * runner, picked out by owner and, for invokes, by flag and name.
 */
#include "engine/component.h"

#include <algorithm>
#include <cmath>

#include "engine/lifecycle.h"
#include "engine/sequence_runner.h"
#include "engine/world.h"

namespace engine {

void Component::NoteUiChange() const {
    if (world_ != nullptr) world_->MarkUiChanged();
}

Component::~Component() {
    // Normally stopped before; this keeps a frame from outliving its owner whatever happened.
    if (world_ && !sequences_.empty()) world_->sequences().StopOwnedBy(*this);
}

Transform& Component::transform() const {
    return object_->transform();
}

const std::string& Component::name() const {
    return object_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored before the refresh, so the lifecycle sees the new value. Without an
    // object yet, as in a constructor, only the flag changes.
    if (object_) detail::Lifecycle::Refresh(*this);
}

bool Component::isActiveAndEnabled() const {
    // Answers from the OnEnable and OnDisable bookkeeping, not from the enabled flag, which can be
    // true on an inactive object.
    return enableState_;
}

std::size_t Component::SendMessage(std::string_view name, const MessageArg& arg) const {
    return object_->SendMessage(name, arg);
}

std::size_t Component::BroadcastMessage(std::string_view name, const MessageArg& arg) const {
    return object_->BroadcastMessage(name, arg);
}

void Component::RegisterMessage(std::string name, MessageHandler handler) {
    for (auto& [n, h] : handlers_) {
        if (n == name) {
            // Replaced in place, so a name has one entry at most. An empty MessageHandler stored
            // here counts as no handler in HandlesMessage and ReceiveMessage.
            h = std::move(handler);
            return;
        }
    }
    handlers_.emplace_back(std::move(name), std::move(handler));
}

void Component::RegisterMessage(std::string name, std::function<void()> handler) {
    RegisterMessage(std::move(name), [fn = std::move(handler)](const MessageArg&) { fn(); });
}

bool Component::HandlesMessage(std::string_view name) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [name](const auto& entry) { return entry.first == name && entry.second; });
}

bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg) {
    for (const auto& [n, h] : handlers_) {
        if (n == name && h) {
            // A copy: the handler may register handlers and move the one running now.
            MessageHandler run = h;
            run(arg);
            // Returning at once matters: the handler may have grown the list, which would leave
            // the loop's iterators dangling.
            return true;
        }
    }
    return false;
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!object_ || !object_->activeInHierarchy() || dying_ || !sequence.valid()) return {};
    return SequenceHandle(world_->sequences().Start(*this, std::move(sequence)));
}

void Component::StopSequence(const SequenceHandle& handle) {
    auto state = handle.state().lock();
    // A handle whose state is gone, or whose sequence belongs to another component, is ignored.
    if (state && state->owner == this) world_->sequences().Stop(*state);
}

void Component::StopAllSequences() {
    if (world_) world_->sequences().StopOwnedBy(*this);
}

Sequence Component::InvokeSequence(const Time* time, std::function<void()> fn, double delay,
                                   double rate, bool repeating) {
    // Deadlines count from the start, so repeats don't drift with the frames they land in.
    double deadline = time->timeAsDouble() + delay;
    for (;;) {
        // Started at 10 with delay 1 and rate 0.5, the deadlines are 11, 11.5 and 12; if the first
        // call lands at 11.03, the next wait is 0.47. After a long frame the wait can be negative,
        // as the deadline has already passed.
        co_await Wait(WaitKind::Seconds, deadline - time->timeAsDouble());
        fn();
        if (!repeating) co_return;
        deadline += rate;
    }
}

void Component::StartInvoke(std::function<void()> fn, std::string name, double delay, double rate,
                            bool repeating) {
    if (!fn || !object_ || !object_->activeInHierarchy() || dying_) return;
    // Negative, NaN and infinite times count as 0, so a bad value can't spoil the deadline sums.
    if (!std::isfinite(delay) || delay < 0.0) delay = 0.0;
    if (!std::isfinite(rate) || rate < 0.0) rate = 0.0;
    world_->sequences().Start(
        *this, InvokeSequence(&world_->time(), std::move(fn), delay, rate, repeating), true,
        std::move(name));
}

void Component::Invoke(std::function<void()> fn, float delaySeconds) {
    StartInvoke(std::move(fn), {}, delaySeconds, 0.0, false);
}

void Component::Invoke(std::string_view handlerName, float delaySeconds) {
    std::string name(handlerName);
    // The name is copied because the caller's view may be gone when the delay ends. The handler is
    // looked up only then, so one registered or replaced in the meantime is the one called.
    StartInvoke([this, name] { ReceiveMessage(name); }, name, delaySeconds, 0.0, false);
}

void Component::InvokeRepeating(std::function<void()> fn, float delaySeconds, float rateSeconds) {
    StartInvoke(std::move(fn), {}, delaySeconds, rateSeconds, true);
}

void Component::InvokeRepeating(std::string_view handlerName, float delaySeconds,
                                float rateSeconds) {
    std::string name(handlerName);
    StartInvoke([this, name] { ReceiveMessage(name); }, name, delaySeconds, rateSeconds, true);
}

void Component::CancelInvoke() {
    if (world_) {
        // The filter spares sequences begun with StartSequence, which StopAllSequences would stop
        // too.
        world_->sequences().StopOwnedBy(*this,
                                        [](const detail::SequenceState& s) { return s.isInvoke; });
    }
}

void Component::CancelInvoke(std::string_view handlerName) {
    if (world_) {
        world_->sequences().StopOwnedBy(*this, [handlerName](const detail::SequenceState& s) {
            return s.isInvoke && s.invokeName == handlerName;
        });
    }
}

bool Component::IsInvoking() const {
    return std::any_of(sequences_.begin(), sequences_.end(), [](const detail::SequenceState* s) {
        // A sequence asked to stop may still be in the list, so it is not counted as pending.
        return s->isInvoke && !s->stopRequested;
    });
}

bool Component::IsInvoking(std::string_view handlerName) const {
    return std::any_of(sequences_.begin(), sequences_.end(), [handlerName](const auto* s) {
        return s->isInvoke && !s->stopRequested && s->invokeName == handlerName;
    });
}

}  // namespace engine
