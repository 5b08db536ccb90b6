// Scene objects: a named, tagged node of the scene tree with a transform and components.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/component_cast.h"
#include "engine/handle.h"
#include "engine/transform.h"

namespace engine {

class World;

namespace detail {
class Lifecycle;
}

// Made by World::CreateObject or World::Instantiate and owned by the world; refer to one through
// Handle<SceneObject>. Destroy (World::Destroy) takes effect at the end of the frame.
class SceneObject : public Anchored {
  public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Handle<SceneObject> handle() { return Handle<SceneObject>(this); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable / OnDisable through the subtree for every object whose activeInHierarchy
    // changes; deactivation stops the sequences of the components it reaches.
    void SetActive(bool active);
    bool destroyPending() const { return destroyPending_; }

    // Hierarchy. A parent may not be made a child of its own subtree (SetParent answers false).
    Handle<SceneObject> parent() const { return Handle<SceneObject>(parent_); }
    SceneObject* parentObject() const { return parent_; }
    bool SetParent(SceneObject* parent, bool worldPositionStays = true);
    bool SetParent(const Handle<SceneObject>& parent, bool worldPositionStays = true) {
        return SetParent(parent.get(), worldPositionStays);
    }
    std::size_t childCount() const { return children_.size(); }
    // Empty when `index` is out of range.
    Handle<SceneObject> GetChild(std::size_t index) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject& ancestor) const;
    // Whether a UI piece (see Component::MarkAsUiPiece) is on this object, or anywhere below it
    // when `subtree`.
    bool HoldsUiPiece(bool subtree) const;
    // A descendant by a path of names relative to this object ("Popups/Settings"), searching
    // inactive objects too; the first child of each name wins. Empty when nothing matches.
    Handle<SceneObject> Find(std::string_view path) const;

    // Builds a T from `args` and attaches it. On an active object Awake and OnEnable run now.
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args);
    template <class T>
    Handle<T> GetComponent() const;
    template <class T>
    std::vector<Handle<T>> GetComponents() const;
    // Calls `visit(component, t)` for each T on this object in order, without building a list,
    // until it answers false; answers false if it did. Components added meanwhile are visited.
    template <class T, class Visit>
    bool ForEachComponent(Visit&& visit) const;
    // This object first, then its descendants depth first; inactive objects only when asked.
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    Handle<T> GetComponentInParent() const;
    std::size_t componentCount() const { return components_.size(); }

    // Calls the handler named `name` on every component of this object that registered one
    // (enabled or not). Objects inactive in the hierarchy receive nothing. Answers the number of
    // handlers called.
    std::size_t SendMessage(std::string_view name, const MessageArg& arg = {});
    // The same for this object and every active object below it, parents before children.
    std::size_t BroadcastMessage(std::string_view name, const MessageArg& arg = {});

    // Calls `visit` with each T depth first until it answers false; answers false if it did. No
    // list is made: for the frame's paths.
    template <class T, class Visit>
    bool VisitComponentsInChildren(bool includeInactive, Visit& visit) const;

  private:
    friend class World;
    friend class Component;
    friend class detail::Lifecycle;

    void AttachComponent(std::unique_ptr<Component> component);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool dying_ = false;  // in the tree that the world's destroy at hand frees
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
Handle<T> SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return Handle<T>(raw);
}

template <class T>
Handle<T> SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (T* t = detail::ComponentAs<T>(c.get())) return Handle<T>(c->lifeAnchor(), t);
    }
    return {};
}

template <class T>
std::vector<Handle<T>> SceneObject::GetComponents() const {
    std::vector<Handle<T>> out;
    for (const auto& c : components_) {
        if (T* t = detail::ComponentAs<T>(c.get())) out.emplace_back(c->lifeAnchor(), t);
    }
    return out;
}

template <class T, class Visit>
bool SceneObject::ForEachComponent(Visit&& visit) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (T* t = detail::ComponentAs<T>(c)) {
            if (!visit(*c, *t)) return false;
        }
    }
    return true;
}

template <class T, class Visit>
bool SceneObject::VisitComponentsInChildren(bool includeInactive, Visit& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    for (const auto& c : components_) {
        if (T* t = detail::ComponentAs<T>(c.get())) {
            if (!visit(Handle<T>(c->lifeAnchor(), t))) return false;
        }
    }
    for (const SceneObject* child : children_) {
        if (!child->VisitComponentsInChildren<T>(includeInactive, visit)) return false;
    }
    return true;
}

template <class T>
Handle<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    Handle<T> found;
    auto takeFirst = [&found](Handle<T> h) {
        found = std::move(h);
        return false;
    };
    VisitComponentsInChildren<T>(includeInactive, takeFirst);
    return found;
}

template <class T>
std::vector<Handle<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Handle<T>> out;
    auto collect = [&out](Handle<T> h) {
        out.push_back(std::move(h));
        return true;
    };
    VisitComponentsInChildren<T>(includeInactive, collect);
    return out;
}

template <class T>
Handle<T> SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (Handle<T> h = o->GetComponent<T>()) return h;
    }
    return {};
}

template <class T>
Handle<T> Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T>
Handle<T> Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
Handle<T> Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}

}  // namespace engine
