/*
 * Re-sends each registered message to `target`, which is checked when the message arrives.
 */
#include "ui/animation_event_relay.h"

#include <utility>

void AnimationEventRelay::Forward(std::string handler) {
    // Copied first, because the next line moves `handler` away.
    const std::string name = handler;
    RegisterMessage(std::move(handler), [this, name] {
        if (target) target->SendMessage(name);
    });
}
