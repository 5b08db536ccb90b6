#include "engine/ui_raycast.h"

#include <algorithm>
#include <vector>

#include "engine/ui_canvas.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"

namespace engine {

namespace {

// The outermost canvases below `object`: the search stops at the first canvas on each branch
// (a disabled one hides its whole subtree, as a canvas that is off draws nothing).
void CollectRootCanvases(SceneObject& object, std::vector<Canvas*>& out) {
    if (!object.activeInHierarchy()) return;
    if (Handle<Canvas> canvas = object.GetComponent<Canvas>()) {
        if (canvas->isActiveAndEnabled()) out.push_back(canvas.get());
        return;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (Handle<SceneObject> child = object.GetChild(i)) CollectRootCanvases(*child, out);
    }
}

void VisitTree(SceneObject& object, const CanvasGroupState& above,
               const std::function<void(Graphic&, const CanvasGroupState&)>& visit) {
    if (!object.activeInHierarchy()) return;
    const CanvasGroupState state = ApplyCanvasGroups(above, object);
    for (const Handle<Graphic>& g : object.GetComponents<Graphic>()) {
        if (g && g->isActiveAndEnabled()) visit(*g, state);
    }
    // Through handles: a visitor could reshape the tree.
    std::vector<Handle<SceneObject>> children;
    children.reserve(object.childCount());
    for (std::size_t i = 0; i < object.childCount(); ++i) children.push_back(object.GetChild(i));
    for (const Handle<SceneObject>& child : children) {
        if (child) VisitTree(*child, state, visit);
    }
}

}  // namespace

void ForEachGraphicInDrawOrder(
    const World& world, const std::function<void(Graphic&, const CanvasGroupState&)>& visit) {
    std::vector<Canvas*> canvases;
    for (const Handle<SceneObject>& root : world.rootObjects()) {
        if (root) CollectRootCanvases(*root, canvases);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder() < b->sortOrder();
    });
    std::vector<Handle<Canvas>> handles(canvases.begin(), canvases.end());
    for (const Handle<Canvas>& canvas : handles) {
        if (!canvas) continue;
        SceneObject& object = canvas->gameObject();
        const SceneObject* parent = object.parentObject();
        VisitTree(object, parent ? CanvasGroupStateOf(*parent) : CanvasGroupState{}, visit);
    }
}

const detail::RaycastTargets& RaycastTargetsInDrawOrder(const World& world) {
    detail::RaycastTargets& list = world.raycastTargets();
    if (list.built && list.revision == world.uiRevision()) return list;
    // The vector keeps its room: after the first build, rebuilding allocates nothing.
    list.targets.clear();
    ForEachGraphicInDrawOrder(world, [&list](Graphic& g, const CanvasGroupState& groups) {
        if (g.raycastTarget() && groups.blocksRaycasts)
            list.targets.push_back({Handle<Component>(&g), &g});
    });
    list.revision = world.uiRevision();
    list.built = true;
    return list;
}

Handle<Graphic> RaycastUI(const World& world, glm::vec2 screenPoint) {
    const detail::RaycastTargets& list = RaycastTargetsInDrawOrder(world);
    // Topmost first: the first target under the point is the one hit.
    for (auto it = list.targets.rbegin(); it != list.targets.rend(); ++it) {
        if (!it->alive || !it->graphic->isActiveAndEnabled()) continue;
        Handle<RectTransform> rt = it->graphic->rectTransform();
        if (rt && rt->ContainsScreenPoint(screenPoint)) return Handle<Graphic>(it->graphic);
    }
    return {};
}

}  // namespace engine
