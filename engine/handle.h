// Handles: references to scene objects and components that read empty once their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace engine {

namespace detail {
// Shared between a target and every handle to it; the target clears it when it is destroyed.
struct Anchor {
    bool alive = true;
};
}  // namespace detail

// Base of everything a Handle can point at. Not copyable: a copy would share the anchor.
class Anchored {
  public:
    Anchored() : anchor_(std::make_shared<detail::Anchor>()) {}
    Anchored(const Anchored&) = delete;
    Anchored& operator=(const Anchored&) = delete;
    virtual ~Anchored() { anchor_->alive = false; }

    const std::shared_ptr<detail::Anchor>& lifeAnchor() const { return anchor_; }

  protected:
    // Lets a part of an object (its transform) share the object's life.
    explicit Anchored(std::shared_ptr<detail::Anchor> shared) : anchor_(std::move(shared)) {}
    void MarkDead() { anchor_->alive = false; }

  private:
    std::shared_ptr<detail::Anchor> anchor_;
};

// A reference that never dangles: it reads empty (nullptr, false) after its target is destroyed.
// Keep one of these, not a raw pointer, in anything that lives longer than the current frame.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) requires std::derived_from<T, Anchored>
        : anchor_(target ? target->lifeAnchor() : nullptr), target_(target) {}
    Handle(T& target) requires std::derived_from<T, Anchored> : Handle(&target) {}
    // For a target that is reached through an interface type not derived from Anchored.
    Handle(std::shared_ptr<detail::Anchor> anchor, T* target)
        : anchor_(target ? std::move(anchor) : nullptr), target_(target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : anchor_(other.anchor()), target_(other.get()) {}

    T* get() const { return anchor_ && anchor_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // Dereferencing an empty handle is a programming fault; fail loudly instead of touching freed
    // memory.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void reset() {
        anchor_.reset();
        target_ = nullptr;
    }

    // The same target as `this`, viewed as a U when it is one; empty otherwise.
    template <class U>
    Handle<U> As() const {
        T* t = get();
        U* u = t ? dynamic_cast<U*>(t) : nullptr;
        return Handle<U>(u ? anchor_ : nullptr, u);
    }

    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

    // Same target: both empty, or both live on one anchor (addresses could differ between base
    // classes of one object).
    template <class U>
    bool operator==(const Handle<U>& other) const {
        const bool empty = get() == nullptr;
        const bool otherEmpty = other.get() == nullptr;
        if (empty || otherEmpty) return empty && otherEmpty;
        return anchor_ == other.anchor();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

  private:
    T& Checked() const {
        T* t = get();
        if (!t) throw std::logic_error("engine::Handle: the target is gone or was never set");
        return *t;
    }

    std::shared_ptr<detail::Anchor> anchor_;
    T* target_ = nullptr;
};

}  // namespace engine
