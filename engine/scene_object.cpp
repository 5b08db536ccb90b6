/*
 * Keeps the scene tree linked and carries activation and messages through it. The links are raw
 * pointers in both directions, so a change of parent edits the old parent's list, the object and
 * the new parent's list together before Lifecycle::Cascade runs over the result. Components are
 * owned by their object and are registered with the world before being woken or queued.
 */
#include "engine/scene_object.h"

#include <algorithm>

#include "engine/lifecycle.h"
#include "engine/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    detail::Lifecycle::Cascade(*this);
}

bool SceneObject::HoldsUiPiece(bool subtree) const {
    for (const auto& c : components_) {
        if (c->uiPiece_) return true;
    }
    if (!subtree) return false;
    return std::any_of(children_.begin(), children_.end(),
                       [](const SceneObject* child) { return child->HoldsUiPiece(true); });
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

bool SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    // With A above B above C, A.SetParent(C) finds A among C's ancestors and is refused. Linking
    // them would close a loop that walks along parent_ never leave.
    if (parent == this || (parent && parent->IsChildOf(*this))) return false;

    // Taken before parent_ changes, so these are the world values under the old parent.
    const glm::vec3 pos = transform_.position();
    const glm::quat rot = transform_.rotation();
    const glm::vec3 scale = transform_.lossyScale();

    // Descendants move along, so a UI piece anywhere below counts too.
    if (HoldsUiPiece(true)) world_->MarkUiChanged();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        // Dividing takes out the new parent's scale: world scale 6 under a parent scale of 2 gives
        // local 3. An axis where the parent's scale is 0 can't be divided and takes the world
        // value as it is.
        const glm::vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1.0f);
        glm::vec3 local = scale;
        for (int i = 0; i < 3; ++i) {
            if (parentScale[i] != 0.0f) local[i] = scale[i] / parentScale[i];
        }
        transform_.SetLocalScale(local);
    }
    // Needed even when no flag was set, because activeInHierarchy depends on the ancestors, which
    // have just changed.
    detail::Lifecycle::Cascade(*this);
    return true;
}

Handle<SceneObject> SceneObject::GetChild(std::size_t index) const {
    return index < children_.size() ? Handle<SceneObject>(children_[index]) : Handle<SceneObject>();
}

std::size_t SceneObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    if (HoldsUiPiece(true)) world_->MarkUiChanged();
    std::erase(s, this);
    // The index counts positions after the object's own entry is removed: in [A, B, C], moving A
    // to 1 gives [B, A, C]. Larger values are clamped to the end, which SetAsLastSibling relies
    // on.
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

void SceneObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size());
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;  // "a//b" and a trailing '/' read as "a/b"
        const SceneObject* next = nullptr;
        for (const SceneObject* child : at->children_) {
            if (child->name_ == part) {
                next = child;
                break;
            }
        }
        // The search doesn't go back to try a later namesake: if only the second of two children
        // named "A" holds "B", "A/B" finds nothing.
        if (!next) return {};
        at = next;
    }
    // An empty path, or one of slashes alone, answers an empty handle and not this object.
    return at == this ? Handle<SceneObject>() : Handle<SceneObject>(const_cast<SceneObject*>(at));
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Both back pointers are set before the component is registered or woken, since its own
    // lookups, such as GetComponent, go through object_.
    c->object_ = this;
    c->world_ = world_;
    components_.push_back(std::move(component));
    world_->RegisterComponent(c);
    if (world_->templateDepth_ > 0) {
        world_->wakeAfterTemplate_.push_back(c);
    } else {
        detail::Lifecycle::Wake(*c);
    }
}

std::size_t SceneObject::SendMessage(std::string_view name, const MessageArg& arg) {
    if (!activeInHierarchy_) return 0;
    std::size_t called = 0;
    // A handler may add components; those added now don't hear this message.
    const std::size_t count = components_.size();
    // The second bound is read afresh on each pass, in case a handler has left the list shorter.
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        if (components_[i]->ReceiveMessage(name, arg)) ++called;
    }
    return called;
}

std::size_t SceneObject::BroadcastMessage(std::string_view name, const MessageArg& arg) {
    if (!activeInHierarchy_) return 0;
    std::size_t called = SendMessage(name, arg);
    // Handlers may reshape the tree; walk the children as they were, through handles.
    std::vector<Handle<SceneObject>> children(children_.begin(), children_.end());
    for (const Handle<SceneObject>& child : children) {
        // Skips a child that is gone or that a handler has moved to another parent; an inactive
        // one answers 0 by itself.
        if (child && child->parent_ == this) called += child->BroadcastMessage(name, arg);
    }
    return called;
}

}  // namespace engine
