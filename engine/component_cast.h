// Typed lookups of components that ask the run-time type system once per concrete type, not on
// every call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/component.h"

namespace engine::detail {

// Where a T sits inside a component, by the component's concrete type. Within one concrete type
// a base is always at the same distance from the component's own address, so the first
// dynamic_cast for a type says it for every later component of that type. Frame paths look up
// components all the time; this keeps the type system's graph walk out of them.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        if (component == nullptr) return nullptr;
        static constexpr std::ptrdiff_t kNotAT = PTRDIFF_MIN;
        // One table per thread: worlds on other threads (tests) never share one. Keyed by the
        // type's record; were one type to have two records, each would still hold the truth.
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> known;
        const std::type_info* type = &typeid(*component);
        char* const base = reinterpret_cast<char*>(component);
        if (const auto it = known.find(type); it != known.end()) {
            return it->second == kNotAT ? nullptr : reinterpret_cast<T*>(base + it->second);
        }
        T* cast = dynamic_cast<T*>(component);
        known.emplace(type, cast == nullptr ? kNotAT : reinterpret_cast<char*>(cast) - base);
        return cast;
    }
}

}  // namespace engine::detail
