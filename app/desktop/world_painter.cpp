/*
 * Projects the world to screen triangles on the CPU and hands them to SDL in one batch per camera.
 * PaintWorld gathers the active lights once; PaintCamera then clears, fills a View and lets
 * AddRenderer, AddLine and AddParticles append to one triangle list. Geometry goes from world to
 * camera space, is cut or rejected at the near plane and only then projected. The list is sorted
 * last, because later triangles simply cover earlier ones.
 */
#include "app/desktop/world_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <vector>

#include "app/desktop/sdl_colour.h"
#include "app/desktop/unit_shapes.h"
#include "engine/camera.h"
#include "engine/light.h"
#include "engine/line_renderer.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/world.h"

namespace desktop {

namespace {

// Dots drawn for one particle system at most; the rest add nothing to what the player sees.
constexpr int kMaxParticleDots = 200;
// Side of a dot in screen pixels; it does not shrink with distance.
constexpr float kParticleDotPixels = 3.0f;

// One corner in camera space (forward is -z) with its colour.
struct CameraVertex {
    glm::vec3 position;
    glm::vec4 colour;
};

// A triangle already in window pixels, with the keys it is sorted by. The order outranks the
// depth.
struct Triangle {
    std::array<SDL_Vertex, 3> vertices;
    float depth;  // distance in front of the camera, for painting far to near
    // The renderer's sorting order; lines and particles use 0.
    int order;
};

// What the Add functions share while one camera is painted. It refers to the world and the lights
// without owning them, so it must not outlive the paint call.
struct View {
    const engine::World& world;
    glm::mat4 viewMatrix;
    glm::mat4 projection;
    glm::vec2 pixels;
    // At least 0.01, as PaintCamera sets it, so the cutting plane at z = -nearPlane lies in front
    // of the eye.
    float nearPlane;
    std::vector<const engine::Light*> lights;
};

// Sutherland-Hodgman against the near plane: what lies behind it never reaches the projection.
std::vector<CameraVertex> ClipNear(const std::vector<CameraVertex>& polygon, float nearPlane) {
    std::vector<CameraVertex> out;
    const float limit = -nearPlane;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const CameraVertex& a = polygon[i];
        const CameraVertex& b = polygon[(i + 1) % polygon.size()];
        // Forward is -z, so in front means a smaller z: with a near plane of 0.1 a point at -0.5
        // is kept and one at 0.3 is not. A point on the plane is kept.
        const bool aIn = a.position.z <= limit;
        const bool bIn = b.position.z <= limit;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            // The ends lie on different sides here, so the divisor is not zero. With the limit at
            // -0.1, a at -0.5 and b at 0.3, t is 0.4 / 0.8 = 0.5. Cutting one corner off a
            // triangle this way leaves four corners, cutting two off leaves three.
            const float t = (limit - a.position.z) / (b.position.z - a.position.z);
            out.push_back(
                {a.position + (b.position - a.position) * t, a.colour + (b.colour - a.colour) * t});
        }
    }
    return out;
}

SDL_Vertex Project(const View& view, const CameraVertex& v) {
    const glm::vec4 clip = view.projection * glm::vec4(v.position, 1.0f);
    // Keeps the division finite when w is nearly zero.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc(clip.x / w, clip.y / w);
    SDL_Vertex out{};
    out.position.x = (ndc.x * 0.5f + 0.5f) * view.pixels.x;
    // Window rows count downwards, so y is turned over: an ndc y of 1 lands on row 0 and -1 on the
    // bottom edge.
    out.position.y = (0.5f - ndc.y * 0.5f) * view.pixels.y;
    out.color = ToSdlColour(v.colour);
    return out;
}

// Takes a convex polygon in camera space and appends what is left of it in front of the near
// plane. A polygon wholly behind the plane adds nothing.
void Emit(const View& view, const std::vector<CameraVertex>& polygon, int order,
          std::vector<Triangle>& out) {
    const std::vector<CameraVertex> clipped = ClipNear(polygon, view.nearPlane);
    if (clipped.size() < 3) return;
    float depth = 0.0f;
    // The mean distance over the clipped corners. The pieces of one polygon share it, so they sort
    // as one.
    for (const CameraVertex& v : clipped) depth -= v.position.z;
    depth /= static_cast<float>(clipped.size());
    const SDL_Vertex first = Project(view, clipped[0]);
    // A fan around corner 0: four corners give the triangles 0 1 2 and 0 2 3.
    for (std::size_t i = 1; i + 1 < clipped.size(); ++i) {
        out.push_back(
            {{first, Project(view, clipped[i]), Project(view, clipped[i + 1])}, depth, order});
    }
}

// Only the colour moves towards the fog. Alpha is passed on, so a see-through surface stays just
// as see-through in the distance.
glm::vec4 Fogged(const engine::RenderSettings& settings, glm::vec4 colour, float depth) {
    const float visible = settings.FogVisibility(depth);
    const glm::vec3 rgb = glm::mix(glm::vec3(settings.fogColor), glm::vec3(colour), visible);
    return {rgb, colour.a};
}

// Ambient plus every light; a scene without lights shows its colours as they are.
glm::vec3 Lighting(const View& view, glm::vec3 worldPoint, glm::vec3 worldNormal) {
    if (view.lights.empty()) return glm::vec3(1.0f);
    glm::vec3 light(view.world.renderSettings().ambientLight);
    for (const engine::Light* l : view.lights) {
        glm::vec3 toLight;
        float strength = l->intensity();
        if (l->type() == engine::LightType::Directional) {
            // Points from the surface back to the light and is the same everywhere; range and
            // falloff play no part for this type.
            toLight = -l->transform().forward();
        } else {
            const glm::vec3 offset = l->transform().position() - worldPoint;
            const float distance = glm::length(offset);
            // At or beyond its range a light adds nothing. A distance of zero is skipped too,
            // because it has no direction to divide out.
            if (distance >= l->range() || distance <= 0.0f) continue;
            toLight = offset / distance;
            // Linear falloff: with a range of 10, a point 2.5 away gets 0.75 of the intensity.
            strength *= 1.0f - distance / l->range();
        }
        // Without the floor at zero, a light behind the face would take light away.
        light += glm::vec3(l->color()) * strength * std::max(0.0f, glm::dot(worldNormal, toLight));
    }
    return glm::min(light, glm::vec3(1.0f));
}

void AddRenderer(const View& view, const engine::Renderer& renderer, std::vector<Triangle>& out) {
    const UnitShape& shape = ShapeFor(renderer.shape());
    const glm::mat4 model = renderer.transform().localToWorldMatrix();
    // The inverse transpose keeps normals at right angles to their faces when the object is scaled
    // unevenly.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const glm::mat4 toCamera = view.viewMatrix * model;
    glm::vec4 base = renderer.material().color;
    // A sprite's own colour stands in for its art, as on the canvas.
    if (renderer.shape() == engine::RenderShape::Sprite && !renderer.sprite().empty()) {
        const auto sprite = view.world.resources().LoadSprite(renderer.sprite());
        if (sprite && sprite->color) base *= *sprite->color;
    }
    const engine::RenderSettings& settings = view.world.renderSettings();
    // One buffer refilled for each triangle; Emit only reads it.
    std::vector<CameraVertex> polygon(3);
    for (const ShapeTriangle& t : shape.triangles) {
        glm::vec3 cam[3];
        for (int i = 0; i < 3; ++i) cam[i] = glm::vec3(toCamera * glm::vec4(t.corners[i], 1.0f));
        const glm::vec3 faceNormal = glm::cross(cam[1] - cam[0], cam[2] - cam[0]);
        // The eye is the origin of camera space, so a corner's position is also the direction of
        // sight to it. The test goes by the order of the corners, not by the stored normal, and an
        // edge-on triangle is dropped as well.
        if (shape.closed && glm::dot(faceNormal, cam[0]) >= 0.0f) continue;
        const glm::vec3 worldNormal = glm::normalize(normalMatrix * t.normal);
        // Light is worked out once, at the triangle's centre, while fog is worked out at each
        // corner. A face is therefore lit flat but can fade across its width.
        const glm::vec3 worldCentre =
            glm::vec3(model * glm::vec4((t.corners[0] + t.corners[1] + t.corners[2]) / 3.0f, 1.0f));
        const glm::vec4 lit(glm::vec3(base) * Lighting(view, worldCentre, worldNormal), base.a);
        for (int i = 0; i < 3; ++i) polygon[i] = {cam[i], Fogged(settings, lit, -cam[i].z)};
        Emit(view, polygon, renderer.sortingOrder(), out);
    }
}

// Pixels per world unit at a camera-space point, for widths given in world units.
float PixelsPerUnit(const View& view, glm::vec3 cameraPoint) {
    const glm::vec4 clip = view.projection * glm::vec4(cameraPoint, 1.0f);
    const float w = std::max(std::abs(clip.w), 1e-4f);
    // The screen's height spans two units of ndc, hence the half. With projection[1][1] at 1, 600
    // rows and w = 10, one world unit covers 30 pixels.
    return view.projection[1][1] * view.pixels.y * 0.5f / w;
}

// Turns each segment into a strip of two triangles, widened on the screen rather than in the
// world, so that it faces the viewer from any angle.
void AddLine(const View& view, const engine::LineRenderer& line, std::vector<Triangle>& out) {
    const std::vector<glm::vec3> points = line.worldPositions();
    // A single point has no segment, and would also make the divisor below zero.
    if (points.size() < 2) return;
    const engine::RenderSettings& settings = view.world.renderSettings();
    const float last = static_cast<float>(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Colour and width run by point number, not by length: with five points, the second
        // segment covers 0.25 to 0.5 however long it is.
        const float t0 = static_cast<float>(i) / last;
        const float t1 = static_cast<float>(i + 1) / last;
        glm::vec3 a(view.viewMatrix * glm::vec4(points[i], 1.0f));
        glm::vec3 b(view.viewMatrix * glm::vec4(points[i + 1], 1.0f));
        glm::vec4 ca = glm::mix(line.startColor(), line.endColor(), t0);
        glm::vec4 cb = glm::mix(line.startColor(), line.endColor(), t1);
        float wa = glm::mix(line.startWidth(), line.endWidth(), t0);
        float wb = glm::mix(line.startWidth(), line.endWidth(), t1);
        // Cut the segment at the near plane before widening it on screen.
        const float limit = -view.nearPlane;
        if (a.z > limit && b.z > limit) continue;
        if (a.z > limit || b.z > limit) {
            // Just one end is behind the plane here, so a.z and b.z differ. Colour and width are
            // cut at the same share as the position, so the visible part looks as it would uncut.
            const float s = (limit - a.z) / (b.z - a.z);
            const glm::vec3 cut = a + (b - a) * s;
            const glm::vec4 cutColour = glm::mix(ca, cb, s);
            const float cutWidth = glm::mix(wa, wb, s);
            if (a.z > limit) {
                a = cut, ca = cutColour, wa = cutWidth;
            } else {
                b = cut, cb = cutColour, wb = cutWidth;
            }
        }
        SDL_Vertex pa = Project(view, {a, Fogged(settings, ca, -a.z)});
        SDL_Vertex pb = Project(view, {b, Fogged(settings, cb, -b.z)});
        glm::vec2 along(pb.position.x - pa.position.x, pb.position.y - pa.position.y);
        // A segment seen end-on has no direction on screen, and normalising it would divide by
        // nearly zero.
        if (glm::length(along) < 1e-3f) continue;
        const glm::vec2 side = glm::normalize(glm::vec2(-along.y, along.x)) * 0.5f;
        // `side` is half a unit long, so this is the full width in pixels. The floor of one pixel
        // keeps distant lines visible.
        const float ha = std::max(wa * PixelsPerUnit(view, a), 1.0f);
        const float hb = std::max(wb * PixelsPerUnit(view, b), 1.0f);
        auto shifted = [](SDL_Vertex v, glm::vec2 by) {
            v.position.x += by.x;
            v.position.y += by.y;
            return v;
        };
        const SDL_Vertex a0 = shifted(pa, side * ha), a1 = shifted(pa, -side * ha);
        const SDL_Vertex b0 = shifted(pb, side * hb), b1 = shifted(pb, -side * hb);
        const float depth = -(a.z + b.z) * 0.5f;
        out.push_back({{a0, b0, b1}, depth, 0});
        out.push_back({{a0, b1, a1}, depth, 0});
    }
}

void AddParticles(const View& view, const engine::ParticleSystem& system,
                  std::vector<Triangle>& out) {
    if (!system.IsAlive(false)) return;
    const glm::vec3 centre(view.viewMatrix * glm::vec4(system.transform().position(), 1.0f));
    // The whole system is judged by its centre: once that is behind the near plane, no dot is
    // drawn.
    if (centre.z > -view.nearPlane) return;
    // Only the position is used; the dots take their colours in the loop.
    const SDL_Vertex at = Project(view, {centre, system.startColor()});
    const std::vector<engine::ParticleSystem::Particle> particles = system.GetParticles();
    const int count = std::min(static_cast<int>(particles.size()), kMaxParticleDots);
    for (int i = 0; i < count; ++i) {
        // A sunflower spiral: the dots spread out evenly however many there are.
        const float angle = 2.39996f * static_cast<float>(i);
        // In pixels: 4 for the first dot and about 57 for the 200th, at any distance.
        const float radius = 4.0f * std::sqrt(static_cast<float>(i) + 1.0f);
        const float x = at.position.x + radius * std::cos(angle);
        const float y = at.position.y + radius * std::sin(angle);
        const auto& p = particles[static_cast<std::size_t>(i)];
        glm::vec4 colour = system.startColor();
        // Fades with age: a particle halfway through its life has half its alpha. Without a
        // positive lifetime the alpha is left alone and nothing is divided.
        if (p.lifetime > 0.0f) colour.a *= 1.0f - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        SDL_Vertex v{};
        v.color = ToSdlColour(colour);
        const float h = kParticleDotPixels * 0.5f;
        SDL_Vertex c[4] = {v, v, v, v};
        c[0].position = {x - h, y - h};
        c[1].position = {x + h, y - h};
        c[2].position = {x + h, y + h};
        c[3].position = {x - h, y + h};
        // The dots share their centre's depth, so the stable sort keeps them in the order added.
        const float depth = -centre.z;
        out.push_back({{c[0], c[1], c[2]}, depth, 0});
        out.push_back({{c[0], c[2], c[3]}, depth, 0});
    }
}

void Clear(SDL_Renderer* renderer, const engine::World& world, const engine::Camera& camera) {
    glm::vec4 colour;
    switch (camera.clearFlags()) {
        case engine::CameraClearFlags::Skybox:
            colour = world.renderSettings().skyColor;
            break;
        case engine::CameraClearFlags::SolidColor:
            colour = camera.backgroundColor();
            break;
        // Other flags leave what earlier cameras have painted, so this camera draws on top of it.
        default:
            return;
    }
    const SDL_Color c = ToSdlColour(glm::vec4(glm::vec3(colour), 1.0f));
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer);
}

void PaintCamera(SDL_Renderer* renderer, const engine::World& world, const engine::Camera& camera,
                 glm::ivec2 pixels, const std::vector<const engine::Light*>& lights) {
    Clear(renderer, world, camera);
    const View view{world,
                    camera.worldToCameraMatrix(),
                    camera.projectionMatrix(),
                    glm::vec2(pixels),
                    std::max(camera.nearClipPlane(), 0.01f),
                    lights};
    std::vector<Triangle> triangles;
    for (const auto& r : world.FindObjectsOfType<engine::Renderer>()) {
        if (r && r->isVisible()) AddRenderer(view, *r, triangles);
    }
    for (const auto& l : world.FindObjectsOfType<engine::LineRenderer>()) {
        if (l && l->isVisible()) AddLine(view, *l, triangles);
    }
    for (const auto& p : world.FindObjectsOfType<engine::ParticleSystem>()) {
        if (p && p->isActiveAndEnabled()) AddParticles(view, *p, triangles);
    }
    // An order 0 triangle at depth 5 is painted before an order 1 triangle at depth 50. Being
    // stable, the sort leaves equal keys as they were added: shapes, then lines, then particles.
    std::stable_sort(triangles.begin(), triangles.end(), [](const Triangle& a, const Triangle& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(triangles.size() * 3);
    for (const Triangle& t : triangles)
        vertices.insert(vertices.end(), t.vertices.begin(), t.vertices.end());
    if (!vertices.empty()) {
        // Without indices SDL takes the vertices three by three, so the list must stay a multiple
        // of three long.
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           nullptr, 0);
    }
}

}  // namespace

// The lights are the same for every camera, so they are looked up once. The bare pointers are used
// only during this call.
void PaintWorld(SDL_Renderer* renderer, const engine::World& world, glm::ivec2 pixels) {
    std::vector<const engine::Light*> lights;
    for (const auto& l : world.FindObjectsOfType<engine::Light>()) {
        if (l && l->isActiveAndEnabled()) lights.push_back(l.get());
    }
    for (const auto& camera : engine::Camera::allCameras(world)) {
        if (camera) PaintCamera(renderer, world, *camera, pixels, lights);
    }
}

}  // namespace desktop
