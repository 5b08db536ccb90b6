// The unit shapes a renderer can be drawn with, as meshes in the object's own space.
#pragma once

#include "app/desktop/art/art_types.h"
#include "engine/renderer.h"

namespace art {

// Quad and sprite: 1 x 1 in the xy plane facing -z, uv across it; plane: 1 x 1 in the xz plane
// facing +y, uv 0..1 across it; box: a unit cube; sphere: diameter 1; cylinder: diameter 1,
// height 1 along y. A named mesh is not a unit shape: it comes from the models, and this answers
// the sphere for it.
const Mesh& UnitMesh(engine::RenderShape shape);

}  // namespace art
