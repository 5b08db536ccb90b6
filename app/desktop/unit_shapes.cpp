/*
 * Builds five unit meshes from flat triangles and hands out shared references to them. The
 * builders pass their faces through AddQuad, apart from the cylinder's caps, which are added as
 * single triangles, and ShapeFor keeps one finished copy of each mesh for the life of the program.
 */
#include "app/desktop/unit_shapes.h"

#include <cmath>
#include <numbers>

namespace desktop {

namespace {

constexpr int kPlaneGrid = 8;
constexpr int kRoundSegments = 16;
constexpr int kSphereStacks = 8;

// Cuts the quad along a to c, so the corners must run round its edge in turn. The normal is stored
// as given, not worked out from the corners.
void AddQuad(UnitShape& shape, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
    shape.triangles.push_back({{a, b, c}, n});
    shape.triangles.push_back({{a, c, d}, n});
}

UnitShape MakeQuad() {
    UnitShape s;
    AddQuad(s, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
    return s;
}

UnitShape MakePlane() {
    UnitShape s;
    const float step = 1.0f / kPlaneGrid;
    for (int i = 0; i < kPlaneGrid; ++i) {
        for (int j = 0; j < kPlaneGrid; ++j) {
            const float x = -0.5f + i * step;
            const float z = -0.5f + j * step;
            AddQuad(s, {x, 0, z}, {x, 0, z + step}, {x + step, 0, z + step}, {x + step, 0, z},
                    {0, 1, 0});
        }
    }
    return s;
}

UnitShape MakeBox() {
    UnitShape s;
    s.closed = true;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = side;
            glm::vec3 u(0.0f), v(0.0f);
            // The two other axes, wrapped round by the remainder: for axis 2 (z), u runs along x
            // and v along y. Half-unit steps from the face's centre reach its corners.
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            const glm::vec3 c = n * 0.5f;
            AddQuad(s, c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
    }
    return s;
}

glm::vec3 SpherePoint(int stack, int slice) {
    // Stack 0 is the top pole and stack kSphereStacks the bottom one; slice kRoundSegments comes
    // back round to slice 0, which closes the seam.
    const double theta = std::numbers::pi * stack / kSphereStacks;
    const double phi = 2.0 * std::numbers::pi * slice / kRoundSegments;
    return 0.5f * glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta),
                            std::sin(theta) * std::sin(phi));
}

UnitShape MakeSphere() {
    UnitShape s;
    s.closed = true;
    for (int i = 0; i < kSphereStacks; ++i) {
        for (int j = 0; j < kRoundSegments; ++j) {
            const glm::vec3 a = SpherePoint(i, j), b = SpherePoint(i + 1, j);
            const glm::vec3 c = SpherePoint(i + 1, j + 1), d = SpherePoint(i, j + 1);
            // One normal for the whole face, from the sphere's centre through the middle of the
            // face. At a pole two corners fall together, so one of the two triangles there has no
            // area.
            const glm::vec3 n = glm::normalize(a + b + c + d);
            AddQuad(s, a, b, c, d, n);
        }
    }
    return s;
}

UnitShape MakeCylinder() {
    UnitShape s;
    s.closed = true;
    for (int j = 0; j < kRoundSegments; ++j) {
        const double a0 = 2.0 * std::numbers::pi * j / kRoundSegments;
        const double a1 = 2.0 * std::numbers::pi * (j + 1) / kRoundSegments;
        const glm::vec3 p0(0.5 * std::cos(a0), 0, 0.5 * std::sin(a0));
        const glm::vec3 p1(0.5 * std::cos(a1), 0, 0.5 * std::sin(a1));
        const glm::vec3 up(0, 0.5f, 0);
        AddQuad(s, p0 - up, p0 + up, p1 + up, p1 - up, glm::normalize(p0 + p1));
        s.triangles.push_back({{up, p1 + up, p0 + up}, {0, 1, 0}});
        s.triangles.push_back({{-up, p0 - up, p1 - up}, {0, -1, 0}});
    }
    return s;
}

}  // namespace

const UnitShape& ShapeFor(engine::RenderShape shape) {
    using engine::RenderShape;
    // All five are built on the first call, whichever shape is asked for; later calls return the
    // same objects, so a reference may be kept.
    static const UnitShape quad = MakeQuad();
    static const UnitShape plane = MakePlane();
    static const UnitShape box = MakeBox();
    static const UnitShape sphere = MakeSphere();
    static const UnitShape cylinder = MakeCylinder();
    switch (shape) {
        case RenderShape::Quad:
        case RenderShape::Sprite:
            return quad;
        case RenderShape::Plane:
            return plane;
        case RenderShape::Box:
            return box;
        case RenderShape::Cylinder:
            return cylinder;
        case RenderShape::Sphere:
        case RenderShape::Mesh:
            return sphere;
    }
    return box;
}

}  // namespace desktop
