#include "engine/lifecycle.h"

#include <algorithm>
#include <vector>

#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/scratch_vector.h"
#include "engine/sequence_runner.h"
#include "engine/world.h"

namespace engine::detail {

// Objects whose activeInHierarchy differs from what the parent chain now says, parents first;
// their flags are brought up to date on the way.
void Lifecycle::CollectChanged(SceneObject& object, bool parentActive,
                               std::vector<SceneObject*>& out) {
    const bool now = parentActive && object.activeSelf_;
    if (object.activeInHierarchy_ == now) return;  // the subtree below keeps its state too
    object.activeInHierarchy_ = now;
    out.push_back(&object);
    for (SceneObject* child : object.children_) CollectChanged(*child, now, out);
}

void Lifecycle::Wake(Component& c) {
    if (c.dying_ || !c.object_->activeInHierarchy_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    Refresh(c);
}

void Lifecycle::Refresh(Component& c) {
    const bool wanted = c.awoken_ && c.enabled_ && !c.dying_ && c.object_->activeInHierarchy_;
    if (wanted == c.enableState_) return;
    c.enableState_ = wanted;
    if (c.uiPiece_) c.world_->MarkUiChanged();
    if (wanted) {
        c.world_->ListStart(&c);
        c.OnEnable();
    } else {
        c.OnDisable();
    }
}

void Lifecycle::Cascade(SceneObject& root) {
    const bool parentActive = !root.parent_ || root.parent_->activeInHierarchy_;
    ScratchVector<SceneObject*> scratch;
    std::vector<SceneObject*>& changed = *scratch;
    CollectChanged(root, parentActive, changed);
    if (std::any_of(changed.begin(), changed.end(),
                    [](const SceneObject* o) { return o->HoldsUiPiece(false); })) {
        root.world_->MarkUiChanged();
    }
    for (SceneObject* o : changed) {
        // Each callback may change the tree again; act on the state as it stands now.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (!o->activeInHierarchy_) {
                o->world_->sequences().StopOwnedBy(c);
                Refresh(c);
            } else {
                Wake(c);
            }
        }
    }
}

}  // namespace engine::detail
