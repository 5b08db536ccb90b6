// Draw order of the canvases' graphics and the hit test that finds the topmost one under a point.
#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "engine/handle.h"
#include "engine/ui_canvas_group.h"
#include "engine/world.h"

namespace engine {

class Graphic;

// Visits every graphic that the root canvases draw, back to front: canvases in ascending sort
// order (equal orders in creation order), within a canvas in hierarchy order (a parent before its
// children, earlier siblings before later ones, so later siblings are on top). Only active,
// enabled graphics under active, enabled canvases are visited; `groups` is what the canvas groups
// above make of each. The front end draws from this too.
void ForEachGraphicInDrawOrder(
    const World& world,
    const std::function<void(Graphic& graphic, const CanvasGroupState& groups)>& visit);

// The graphics that take touches (raycast targets not under a group that lets touches through),
// in draw order. Worked out from the tree again only when the UI has changed since the last
// time (World::uiRevision), so a touch on an unchanged screen does not walk the scene.
const detail::RaycastTargets& RaycastTargetsInDrawOrder(const World& world);

// The topmost graphic at `screenPoint` that takes touches; empty when none does.
Handle<Graphic> RaycastUI(const World& world, glm::vec2 screenPoint);

}  // namespace engine
