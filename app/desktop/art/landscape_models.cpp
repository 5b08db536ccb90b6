/*
 * Builds the hills and the pines around a lake from a palette and a seed. Ridge gives the smooth
 * skyline from Perlin noise, and Jitter gives repeatable scatter for shades and trees, so the same
 * palette and seed yield the same mesh. Both makers add their faces through MeshBuilder. The
 * stb_perlin implementation they link against is compiled in noise_textures.cpp.
 */
#include "app/desktop/art/landscape_models.h"

#include <stb/stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "app/desktop/art/art_colour.h"
#include "app/desktop/art/mesh_builder.h"

namespace art {

namespace {

constexpr int kColumns = 48;
constexpr int kRows = 4;
constexpr int kTrees = 90;

float Ridge(float x, int seed) {
    const float n = stb_perlin_fbm_noise3(x * 4.0f + static_cast<float>(seed) * 3.7f, 0.5f,
                                          static_cast<float>(seed) * 1.3f, 2.0f, 0.5f, 4);
    // The height is a share of the box: noise of 0 gives 0.55, and the limits keep the ridge from
    // vanishing or passing the top.
    return std::clamp(0.55f + n * 0.6f, 0.15f, 1.0f);
}

float Jitter(int i, int seed) {
    unsigned h = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(seed) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffffu) / 65536.0f;
}

}  // namespace

Mesh MakeHills(const std::vector<glm::vec4>& palette, int seed) {
    Mesh mesh;
    MeshBuilder m(mesh);
    // Triangle works out uv as each face is added, so these must be set before the first Quad.
    m.uvFromXY = true;
    m.uvScale = {8.0f, 2.0f};
    for (int i = 0; i < kColumns; ++i) {
        const float x0 = -0.5f + static_cast<float>(i) / kColumns;
        const float x1 = -0.5f + static_cast<float>(i + 1) / kColumns;
        // A column's right edge has the same x, and so the same height, as the next one's left
        // edge, which leaves no cracks.
        const float h0 = Ridge(x0, seed), h1 = Ridge(x1, seed);
        for (int r = 0; r < kRows; ++r) {
            const float f0 = static_cast<float>(r) / kRows, f1 = static_cast<float>(r + 1) / kRows;
            // Each row leans back a little: the face climbs away from the water.
            auto at = [&](float x, float h, float f) {
                // f of 0, 0.5 and 1 gives z of -0.5, -0.35 and 0.1; the back face below starts at
                // that same 0.1, so the two must change together.
                return glm::vec3(x, -0.5f + h * f, -0.5f + 0.6f * f * f);
            };
            // i * kRows + r numbers each quad once, and its brightness varies between 0.85 and
            // 1.15.
            const float shade = 0.85f + 0.3f * Jitter(i * kRows + r, seed);
            glm::vec4 c = AlongPalette(palette, (f0 + f1) * 0.5f);
            c = glm::vec4(glm::vec3(c) * shade, 1.0f);
            m.Quad(at(x0, h0, f0), at(x0, h0, f1), at(x1, h1, f1), at(x1, h1, f0), c);
        }
        // The ridge's back, down behind it.
        const glm::vec4 back = AlongPalette(palette, 0.6f);
        m.Quad(glm::vec3(x0, -0.5f + h0, 0.1f), glm::vec3(x0, -0.5f, 0.5f),
               glm::vec3(x1, -0.5f, 0.5f), glm::vec3(x1, -0.5f + h1, 0.1f), back);
    }
    return mesh;
}

Mesh MakeTreeLine(const std::vector<glm::vec4>& palette, int seed) {
    Mesh mesh;
    MeshBuilder m(mesh);
    const glm::vec4 trunk{0.3f, 0.22f, 0.14f, 1.0f};
    for (int i = 0; i < kTrees; ++i) {
        // Each tree stays within its own slot of 1/90 of the width, so the line has no large gaps.
        const float x = -0.5f + (static_cast<float>(i) + Jitter(i, seed)) / kTrees;
        // The offsets 1000, 2000 and 3000 give depth, height and colour their own random numbers;
        // they must stay further apart than kTrees.
        const float z = -0.4f + 0.8f * Jitter(i + 1000, seed);
        const float height = 0.45f + 0.55f * Jitter(i + 2000, seed);
        const float base = -0.5f + 0.12f * height;
        const float radius = 0.004f + 0.004f * height;
        const glm::vec4 needles =
            glm::vec4(glm::vec3(AlongPalette(palette, Jitter(i + 3000, seed))), 1.0f);
        m.Rod({x, -0.5f, z}, {x, base, z}, radius * 0.3f, radius * 0.3f, 4, trunk);
        // Two tiers of needles, the upper one narrower.
        m.Rod({x, base, z}, {x, base + height * 0.55f, z}, radius, radius * 0.35f, 6, needles);
        // Starts below the lower tier's top to hide the join: at height 1 the lower tier spans
        // -0.38 to 0.17 and this one 0.02 to 0.5.
        m.Rod({x, base + height * 0.4f, z}, {x, -0.5f + height, z}, radius * 0.75f, 0.0005f, 6,
              needles * glm::vec4(1.15f, 1.15f, 1.15f, 1.0f));
    }
    return mesh;
}

}  // namespace art
