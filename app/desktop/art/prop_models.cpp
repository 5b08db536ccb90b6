/*
 * Each builder here lays out one model as a set of tubes, rods, boxes and triangles with fixed
 * coordinates, and takes its colours by key from a JSON object. MakeProp chooses the builder by an
 * exact name and hands it a MeshBuilder that writes into the mesh it returns. The shapes are
 * constant, so two props of one kind differ only in colour. No state outlives a call.
 */
#include "app/desktop/art/prop_models.h"

#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "app/desktop/art/art_colour.h"
#include "app/desktop/art/mesh_builder.h"

namespace art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr glm::vec4 kDark{0.08f, 0.08f, 0.08f, 1.0f};

// Short form of ColourOf for the builders below. The fallback is white unless the caller names
// one, so a part whose colour may be left out should pass something better suited.
glm::vec4 C(const nlohmann::json& colours, const char* key, glm::vec4 fallback = glm::vec4(1.0f)) {
    return ColourOf(colours, key, fallback);
}

// A crankbait along +z: a plump body, a lip in front, two hooks underneath.
void Lure(MeshBuilder& m, const nlohmann::json& c) {
    const glm::vec4 body = C(c, "body"), belly = C(c, "belly"), hook = C(c, "hook");
    const float lengths[] = {-0.45f, -0.3f, -0.1f, 0.1f, 0.28f, 0.4f};
    const float radii[] = {0.05f, 0.28f, 0.4f, 0.42f, 0.34f, 0.12f};
    // Six stations give five tubes. Tube i ends with the radii that tube i + 1 starts with, so the
    // body has no steps; both tables must keep the same length. Odd tubes take the plain body
    // colour and even ones lean 30% towards the belly, which makes bands.
    for (int i = 0; i + 1 < 6; ++i) {
        m.Tube({0, 0.05f, lengths[i]}, {0, 0.05f, lengths[i + 1]},
               glm::vec2(radii[i] * 0.8f, radii[i]), glm::vec2(radii[i + 1] * 0.8f, radii[i + 1]),
               8, i % 2 ? body : glm::mix(body, belly, 0.3f));
    }
    m.Box({0, -0.2f, 0.0f}, {0.3f, 0.2f, 0.5f}, belly);
    m.TwoSided({-0.18f, -0.05f, 0.38f}, {0.18f, -0.05f, 0.38f}, {0.0f, -0.35f, 0.5f},
               C(c, "lip", {0.9f, 0.9f, 0.85f, 0.9f}));
    // Each hook is an upright shank with a small foot at its lower end, moved 0.04 along z so that
    // the two make an L.
    for (float z : {-0.2f, 0.15f}) {
        m.Box({0, -0.35f, z}, {0.03f, 0.2f, 0.03f}, hook);
        m.Box({0, -0.45f, z + 0.04f}, {0.03f, 0.03f, 0.1f}, hook);
    }
    for (float s : {-1.0f, 1.0f})
        m.Box({s * 0.3f, 0.15f, 0.26f}, {0.04f, 0.1f, 0.1f}, C(c, "eye", kDark));
}

void Bobber(MeshBuilder& m, const nlohmann::json& c) {
    const glm::vec4 top = C(c, "top"), bottom = C(c, "bottom");
    const int rings = 8;
    // Slices a squashed ball from its top to its bottom. The angle runs from 0 to pi, so y goes
    // from 0.25 down to -0.35, exactly where the two stems begin. Slice 4 starts at pi / 2, the
    // widest place with radius 0.4, and there the colour changes from top to bottom.
    for (int i = 0; i < rings; ++i) {
        const float a0 = kPi * static_cast<float>(i) / rings,
                    a1 = kPi * static_cast<float>(i + 1) / rings;
        const float y0 = 0.3f * std::cos(a0) - 0.05f, y1 = 0.3f * std::cos(a1) - 0.05f;
        const float r0 = 0.4f * std::sin(a0), r1 = 0.4f * std::sin(a1);
        // The sine is zero, or a rounding error away from it, at both poles; the floor of 0.001
        // keeps each end a tiny disc with a positive radius.
        m.Rod({0, y0, 0}, {0, y1, 0}, std::max(r0, 0.001f), std::max(r1, 0.001f), 10,
              i < rings / 2 ? top : bottom);
    }
    m.Rod({0, 0.25f, 0}, {0, 0.5f, 0}, 0.04f, 0.03f, 6, C(c, "stem", kDark));
    m.Rod({0, -0.35f, 0}, {0, -0.5f, 0}, 0.03f, 0.01f, 6, C(c, "stem", kDark));
}

// A rod along +z from its butt to its tip, with the reel under the handle.
void Rod(MeshBuilder& m, const nlohmann::json& c) {
    m.Rod({0, 0, -0.5f}, {0, 0, -0.25f}, 0.05f, 0.04f, 8, C(c, "handle"));
    // The blank starts at z -0.25, where the handle ends, and thins from 0.025 to 0.006 at the
    // tip. Moving the joint means changing both rods.
    m.Rod({0, 0, -0.25f}, {0, 0, 0.5f}, 0.025f, 0.006f, 6, C(c, "blank"));
    m.Box({0, -0.08f, -0.3f}, {0.12f, 0.1f, 0.08f}, C(c, "reel"));
    m.Rod({0.06f, -0.08f, -0.3f}, {0.14f, -0.08f, -0.3f}, 0.01f, 0.01f, 4, C(c, "reel"));
    for (float z : {-0.1f, 0.1f, 0.28f, 0.42f})
        m.Box({0, -0.03f, z}, {0.02f, 0.04f, 0.02f}, C(c, "guide"));
}

// An arrow pointing down at the water, and a flat ring around its point.
void Arrow(MeshBuilder& m, const nlohmann::json& c) {
    const glm::vec4 colour = C(c, "arrow");
    m.Rod({0, 0.5f, 0}, {0, 0.05f, 0}, 0.12f, 0.12f, 8, colour);
    // The head starts at y 0.08, a little above the shaft's end at 0.05, so the two overlap and
    // show no gap. It narrows to a point at -0.35, above the ring at -0.48.
    m.Rod({0, 0.08f, 0}, {0, -0.35f, 0}, 0.3f, 0.001f, 10, colour);
    const int steps = 16;
    // Without a colour of its own the ring takes the arrow's.
    const glm::vec4 ring = C(c, "ring", colour);
    for (int i = 0; i < steps; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / steps,
                    a1 = 2 * kPi * static_cast<float>(i + 1) / steps;
        auto at = [](float a, float r) {
            return glm::vec3(std::cos(a) * r, -0.48f, std::sin(a) * r);
        };
        m.Quad(at(a0, 0.35f), at(a0, 0.5f), at(a1, 0.5f), at(a1, 0.35f), ring);
    }
}

// Rings of alternating colours facing -z, with a dot in the middle.
void Target(MeshBuilder& m, const nlohmann::json& c) {
    const std::array<glm::vec4, 2> colours = {C(c, "outer"), C(c, "inner")};
    const int rings = 5, steps = 24;
    for (int r = 0; r < rings; ++r) {
        // Ring r covers the band from outer to inner, a tenth of a unit wide: ring 0 runs from 0.5
        // to 0.4, and ring 4 from 0.1 to 0, which makes the dot. Since r % 2 picks the colour,
        // rings 0, 2 and 4, and so the dot, have the "outer" one.
        const float outer = 0.5f * static_cast<float>(rings - r) / rings;
        const float inner = 0.5f * static_cast<float>(rings - r - 1) / rings;
        // Each ring lies 0.01 nearer the viewer than the one around it, so the face is slightly
        // stepped, from z 0 to -0.04.
        const float z = -0.01f * static_cast<float>(r);
        for (int i = 0; i < steps; ++i) {
            const float a0 = 2 * kPi * static_cast<float>(i) / steps,
                        a1 = 2 * kPi * static_cast<float>(i + 1) / steps;
            auto at = [&](float a, float rad) {
                return glm::vec3(std::cos(a) * rad, std::sin(a) * rad, z);
            };
            // Two triangles make one slice of the band. In the innermost ring both inner points
            // fall on the centre, so the second triangle has no area and the first fills the
            // slice.
            m.TwoSided(at(a0, outer), at(a1, outer), at(a1, inner),
                       colours[static_cast<std::size_t>(r % 2)]);
            m.TwoSided(at(a0, outer), at(a1, inner), at(a0, inner),
                       colours[static_cast<std::size_t>(r % 2)]);
        }
    }
    // The board is centred at positive z, behind the rings, which face -z.
    m.Box({0, 0, 0.05f}, {1.0f, 1.0f, 0.08f}, C(c, "back", {0.3f, 0.2f, 0.1f, 1.0f}));
}

void Mosquito(MeshBuilder& m, const nlohmann::json& c) {
    // The legs fall back to the body's colour, so body has to be declared before leg.
    const glm::vec4 body = C(c, "body"), wing = C(c, "wing"), leg = C(c, "leg", body);
    m.Tube({0, 0, -0.45f}, {0, 0, -0.05f}, {0.02f, 0.02f}, {0.09f, 0.1f}, 6, body);
    m.Tube({0, 0, -0.05f}, {0, 0, 0.15f}, {0.09f, 0.1f}, {0.08f, 0.08f}, 6, body);
    m.Tube({0, 0, 0.15f}, {0, 0, 0.28f}, {0.07f, 0.07f}, {0.02f, 0.02f}, 6, body);
    m.Rod({0, 0, 0.28f}, {0, -0.05f, 0.5f}, 0.012f, 0.004f, 4, leg);  // the biting nose
    // The sign s mirrors one side onto the other: a wing of two triangles sharing an edge, and
    // three legs.
    for (float s : {-1.0f, 1.0f}) {
        m.TwoSided({0, 0.08f, 0.1f}, {s * 0.5f, 0.2f, -0.05f}, {s * 0.45f, 0.15f, -0.25f}, wing);
        m.TwoSided({0, 0.08f, 0.1f}, {s * 0.45f, 0.15f, -0.25f}, {0, 0.08f, -0.05f}, wing);
        for (float z : {-0.05f, 0.05f, 0.15f}) {
            // The two rods of a leg meet at the knee, with the same point and the same radius of
            // 0.008; change them together or the leg comes apart.
            m.Rod({s * 0.05f, -0.05f, z}, {s * 0.3f, -0.25f, z + 0.05f}, 0.01f, 0.008f, 3, leg);
            m.Rod({s * 0.3f, -0.25f, z + 0.05f}, {s * 0.4f, -0.5f, z}, 0.008f, 0.004f, 3, leg);
        }
    }
}

void Dock(MeshBuilder& m, const nlohmann::json& c) {
    const glm::vec4 plank = C(c, "plank"), post = C(c, "post");
    for (int i = 0; i < 10; ++i) {
        // Ten planks are centred from z -0.45 to 0.45. Their pitch of 0.1 is a little more than
        // their depth of 0.085, and every other one is tinted a quarter of the way to the post
        // colour so that the boards can be told apart.
        const float z = -0.45f + 0.1f * static_cast<float>(i);
        m.Box({0, 0.4f, z}, {1.0f, 0.2f, 0.085f}, i % 2 ? plank : glm::mix(plank, post, 0.25f));
    }
    for (float x : {-0.45f, 0.45f}) {
        for (float z : {-0.45f, 0.0f, 0.45f}) m.Box({x, -0.1f, z}, {0.1f, 1.0f, 0.06f}, post);
    }
}

}  // namespace

// This list repeats the names tested in MakeProp, and the two must change together. The match is
// exact, including case.
bool IsPropKind(const std::string& kind) {
    for (const char* k : {"lure", "bobber", "rod", "arrow", "target", "mosquito", "dock"}) {
        if (kind == k) return true;
    }
    return false;
}

// An unknown kind gives nullopt rather than an empty mesh, so a caller can tell it from a model.
std::optional<Mesh> MakeProp(const std::string& kind, const nlohmann::json& colours) {
    Mesh mesh;
    MeshBuilder m(mesh);
    if (kind == "lure") {
        Lure(m, colours);
    } else if (kind == "bobber") {
        Bobber(m, colours);
    } else if (kind == "rod") {
        Rod(m, colours);
    } else if (kind == "arrow") {
        Arrow(m, colours);
    } else if (kind == "target") {
        Target(m, colours);
    } else if (kind == "mosquito") {
        Mosquito(m, colours);
    } else if (kind == "dock") {
        Dock(m, colours);
    } else {
        return std::nullopt;
    }
    return mesh;
}

}  // namespace art
