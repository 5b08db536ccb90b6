/*
 * Builds a fish as flat-coloured triangles in one mesh. Section gives the body's outline and ZOf
 * its place along z; the body, fins and eyes all take their positions from these two, so a change
 * to the build moves the parts together. SkinAt picks one colour for each body facet, while fins
 * and eyes use the skin's colours directly. The parts overlap instead of sharing vertices, so they
 * can be added in any order.
 */
#include "app/desktop/art/fish_models.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "app/desktop/art/mesh_builder.h"

namespace art {

namespace {

constexpr int kRings = 14;
// The thresholds in SkinAt depend on this count: with ten sides the facet centres have sines of
// about ±0.31, ±0.81 and ±1, and another count moves facets across the limits.
constexpr int kSides = 10;
constexpr float kPi = std::numbers::pi_v<float>;

// The body's half height and half width at t (0 tail, 1 nose), as shares of the box.
glm::vec2 Section(const FishBuild& b, float t) {
    // Rounded at the head, narrow at the tail's root.
    const float rise = t < b.hump ? std::sin(0.5f * kPi * t / b.hump)
                                  : std::cos(0.5f * kPi * (t - b.hump) / (1.0f - b.hump));
    // Runs from 0.18 at the tail's root to 1 at the hump, and the power below 1 makes the body
    // fill out quickly. hump must stay below 1, since the cosine branch divides by 1 - hump.
    const float shape = 0.18f + 0.82f * std::pow(std::max(rise, 0.0f), 0.7f);
    // Only the last 3% tapers, so of the body's rings just the one at t = 1 is affected; the floor
    // of 0.02 keeps that ring from shrinking to a point.
    const float nose = t > 0.97f ? (1.0f - t) / 0.03f : 1.0f;
    const float s = std::max(shape * nose, 0.02f);
    return {0.5f * b.width * s * 0.9f, 0.32f * b.depth * s};
}

// Maps t = 0 to z = -0.3 and t = 1 to z = 0.5. With a tail size of 1 the fin reaches from there to
// -0.5; a larger one passes the box.
float ZOf(float t) {
    return -0.3f + t * 0.8f;  // the tail fin takes the last fifth behind the body
}

glm::vec4 SkinAt(const FishSkin& skin, float t, int ring, float angle) {
    // angle 0 is the right side, pi/2 the back.
    const float up = std::sin(angle);
    glm::vec4 c = up > 0.45f ? skin.back : (up < -0.45f ? skin.belly : skin.side);
    // The facets just above the middle, with a sine near 0.31, soften the step from side to back;
    // the step to the belly stays hard.
    if (up > 0.15f && up <= 0.45f) c = glm::mix(skin.side, skin.back, 0.5f);
    if (skin.marking == "band" && std::abs(up) < 0.3f && t < 0.85f) {
        if ((ring % 3) != 1 || up > 0.0f) c = skin.mark;
    } else if (skin.marking == "spots" && up > -0.5f && up < 0.6f && t < 0.9f) {
        // Adding the angle staggers the spots around the body: the facet at 18 degrees adds 1 and
        // is marked on rings 2, 5, 8 and 11, the one at 162 degrees adds 8 and is marked on 1, 4,
        // 7 and 10.
        if ((ring + static_cast<int>(std::lround(angle * 3.0f))) % 3 == 0) c = skin.mark;
    } else if (skin.marking == "bars" && up > -0.3f && t > 0.15f && t < 0.85f) {
        // Within these limits of t, rings 3, 6 and 9 are marked, each over the back and the upper
        // flanks.
        if (ring % 3 == 0) c = skin.mark;
    } else if (skin.marking == "stripes" && up > -0.6f && up < 0.8f && t < 0.9f) {
        // Rows are a quarter of the sine's unit high: a sine of -0.31 lands in row 2 and is
        // marked, 0.31 lands in row 5 and stays plain.
        const int row = static_cast<int>(std::floor((up + 1.0f) * 4.0f));
        if (row % 2 == 0) c = skin.mark;
    } else if (skin.marking == "eyespots" && up > -0.4f && up < 0.7f) {
        if (ring == 2 || ring == 3) c = (up > 0.1f && up < 0.5f) ? skin.mark : skin.eye;
        if (t > 0.35f && t < 0.75f && ring % 4 == 0) c = skin.mark;
    }
    return c;
}

void AddBody(MeshBuilder& m, const FishBuild& build, const FishSkin& skin) {
    auto point = [&](int ring, int side) {
        const float t = static_cast<float>(ring) / kRings;
        const glm::vec2 r = Section(build, t);
        const float a = 2.0f * kPi * static_cast<float>(side) / kSides;
        return glm::vec3(std::cos(a) * r.x, std::sin(a) * r.y, ZOf(t));
    };
    for (int ring = 0; ring < kRings; ++ring) {
        for (int side = 0; side < kSides; ++side) {
            // The colour is sampled at the facet's middle, while point() uses its corners, so each
            // quad has a single colour.
            const float t = (static_cast<float>(ring) + 0.5f) / kRings;
            const float angle = 2.0f * kPi * (static_cast<float>(side) + 0.5f) / kSides;
            const glm::vec4 c = SkinAt(skin, t, ring, angle);
            m.Quad(point(ring, side), point(ring, side + 1), point(ring + 1, side + 1),
                   point(ring + 1, side), c);
        }
    }
    // The tail's root closed.
    for (int side = 0; side < kSides; ++side) {
        // side + 1 comes before side so that this cap faces backwards, away from the body.
        m.Triangle(glm::vec3(0.0f, 0.0f, ZOf(0.0f)), point(0, side + 1), point(0, side), skin.fins);
    }
}

void AddFins(MeshBuilder& m, const FishBuild& build, const FishSkin& skin) {
    const float tail = 0.2f * build.tail;
    const float tz = ZOf(0.0f);
    // The tail: two lobes spread up and down from the root.
    m.TwoSided({0.0f, 0.0f, tz + 0.03f}, {0.0f, 0.5f * tail + 0.2f, tz - tail},
               {0.0f, 0.02f, tz - tail * 0.6f}, skin.fins);
    m.TwoSided({0.0f, 0.0f, tz + 0.03f}, {0.0f, -0.02f, tz - tail * 0.6f},
               {0.0f, -0.5f * tail - 0.2f, tz - tail}, skin.fins);
    // The back fin: spiny in front, soft behind.
    const float top = Section(build, build.hump).y;
    // With default sizes top is 0.32 and d is 0.16, so the fin's tip at 0.48 stays inside the box.
    const float d = 0.16f * build.dorsal;
    m.TwoSided({0.0f, top * 0.9f, ZOf(0.7f)}, {0.0f, top + d, ZOf(0.55f)},
               {0.0f, top * 0.95f, ZOf(0.35f)}, skin.fins);
    m.TwoSided({0.0f, top * 0.85f, ZOf(0.38f)}, {0.0f, top + d * 0.8f, ZOf(0.3f)},
               {0.0f, Section(build, 0.12f).y, ZOf(0.12f)}, skin.fins);
    // Under the belly, and one fin on each side behind the gills.
    const float bottom = -Section(build, 0.3f).y;
    m.TwoSided({0.0f, bottom * 0.9f, ZOf(0.35f)}, {0.0f, bottom - d * 0.6f, ZOf(0.25f)},
               {0.0f, bottom * 0.8f, ZOf(0.15f)}, skin.fins);
    // Mirroring by s reverses the winding, which does no harm here because TwoSided adds both
    // faces.
    for (float s : {-1.0f, 1.0f}) {
        const glm::vec2 r = Section(build, 0.72f);
        m.TwoSided({s * r.x * 0.9f, -r.y * 0.2f, ZOf(0.74f)},
                   {s * (r.x + 0.12f), -r.y * 0.6f, ZOf(0.6f)},
                   {s * r.x * 0.9f, -r.y * 0.5f, ZOf(0.64f)}, skin.fins);
    }
}

void AddEyes(MeshBuilder& m, const FishBuild& build, const FishSkin& skin) {
    const float t = 0.9f;
    const glm::vec2 r = Section(build, t);
    const float e = 0.035f;
    for (float s : {-1.0f, 1.0f}) {
        const glm::vec3 c(s * r.x * 0.98f, r.y * 0.3f, ZOf(t));
        m.Box(c, glm::vec3(0.02f, e * 2.0f, e * 2.0f), skin.eye);
        // The pupil is pushed outwards to show: the eye ends 0.01 from its centre, the pupil 0.012
        // + 0.005 = 0.017.
        m.Box(c + glm::vec3(s * 0.012f, 0.0f, 0.005f), glm::vec3(0.01f, e, e),
              glm::vec4(0.05f, 0.05f, 0.05f, 1.0f));
    }
}

}  // namespace

Mesh MakeFish(const FishBuild& build, const FishSkin& skin) {
    Mesh mesh;
    MeshBuilder m(mesh);
    AddBody(m, build, skin);
    AddFins(m, build, skin);
    AddEyes(m, build, skin);
    return mesh;
}

}  // namespace art
