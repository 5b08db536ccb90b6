/*
 * Turns rectangles, polygons and pictures into triangles kept in memory and hands them to GL when
 * the pass ends. Every shape goes through Triangle, which fills vertices_ and splits it into runs_
 * by texture. Init must succeed once with a GL context current; after that each pass is Begin, the
 * shapes, End. Since drawing waits for End, a texture passed in has to exist until then.
 */
#include "app/desktop/draw_batch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {

namespace {

// Maps pixels to clip space and turns y over: on a 540 by 960 target, (0, 0) goes to (-1, 1),
// (270, 480) to the centre and (540, 960) to (1, -1).
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;
uniform vec2 pixels;
out vec2 vUv;
out vec4 vColour;
void main() {
    gl_Position = vec4(position.x / pixels.x * 2.0 - 1.0, 1.0 - position.y / pixels.y * 2.0, 0.0, 1.0);
    vUv = uv;
    vColour = colour;
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D picture;
out vec4 outColour;
void main() {
    outColour = texture(picture, vUv) * vColour;
}
)";

// Each corner gets 7 points, ends included, so a rounded rectangle has 28 outline points and 28
// triangles.
constexpr int kCornerSteps = 6;

art::Vertex At(glm::vec2 p, glm::vec2 uv, glm::vec4 colour) {
    return {{p.x, p.y, 0.0f}, {0.0f, 0.0f, 1.0f}, uv, colour};
}

}  // namespace

bool DrawBatch::Init(std::string& error) {
    if (!program_.Build(kVertex, kFragment)) {
        error = "canvas shader: " + program_.error();
        return false;
    }
    // White times a colour is that colour, so plain shapes can use the same shader as pictures.
    white_ = WhiteTexture();
    return true;
}

void DrawBatch::Begin(glm::ivec2 pixels) {
    vertices_.clear();
    runs_.clear();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1.0 gives
    // 0.5 + 0.5 = 1.0, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    // The shader divides by this size, so neither side may be zero.
    program_.Set("pixels", glm::vec2(std::max(pixels.x, 1), std::max(pixels.y, 1)));
    program_.Set("picture", 0);
}

void DrawBatch::End() {
    if (vertices_.empty()) return;
    program_.Use();
    buffer_.Upload(vertices_);
    glActiveTexture(GL_TEXTURE0);
    for (const Run& run : runs_) {
        glBindTexture(GL_TEXTURE_2D, run.texture ? run.texture : white_.id());
        buffer_.Draw(run.first, run.count);
    }
    vertices_.clear();
    runs_.clear();
}

void DrawBatch::Triangle(GLuint texture, const art::Vertex& a, const art::Vertex& b,
                         const art::Vertex& c) {
    // Only neighbours share a run: triangles with textures 5, 5, 0, 5 make three runs of 6, 3 and
    // 3 corners. Joining the last to the first would paint it under the plain one.
    if (runs_.empty() || runs_.back().texture != texture) {
        runs_.push_back({texture, vertices_.size(), 0});
    }
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    runs_.back().count += 3;
}

void DrawBatch::Fill(const SDL_FRect& rect, glm::vec4 colour) {
    Picture(0, rect, colour);
}

void DrawBatch::Polygon(const std::vector<glm::vec2>& points, glm::vec4 colour) {
    // Five points give three triangles; fewer than three give none. Adding to i instead of
    // subtracting from the unsigned size keeps an empty list from wrapping around.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        Triangle(0, At(points[0], {}, colour), At(points[i], {}, colour),
                 At(points[i + 1], {}, colour));
    }
}

void DrawBatch::Picture(GLuint texture, const SDL_FRect& rect, glm::vec4 colour, glm::vec2 uvMin,
                        glm::vec2 uvMax) {
    const art::Vertex a = At({rect.x, rect.y}, uvMin, colour);
    const art::Vertex b = At({rect.x + rect.w, rect.y}, {uvMax.x, uvMin.y}, colour);
    const art::Vertex c = At({rect.x + rect.w, rect.y + rect.h}, uvMax, colour);
    const art::Vertex d = At({rect.x, rect.y + rect.h}, {uvMin.x, uvMax.y}, colour);
    Triangle(texture, a, b, c);
    Triangle(texture, a, c, d);
}

void DrawBatch::RoundedRect(const SDL_FRect& rect, float radius, glm::vec4 top, glm::vec4 bottom) {
    // The radius is at most half the shorter side: 30 on a 100 by 40 rectangle becomes 20, so
    // corners never overlap.
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    auto shade = [&](glm::vec2 p) {
        const float t = rect.h > 0.0f ? (p.y - rect.y) / rect.h : 0.0f;
        return glm::mix(top, bottom, std::clamp(t, 0.0f, 1.0f));
    };
    // The outline, corner by corner, clockwise on screen from the top left.
    std::vector<glm::vec2>& outline = outline_;
    outline.clear();
    const glm::vec2 centres[4] = {{rect.x + radius, rect.y + radius},
                                  {rect.x + rect.w - radius, rect.y + radius},
                                  {rect.x + rect.w - radius, rect.y + rect.h - radius},
                                  {rect.x + radius, rect.y + rect.h - radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kCornerSteps; ++i) {
            // With y growing downwards, the first corner runs from pi, its left end, to 1.5 pi,
            // its top end; each next corner starts a quarter turn further on.
            const float a =
                std::numbers::pi_v<float> * (1.0f + 0.5f * static_cast<float>(corner) +
                                             0.5f * static_cast<float>(i) / kCornerSteps);
            outline.push_back(centres[corner] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    const glm::vec2 middle(rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f);
    // A fan around the middle; the modulo joins the last point to the first and closes the shape.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        Triangle(0, At(middle, {}, shade(middle)), At(p, {}, shade(p)), At(q, {}, shade(q)));
    }
}

}  // namespace desktop
