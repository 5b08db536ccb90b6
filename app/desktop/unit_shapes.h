// The unit shapes renderers are drawn with, as triangles with face normals in the object's space.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/renderer.h"

namespace desktop {

struct ShapeTriangle {
    glm::vec3 corners[3];
    glm::vec3 normal;
};

struct UnitShape {
    std::vector<ShapeTriangle> triangles;
    bool closed = false;  // faces turned away from the camera can be skipped
};

// Quad and sprite: 1 x 1 in the xy plane facing -z; plane: 1 x 1 in the xz plane facing +y
// (split into a grid so that fog shades across it); box: a unit cube; sphere: diameter 1;
// cylinder: diameter 1, height 1 along y. A named mesh has no geometry here and is drawn as a
// sphere.
const UnitShape& ShapeFor(engine::RenderShape shape);

}  // namespace desktop
