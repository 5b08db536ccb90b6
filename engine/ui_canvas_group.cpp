/*
 * Combines the canvas groups on an object and its ancestors into one state. CanvasGroupStateOf
 * recurses to the root first, then applies each object's groups on the way back down.
 */
#include "engine/ui_canvas_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene_object.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    if (std::isnan(alpha)) return;
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroupState ApplyCanvasGroups(const CanvasGroupState& above, const SceneObject& object) {
    CanvasGroupState state = above;
    for (const Handle<CanvasGroup>& group : object.GetComponents<CanvasGroup>()) {
        if (!group->isActiveAndEnabled()) continue;
        // The reset comes before this group's own values are applied, so they still count, while
        // the ancestors' groups and those listed earlier on this object drop out.
        if (group->ignoreParentGroups()) state = CanvasGroupState{};
        state.alpha *= group->alpha();
        state.interactable = state.interactable && group->interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    }
    return state;
}

CanvasGroupState CanvasGroupStateOf(const SceneObject& object) {
    // From the root down, without a list of the way up: this runs for every touch and draw.
    const SceneObject* parent = object.parentObject();
    return ApplyCanvasGroups(parent ? CanvasGroupStateOf(*parent) : CanvasGroupState{}, object);
}

}  // namespace engine
