/*
 * Builds the unit shapes as plain triangle lists without indices, centred on the origin with white
 * vertices, and gives them out through UnitMesh. Flat faces go through AddQuad with one normal for
 * the whole face, while the sphere and the cylinder's caps push their own vertices. Triangles are
 * wound so that the right-hand rule gives the outward normal. Box, sphere and cylinder also mark
 * themselves closed; the quad and the plane, being open sheets, do not.
 */
#include "app/desktop/art/unit_meshes.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace art {

namespace {

// These set the vertex counts: 8 x 8 plane cells of six vertices make 384, and 8 x 16 sphere cells
// make 768.
constexpr int kPlaneGrid = 8;
constexpr int kRoundSegments = 16;
constexpr int kSphereStacks = 8;

struct Corner {
    glm::vec3 p;
    glm::vec2 uv;
};

// Corners must follow the outline in order, since the quad is cut along a-c. Their direction has
// to agree with n, which is stored as given and not checked against the winding.
void AddQuad(Mesh& mesh, Corner a, Corner b, Corner c, Corner d, glm::vec3 n) {
    for (const Corner& k : {a, b, c, a, c, d})
        mesh.vertices.push_back({k.p, n, k.uv, glm::vec4(1.0f)});
}

Mesh MakeQuad() {
    Mesh m;
    // v is 1 at the bottom and 0 at the top, so the first row of a picture comes out uppermost.
    AddQuad(m, {{-0.5f, -0.5f, 0}, {0, 1}}, {{-0.5f, 0.5f, 0}, {0, 0}}, {{0.5f, 0.5f, 0}, {1, 0}},
            {{0.5f, -0.5f, 0}, {1, 1}}, {0, 0, -1});
    return m;
}

Mesh MakePlane() {
    Mesh m;
    const float step = 1.0f / kPlaneGrid;
    for (int i = 0; i < kPlaneGrid; ++i) {
        for (int j = 0; j < kPlaneGrid; ++j) {
            const float x = -0.5f + static_cast<float>(i) * step;
            const float z = -0.5f + static_cast<float>(j) * step;
            // The uv comes from the position and not from the cell, so one texture spans the whole
            // plane: x -0.5 gives u 0 and x 0.5 gives u 1.
            auto at = [](float px, float pz) {
                return Corner{{px, 0, pz}, {px + 0.5f, pz + 0.5f}};
            };
            AddQuad(m, at(x, z), at(x, z + step), at(x + step, z + step), at(x + step, z),
                    {0, 1, 0});
        }
    }
    return m;
}

Mesh MakeBox() {
    Mesh m;
    m.closed = true;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = side;
            glm::vec3 u(0.0f), v(0.0f);
            // u and v are the two axes after the face's own, wrapping round, so that u x v points
            // along the positive axis. For axis 0 they are y and z.
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            // On a negative side the normal turns round, so u and v trade places to turn the
            // winding with it.
            if (side < 0) std::swap(u, v);
            const glm::vec3 c = n * 0.5f;
            AddQuad(m, {c - u - v, {0, 0}}, {c + u - v, {1, 0}}, {c + u + v, {1, 1}},
                    {c - u + v, {0, 1}}, n);
        }
    }
    return m;
}

// Stack 0 is the top pole and stack 8 the bottom one. Slice 16 falls back on slice 0's position
// but has u 1 instead of 0, so it must not be wrapped, or the last column would run the texture
// backwards. Stack 4, slice 0 is (0.5, 0, 0) with uv (0, 0.5).
Corner SpherePoint(int stack, int slice) {
    const double theta = std::numbers::pi * stack / kSphereStacks;
    const double phi = 2.0 * std::numbers::pi * slice / kRoundSegments;
    const glm::vec3 p = 0.5f * glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                         std::sin(theta) * std::sin(phi));
    return {
        p, {static_cast<float>(slice) / kRoundSegments, static_cast<float>(stack) / kSphereStacks}};
}

Mesh MakeSphere() {
    Mesh m;
    m.closed = true;
    for (int i = 0; i < kSphereStacks; ++i) {
        for (int j = 0; j < kRoundSegments; ++j) {
            const Corner a = SpherePoint(i, j), b = SpherePoint(i + 1, j);
            const Corner c = SpherePoint(i + 1, j + 1), d = SpherePoint(i, j + 1);
            // Smooth shading: each corner's own normal is its direction from the centre.
            for (const Corner& k : {a, d, c, a, c, b}) {
                m.vertices.push_back({k.p, glm::normalize(k.p), k.uv, glm::vec4(1.0f)});
            }
        }
    }
    return m;
}

Mesh MakeCylinder() {
    Mesh m;
    m.closed = true;
    for (int j = 0; j < kRoundSegments; ++j) {
        const double a0 = 2.0 * std::numbers::pi * j / kRoundSegments;
        const double a1 = 2.0 * std::numbers::pi * (j + 1) / kRoundSegments;
        const glm::vec3 p0(0.5 * std::cos(a0), 0, 0.5 * std::sin(a0));
        const glm::vec3 p1(0.5 * std::cos(a1), 0, 0.5 * std::sin(a1));
        const glm::vec3 up(0, 0.5f, 0);
        const float u0 = static_cast<float>(j) / kRoundSegments;
        const float u1 = static_cast<float>(j + 1) / kRoundSegments;
        // The side is flat-shaded: p0 + p1 points midway between the two edges, at 11.25 degrees
        // for the first of the 16 facets.
        AddQuad(m, {p0 - up, {u0, 1}}, {p0 + up, {u0, 0}}, {p1 + up, {u1, 0}}, {p1 - up, {u1, 1}},
                glm::normalize(p0 + p1));
        // Each step adds one slice of both caps, a triangle from the centre. The rim points come
        // in opposite orders so that the top faces up and the bottom down.
        for (const glm::vec3& p : {up, p1 + up, p0 + up}) {
            m.vertices.push_back({p, {0, 1, 0}, {p.x + 0.5f, p.z + 0.5f}, glm::vec4(1.0f)});
        }
        for (const glm::vec3& p : {-up, p0 - up, p1 - up}) {
            m.vertices.push_back({p, {0, -1, 0}, {p.x + 0.5f, p.z + 0.5f}, glm::vec4(1.0f)});
        }
    }
    return m;
}

}  // namespace

// The first call builds all five meshes, whichever shape it asks for. They are function statics,
// so the returned reference stays valid and later calls only choose.
const Mesh& UnitMesh(engine::RenderShape shape) {
    using engine::RenderShape;
    static const Mesh quad = MakeQuad();
    static const Mesh plane = MakePlane();
    static const Mesh box = MakeBox();
    static const Mesh sphere = MakeSphere();
    static const Mesh cylinder = MakeCylinder();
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
    // Reached only by a value that is none of the enumerators.
    return box;
}

}  // namespace art
