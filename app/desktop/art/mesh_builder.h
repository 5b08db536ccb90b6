// Small helpers that add faces to a mesh: flat triangles and quads, boxes, tapered tubes and
// cones, so that every model is a few lines of parts.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/desktop/art/art_types.h"

namespace art {

class MeshBuilder {
  public:
    explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

    // Texture coordinates from x and y (upright surfaces) instead of x and z, times `uvScale`.
    bool uvFromXY = false;
    glm::vec2 uvScale{1.0f};

    // A flat triangle with its face normal; uv from x and z (ground) unless given.
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour);
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 colour);
    // Both faces, for thin parts (fins, wings) seen from either side.
    void TwoSided(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour);
    void Box(glm::vec3 centre, glm::vec3 size, glm::vec4 colour);
    // A ring-by-ring tube along +z from `from` to `to`, its radius in x and y at each end; `sides`
    // faces around. A radius of 0 closes that end in a point.
    void Tube(glm::vec3 from, glm::vec3 to, glm::vec2 fromRadius, glm::vec2 toRadius, int sides,
              glm::vec4 colour);
    // A tube along any direction with round sections.
    void Rod(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides,
             glm::vec4 colour);

  private:
    Mesh& mesh_;
};

}  // namespace art
