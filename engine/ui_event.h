// A list of callbacks that a UI control calls (button clicks, slider and text changes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

namespace engine {

// Listeners run in the order they were added. A listener may add or remove listeners (also
// itself) while the event runs: the running call goes on with the list as it was, except that a
// removed listener that has not run yet is skipped.
template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        entries_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    // Sends the message `handler` to `receiver` (see SceneObject::SendMessage), with the event's
    // value as the argument when it has one. Does nothing once the receiver is gone. This is how
    // scenes wire a button to a handler by name.
    ListenerId AddMessageListener(Handle<SceneObject> receiver, std::string handler) {
        return AddListener(
            [receiver = std::move(receiver), handler = std::move(handler)](Args... args) {
                if (!receiver) return;
                if constexpr (sizeof...(Args) == 1) {
                    receiver->SendMessage(handler, MessageArg(std::decay_t<Args>(args)...));
                } else {
                    ((void)args, ...);
                    receiver->SendMessage(handler);
                }
            });
    }
    void RemoveListener(ListenerId id) {
        for (Entry& e : entries_) {
            if (e.id == id) *e.fn = nullptr;
        }
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() {
        for (Entry& e : entries_) *e.fn = nullptr;
        entries_.clear();
    }
    std::size_t listenerCount() const { return entries_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> running = entries_;
        for (const Entry& e : running) {
            if (*e.fn) {
                const Listener fn = *e.fn;  // the listener may remove itself while it runs
                fn(args...);
            }
        }
    }

  private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
