// The base of every behaviour attached to a scene object: lifecycle, messages, sequences, invokes.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/sequence.h"

namespace engine {

class SceneObject;
class Time;
class Transform;
class World;

namespace detail {
class SequenceRunner;
struct SequenceState;
class Lifecycle;
}  // namespace detail

// The one optional argument of a message.
using MessageArg = std::any;
using MessageHandler = std::function<void(const MessageArg&)>;

// The argument as a T, or nullptr when the message came with something else (or nothing).
template <class T>
const T* MessageArgAs(const MessageArg& arg) {
    return std::any_cast<T>(&arg);
}

// Derive from Component and override the lifecycle steps you need. The world calls them:
//   Awake      once, when the component is added to an active object, or when its object first
//              becomes active in the hierarchy;
//   OnEnable   each time it becomes enabled and active in the hierarchy (right after Awake too);
//   Start      once, in the frame's update step before its first Update;
//   Update / LateUpdate   once a frame while enabled and active;
//   OnDisable  each time it stops being enabled and active (also before OnDestroy);
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed, if it woke;
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit   from the front end, between
//              frames, to every component that has woken.
// A component is built by SceneObject::AddComponent; its constructor cannot see its object yet
// (do that work in Awake).
class Component : public Anchored {
  public:
    Component() = default;
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const { return *world_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    Handle<Component> handle() { return Handle<Component>(this); }

    // Components of this component's object.
    template <class T>
    Handle<T> GetComponent() const;
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Handle<T> GetComponentInParent() const;

    // Messages by name (see SceneObject::SendMessage).
    std::size_t SendMessage(std::string_view name, const MessageArg& arg = {}) const;
    std::size_t BroadcastMessage(std::string_view name, const MessageArg& arg = {}) const;
    // Calls this component's own handler for `name`; answers whether it has one.
    bool ReceiveMessage(std::string_view name, const MessageArg& arg = {});
    bool HandlesMessage(std::string_view name) const;
    // Registers the handler called by messages named `name` (a later one replaces an earlier one).
    void RegisterMessage(std::string name, MessageHandler handler);
    void RegisterMessage(std::string name, std::function<void()> handler);

    // Runs `sequence` now, up to its first wait, then once a frame as its waits end. It stops when
    // this component is destroyed or its object is deactivated or destroyed (not when the
    // component is merely disabled). On an inactive object nothing runs and the handle is empty.
    // The sequence belongs to this component: start a component's own sequences on itself, so
    // that the `this` inside it never outlives its owner.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

    // Delayed calls, riding on sequences (so they stop like sequences do). The named forms call
    // this component's message handler of that name with no argument.
    void Invoke(std::function<void()> fn, float delaySeconds);
    void Invoke(std::string_view handlerName, float delaySeconds);
    // First call after `delaySeconds`, then every `rateSeconds` (at most once a frame).
    void InvokeRepeating(std::function<void()> fn, float delaySeconds, float rateSeconds);
    void InvokeRepeating(std::string_view handlerName, float delaySeconds, float rateSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view handlerName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view handlerName) const;

  protected:
    // Canvases, graphics, canvas groups and rect transforms say so: the UI's draw order and hit
    // tests are worked out again only after one of them, or the tree they are in, changes.
    void MarkAsUiPiece() { uiPiece_ = true; }
    // A setting that the draw order or the hit test depends on has changed.
    void NoteUiChange() const;

  private:
    friend class SceneObject;
    friend class World;
    friend class detail::Lifecycle;
    friend class detail::SequenceRunner;

    void StartInvoke(std::function<void()> fn, std::string name, double delay, double rate,
                     bool repeating);
    static Sequence InvokeSequence(const Time* time, std::function<void()> fn, double delay,
                                   double rate, bool repeating);

    SceneObject* object_ = nullptr;
    World* world_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableState_ = false;  // OnEnable called and not yet matched by OnDisable
    bool started_ = false;
    bool uiPiece_ = false;
    bool startListed_ = false;         // in the world's list of starts due
    std::uint64_t creationIndex_ = 0;  // the world's creation order, which starts follow
    bool destroyRequested_ = false;    // World::Destroy was called; it goes at the end of the frame
    bool dying_ = false;               // being destroyed now: no more enabling or sequences
    std::vector<std::pair<std::string, MessageHandler>> handlers_;
    std::vector<detail::SequenceState*> sequences_;
};

}  // namespace engine

#include "engine/scene_object.h"  // Component's templates forward to SceneObject
