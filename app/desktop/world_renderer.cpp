/*
 * Draws the world with OpenGL, using one surface shader for sky, shapes, lines and particles. Draw
 * gathers the lights, then DrawCamera paints the backdrop, the opaque shapes, the see-through ones
 * from far to near within each sorting order, and last the lines and particles. The passes depend
 * on GL state and shader values left by the step before, so their order matters. The member lists
 * are refilled in use to spare allocations, and Init must have succeeded first.
 */
#include "app/desktop/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "app/desktop/art_store.h"
#include "app/desktop/world_shaders.h"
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

// Particles drawn for one system at most; the rest add nothing to what the player sees.
constexpr int kMaxParticles = 200;
// A particle's size and spread as a share of its distance, so that near and far splashes read
// alike on screen.
constexpr float kParticleSize = 0.012f;
// Both shares grow with distance: at 10 units a particle is 0.12 wide and its spiral is scaled by
// 0.2.
constexpr float kParticleSpread = 0.02f;
// The golden angle in radians, about 137.5 degrees; successive particles turned by it do not line
// up in spokes.
constexpr float kGoldenAngle = 2.39996f;
// One pixel's size in world units per unit of distance, near enough for the game's field of view,
// and the widest a line is drawn, in pixels.
constexpr float kLinePixel = 0.75f;
constexpr float kMaxLinePixels = 3.0f;
// Pieces per stretch between two points; the vertex count of lines grows in step with it.
constexpr int kLinePieces = 16;

using Surface = WorldRenderer::Surface;

// Sprites count whatever their alpha, so their pictures are drawn with blending. For other shapes
// only the material's alpha decides, not their texture.
bool SeeThrough(const engine::Renderer& r) {
    return r.material().color.a < 0.999f || r.shape() == engine::RenderShape::Sprite;
}

// These numbers are what the shader receives as fogMode, so they must change together with it. 0
// means no fog.
int FogModeOf(const engine::RenderSettings& settings) {
    if (!settings.fog) return 0;
    switch (settings.fogMode) {
        case engine::FogMode::Linear:
            return 1;
        case engine::FogMode::Exponential:
            return 2;
        case engine::FogMode::ExponentialSquared:
            return 3;
    }
    return 0;
}

// The normal is only a filler: what is built from these vertices is drawn with lighting off.
art::Vertex Flat(glm::vec3 p, glm::vec4 colour, glm::vec2 uv) {
    return {p, {0.0f, 1.0f, 0.0f}, uv, colour};
}

// Corners a, b, c, d in turn; a and d take the first colour, b and c the second; uv across it
// (0, 0) at a to (1, 1) at c.
void PushQuad(std::vector<art::Vertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d,
              glm::vec4 ca, glm::vec4 cb) {
    out.push_back(Flat(a, ca, {0.0f, 0.0f}));
    out.push_back(Flat(b, cb, {1.0f, 0.0f}));
    out.push_back(Flat(c, cb, {1.0f, 1.0f}));
    out.push_back(Flat(a, ca, {0.0f, 0.0f}));
    out.push_back(Flat(c, cb, {1.0f, 1.0f}));
    out.push_back(Flat(d, ca, {0.0f, 1.0f}));
}

// What a particle looks like: a soft round drop.
constexpr const char* kParticleSprite = "Fx/Drop";

}  // namespace

struct WorldRenderer::View {
    glm::mat4 view;
    glm::mat4 projection;
    glm::vec3 eye;
};

// Must run with a current GL context. On failure it fills `error` and returns before the white
// texture and the sky quad are made.
bool WorldRenderer::Init(std::string& error) {
    if (!surface_.Build(kSurfaceVertexShader, kSurfaceFragmentShader)) {
        error = "surface shader: " + surface_.error();
        return false;
    }
    // Bound wherever a surface has no picture, so the same shader serves plain colours.
    white_ = WhiteTexture();
    // The whole view, in clip space, with the picture's top at the top of the screen.
    art::Mesh quad;
    // Turns clip positions into texture coordinates: (-1, 1), the top left, becomes (0, 0) and (1,
    // -1) becomes (1, 1).
    auto corner = [](float x, float y) {
        return art::Vertex{
            {x, y, 0.0f}, {0, 0, 1}, {(x + 1.0f) * 0.5f, (1.0f - y) * 0.5f}, {1, 1, 1, 1}};
    };
    for (auto [x, y] : {std::pair{-1.0f, -1.0f},
                        {1.0f, -1.0f},
                        {1.0f, 1.0f},
                        {-1.0f, -1.0f},
                        {1.0f, 1.0f},
                        {-1.0f, 1.0f}}) {
        quad.vertices.push_back(corner(x, y));
    }
    skyQuad_ = GpuMesh(quad);
    return true;
}

void WorldRenderer::Draw(const engine::World& world, glm::ivec2 pixels, ArtStore& art) {
    std::vector<const engine::Light*>& lights = lights_;
    lights.clear();
    for (const auto& l : world.FindObjectsOfType<engine::Light>()) {
        // Lights past kMaxLights are left out in the order the world lists them, not by distance
        // or strength. SetScene relies on this limit when it fills the shader's arrays.
        if (l && l->isActiveAndEnabled() && lights.size() < static_cast<std::size_t>(kMaxLights)) {
            lights.push_back(l.get());
        }
    }
    for (const auto& camera : engine::Camera::allCameras(world)) {
        if (camera) DrawCamera(world, *camera, pixels, lights, art);
    }
}

// Sets what holds for the whole camera pass; drawSurface adds what differs from shape to shape.
void WorldRenderer::SetScene(const View& view, const engine::World& world,
                             const std::vector<const engine::Light*>& lights) {
    const engine::RenderSettings& settings = world.renderSettings();
    surface_.Use();
    surface_.Set("view", view.view);
    surface_.Set("projection", view.projection);
    surface_.Set("mainTexture", 0);
    surface_.Set("ambient", glm::vec3(settings.ambientLight));
    // Entries past this count are not rewritten and may hold values from an earlier frame, so the
    // count must be right.
    surface_.Set("lightCount", static_cast<int>(lights.size()));
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const engine::Light& l = *lights[i];
        const std::string at = "[" + std::to_string(i) + "]";
        // The fourth component tells the two kinds apart: 0 marks a direction towards the light, 1
        // a position in the world.
        const glm::vec4 place = l.type() == engine::LightType::Directional
                                    ? glm::vec4(-l.transform().forward(), 0.0f)
                                    : glm::vec4(l.transform().position(), 1.0f);
        surface_.Set(("lightPlace" + at).c_str(), place);
        surface_.Set(("lightColour" + at).c_str(), glm::vec3(l.color()) * l.intensity());
        surface_.Set(("lightRange" + at).c_str(), l.range());
    }
    surface_.Set("fogMode", FogModeOf(settings));
    surface_.Set("fogStart", settings.fogStartDistance);
    surface_.Set("fogEnd", settings.fogEndDistance);
    surface_.Set("fogDensity", settings.fogDensity);
    surface_.Set("fogColour", glm::vec3(settings.fogColor));
}

// Clears and paints the backdrop as the camera's flags ask. It overwrites view, projection and
// fogMode in the shared shader, so SetScene has to follow it.
void WorldRenderer::DrawSky(const engine::World& world, const engine::Camera& camera,
                            ArtStore& art) {
    const engine::RenderSettings& settings = world.renderSettings();
    glm::vec4 colour(1.0f);
    GLuint texture = white_.id();
    switch (camera.clearFlags()) {
        case engine::CameraClearFlags::Skybox:
            // With no skybox named, or no texture found for it, the plain sky colour is painted
            // over the white texture instead.
            if (const GpuTextureArt* sky =
                    settings.skybox.empty() ? nullptr : art.Texture(settings.skybox)) {
                texture = sky->texture.id();
            } else {
                colour = glm::vec4(glm::vec3(settings.skyColor), 1.0f);
            }
            break;
        case engine::CameraClearFlags::SolidColor: {
            const glm::vec3 c = glm::clamp(glm::vec3(camera.backgroundColor()), 0.0f, 1.0f);
            glClearColor(c.r, c.g, c.b, 1.0f);
            // glClear leaves the depth buffer alone while depth writes are off, so they are
            // switched on first.
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            return;
        }
        default:
            return;
    }
    glDepthMask(GL_TRUE);
    // The colour buffer needs no clearing, because the quad covers the whole view.
    glClear(GL_DEPTH_BUFFER_BIT);
    // The quad is painted whatever its depth and leaves none behind, so the scene drawn next is
    // not hidden by it.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    surface_.Use();
    // The corners are already in clip space, so identity matrices pass them through unchanged.
    const glm::mat4 identity(1.0f);
    surface_.Set("model", identity);
    surface_.Set("view", identity);
    surface_.Set("projection", identity);
    surface_.Set("normalMatrix", glm::mat3(1.0f));
    surface_.Set("uvOffset", glm::vec2(0.0f));
    surface_.Set("uvTiling", 1.0f);
    surface_.Set("materialColour", colour);
    surface_.Set("lit", 0);
    surface_.Set("fogMode", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    skyQuad_.Draw();
}

void WorldRenderer::DrawCamera(const engine::World& world, const engine::Camera& camera,
                               glm::ivec2 pixels, const std::vector<const engine::Light*>& lights,
                               ArtStore& art) {
    glViewport(0, 0, pixels.x, pixels.y);
    DrawSky(world, camera, art);
    // Keeps the picture so far but forgets its depth, so this camera draws over earlier ones. It
    // needs depth writes on, which the end of this method restores.
    if (camera.clearFlags() == engine::CameraClearFlags::Depth) glClear(GL_DEPTH_BUFFER_BIT);
    const View view{camera.worldToCameraMatrix(), camera.projectionMatrix(),
                    camera.transform().position()};
    SetScene(view, world, lights);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Flat shapes such as quads and planes can be seen from both sides.
    glDisable(GL_CULL_FACE);

    std::vector<Surface>& opaque = opaque_;
    std::vector<Surface>& seeThrough = seeThrough_;
    opaque.clear();
    seeThrough.clear();
    for (const auto& r : world.FindObjectsOfType<engine::Renderer>()) {
        if (!r || !r->isVisible()) continue;
        // Measured to the object's origin, so a large surface sorts by that one point.
        const float distance = glm::length(r->transform().position() - view.eye);
        (SeeThrough(*r) ? seeThrough : opaque).push_back({r.get(), distance});
    }
    // Blending needs the farther surface first, but the sorting order outranks distance: order 0
    // at 3 units goes before order 1 at 30. The opaque list is not sorted, since the depth test
    // settles what covers what.
    std::stable_sort(seeThrough.begin(), seeThrough.end(), [](const Surface& a, const Surface& b) {
        if (a.renderer->sortingOrder() != b.renderer->sortingOrder()) {
            return a.renderer->sortingOrder() < b.renderer->sortingOrder();
        }
        return a.distance > b.distance;
    });

    // Picks colour, texture and mesh for one renderer and draws it with the blend and depth state
    // of the current pass.
    auto drawSurface = [&](const engine::Renderer& r) {
        const engine::Material& material = r.material();
        glm::vec4 colour = material.color;
        // On a model, the material may name the skin it wears rather than a texture.
        const bool skin = r.shape() == engine::RenderShape::Mesh && !material.texture.empty() &&
                          art.catalog().IsSkin(material.texture);
        GLuint texture = white_.id();
        float tiling = 1.0f;
        if (r.shape() == engine::RenderShape::Sprite && !r.sprite().empty()) {
            const auto sprite = world.resources().LoadSprite(r.sprite());
            // A sprite with its own colour is drawn as that colour, and its picture is not looked
            // up. The white texture stays when neither is found.
            if (sprite && sprite->color) {
                colour *= *sprite->color;
            } else if (const GpuTexture* picture = art.Sprite(r.sprite())) {
                texture = picture->id();
            }
        } else if (!material.texture.empty() && !skin) {
            if (const GpuTextureArt* t = art.Texture(material.texture)) {
                texture = t->texture.id();
                tiling = t->tiling;
            }
        }
        const glm::mat4 model = r.transform().localToWorldMatrix();
        surface_.Set("model", model);
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
        surface_.Set("normalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
        surface_.Set("uvOffset", material.mainTextureOffset());
        surface_.Set("uvTiling", tiling);
        surface_.Set("materialColour", colour);
        // Without lights, shapes show their plain colours rather than just the ambient share;
        // sprites are never lit.
        surface_.Set("lit", lights.empty() || r.shape() == engine::RenderShape::Sprite ? 0 : 1);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        art.Mesh(r.shape(), r.meshName(), skin ? std::string_view(material.texture) : "").Draw();
    };

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Surface& s : opaque) drawSurface(*s.renderer);

    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still hidden by opaque ones, but do not block what is drawn after
    // them.
    glDepthMask(GL_FALSE);
    for (const Surface& s : seeThrough) drawSurface(*s.renderer);

    // Lines and particles: flat colours in world space, in the fog like everything else.
    // Lines then drops, in one upload: each is drawn with its own texture.
    std::vector<art::Vertex>& flat = flat_;
    flat.clear();
    const glm::mat4 camToWorld = camera.cameraToWorldMatrix();
    // The camera's own axes in world space, used below to turn particles towards the viewer.
    // Normalising takes out any scale.
    const glm::vec3 right = glm::normalize(glm::vec3(camToWorld[0]));
    const glm::vec3 up = glm::normalize(glm::vec3(camToWorld[1]));
    for (const auto& l : world.FindObjectsOfType<engine::LineRenderer>()) {
        if (!l || !l->isVisible()) continue;
        const std::vector<glm::vec3> points = l->worldPositions();
        // A single point has no stretch, and would make `last` zero.
        if (points.size() < 2) continue;
        // Each stretch is cut in pieces, each as wide as its own distance asks: a line that runs
        // from beside the camera out to the lake is a thread all the way.
        const float last = static_cast<float>(points.size() - 1);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            for (int piece = 0; piece < kLinePieces; ++piece) {
                const float f0 = static_cast<float>(piece) / kLinePieces;
                const float f1 = static_cast<float>(piece + 1) / kLinePieces;
                const glm::vec3 a = glm::mix(points[i], points[i + 1], f0);
                const glm::vec3 b = glm::mix(points[i], points[i + 1], f1);
                // At right angles to both the piece and the line of sight, so the ribbon turns its
                // flat side to the eye.
                glm::vec3 side = glm::cross(b - a, (a + b) * 0.5f - view.eye);
                // Happens for a piece of no length or one seen end-on; normalising it would divide
                // by nearly zero.
                if (glm::length(side) < 1e-9f) continue;
                side = glm::normalize(side);
                // Counts points plus the share of the current stretch: with three points, piece 8
                // of the second stretch starts at (1 + 0.5) / 2 = 0.75.
                const float t0 = (static_cast<float>(i) + f0) / last;
                const float t1 = (static_cast<float>(i) + f1) / last;
                // Between about one and a few pixels wide wherever it runs: neither lost far off
                // nor a rope by the camera.
                auto half = [&](glm::vec3 p, float t) {
                    const float width = glm::mix(l->startWidth(), l->endWidth(), t);
                    // At 20 units with 600 rows a pixel is 0.025 units, so the half width is held
                    // between 0.015 and 0.0375, which is 1.2 to 3 pixels across.
                    const float pixel = glm::length(p - view.eye) * kLinePixel /
                                        std::max(static_cast<float>(pixels.y), 1.0f);
                    return std::clamp(width * 0.5f, pixel * 0.6f, pixel * kMaxLinePixels * 0.5f);
                };
                const glm::vec3 sa = side * half(a, t0), sb = side * half(b, t1);
                const glm::vec4 ca = glm::mix(l->startColor(), l->endColor(), t0);
                const glm::vec4 cb = glm::mix(l->startColor(), l->endColor(), t1);
                // The first and last corners lie at a and the middle two at b, as PushQuad needs
                // to give each end its colour.
                PushQuad(flat, a - sa, b - sb, b + sb, a + sa, ca, cb);
            }
        }
    }
    // Marks where the lines end and the particles begin in the shared list; nothing may be added
    // to the lines after this.
    const std::size_t lineCorners = flat.size();
    std::vector<art::Vertex>& drops = flat;
    for (const auto& p : world.FindObjectsOfType<engine::ParticleSystem>()) {
        if (!p || !p->isActiveAndEnabled() || !p->IsAlive(false)) continue;
        const glm::vec3 centre = p->transform().position();
        // The floor keeps size and spread from vanishing when the eye is at the centre.
        const float distance = std::max(glm::length(centre - view.eye), 0.5f);
        const std::vector<engine::ParticleSystem::Particle> particles = p->GetParticles();
        const int count = std::min(static_cast<int>(particles.size()), kMaxParticles);
        for (int i = 0; i < count; ++i) {
            const auto& particle = particles[static_cast<std::size_t>(i)];
            // Share of life used up, 0 to 1. A particle without a positive lifetime counts as new
            // and stays at full alpha.
            const float life = particle.lifetime > 0.0f
                                   ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f)
                                   : 0.0f;
            // A sunflower spiral that opens as the particles age, rising and falling back.
            const float angle = kGoldenAngle * static_cast<float>(i);
            // Widens from 0.4 to 1.4 times the base spread over a particle's life.
            const float radius = distance * kParticleSpread *
                                 std::sqrt(static_cast<float>(i) + 1.0f) * (0.4f + life);
            // The spiral is flattened to 0.6 in height. The rise 4 * life * (1 - life) is 0 at
            // both ends and 1 halfway, which at 10 units lifts a particle by 0.2.
            const glm::vec3 at = centre + right * (radius * std::cos(angle)) +
                                 up * (radius * std::sin(angle) * 0.6f +
                                       distance * kParticleSpread * 4.0f * life * (1.0f - life));
            glm::vec4 colour = p->startColor();
            colour.a *= 1.0f - life;
            const float h = distance * kParticleSize * 0.5f;
            PushQuad(drops, at - right * h - up * h, at + right * h - up * h,
                     at + right * h + up * h, at - right * h + up * h, colour, colour);
        }
    }
    if (!flat.empty()) {
        // These vertices are already in world space, so the model matrix is identity. View,
        // projection and fog still hold from SetScene, while the values set here replace those of
        // the last shape.
        surface_.Set("model", glm::mat4(1.0f));
        surface_.Set("normalMatrix", glm::mat3(1.0f));
        surface_.Set("uvOffset", glm::vec2(0.0f));
        surface_.Set("uvTiling", 1.0f);
        surface_.Set("materialColour", glm::vec4(1.0f));
        surface_.Set("lit", 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, white_.id());
        stream_.Upload(flat);
        stream_.Draw(0, lineCorners);
        const GpuTexture* drop = art.Sprite(kParticleSprite);
        // Without the picture, particles show as plain squares.
        glBindTexture(GL_TEXTURE_2D, drop ? drop->id() : white_.id());
        stream_.Draw(lineCorners, flat.size() - lineCorners);
    }
    // Left off, this would stop the next camera or frame from clearing its depth buffer.
    glDepthMask(GL_TRUE);
}

}  // namespace desktop
