/*
 * Appends faces to a mesh, with every shape passing through Triangle, which sets the normal, uv
 * and vertices. Corners must be given counter-clockwise seen from outside, because the normal
 * follows from their order. Vertices are not shared between faces, which gives the flat, faceted
 * look.
 */
#include "app/desktop/art/mesh_builder.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace art {

namespace {

glm::vec3 Perpendicular(glm::vec3 axis) {
    // A cross product with a nearly parallel vector is close to zero, so an upright axis is
    // crossed with x instead of y. The axis must have unit length for the 0.9 test to hold.
    const glm::vec3 other =
        std::abs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    return glm::normalize(glm::cross(axis, other));
}

}  // namespace

void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    // Drops triangles with no area, which have no normal to compute. Tube and Rod rely on this
    // when a radius is 0 and two corners of a quad coincide.
    if (length < 1e-9f) return;
    n /= length;
    for (glm::vec3 p : {a, b, c}) {
        const glm::vec2 uv =
            (uvFromXY ? glm::vec2(p.x, 1.0f - p.y) : glm::vec2(p.x, p.z)) * uvScale;
        mesh_.vertices.push_back({p, n, uv, colour});
    }
}

// Corners go around the edge, and the split runs from a to c. Each half has its own normal, so a
// quad that is not flat shows a crease.
void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 colour) {
    Triangle(a, b, c, colour);
    Triangle(a, c, d, colour);
}

void MeshBuilder::TwoSided(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour) {
    Triangle(a, b, c, colour);
    Triangle(a, c, b, colour);
}

void MeshBuilder::Box(glm::vec3 centre, glm::vec3 size, glm::vec4 colour) {
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f), u(0.0f), v(0.0f);
            n[axis] = side * h[axis];
            u[(axis + 1) % 3] = h[(axis + 1) % 3];
            // Taking the axes in cyclic order makes u cross v point along +axis (y cross z is x),
            // so the negative side needs the reverse corner order to face outwards.
            v[(axis + 2) % 3] = h[(axis + 2) % 3];
            const glm::vec3 c = centre + n;
            if (side > 0) {
                Quad(c - u - v, c + u - v, c + u + v, c - u + v, colour);
            } else {
                Quad(c - u - v, c - u + v, c + u + v, c + u - v, colour);
            }
        }
    }
}

// The faces look outwards only when to lies further along +z than from. Both ends stay open unless
// their radius is 0.
void MeshBuilder::Tube(glm::vec3 from, glm::vec3 to, glm::vec2 fromRadius, glm::vec2 toRadius,
                       int sides, glm::vec4 colour) {
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(sides);
    auto ring = [&](glm::vec3 centre, glm::vec2 radius, int i) {
        const float a = step * static_cast<float>(i);
        return centre + glm::vec3(std::cos(a) * radius.x, std::sin(a) * radius.y, 0.0f);
    };
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 a = ring(from, fromRadius, i), b = ring(from, fromRadius, i + 1);
        const glm::vec3 c = ring(to, toRadius, i + 1), d = ring(to, toRadius, i);
        Quad(a, b, c, d, colour);
    }
}

void MeshBuilder::Rod(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides,
                      glm::vec4 colour) {
    // from and to must differ, as a zero vector has no direction.
    const glm::vec3 axis = glm::normalize(to - from);
    const glm::vec3 u = Perpendicular(axis);
    // u, v and axis form a right-handed set, which turns the faces outwards whichever way the rod
    // points.
    const glm::vec3 v = glm::cross(axis, u);
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(sides);
    auto at = [&](glm::vec3 centre, float radius, int i) {
        const float a = step * static_cast<float>(i);
        return centre + (u * std::cos(a) + v * std::sin(a)) * radius;
    };
    for (int i = 0; i < sides; ++i) {
        Quad(at(from, fromRadius, i), at(from, fromRadius, i + 1), at(to, toRadius, i + 1),
             at(to, toRadius, i), colour);
    }
}

}  // namespace art
