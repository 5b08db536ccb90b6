// Calls a stored one-shot callback after clearing it, so the callback may store a new one.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <typename... Args>
void TakeAndCall(std::function<void(Args...)>& callback, std::type_identity_t<Args>... args) {
    auto taken = std::move(callback);
    callback = nullptr;
    if (taken) taken(std::forward<Args>(args)...);
}

}  // namespace engine
