// Flat drawing in window pixels (rows from the top) for the canvases and the platform's screens:
// coloured and textured triangles, gathered over the whole pass, sent to GL in one upload and
// drawn a texture at a time, in order, alpha blended.
#pragma once

#include <SDL2/SDL.h>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/gl_program.h"
#include "app/desktop/gpu_resources.h"

namespace desktop {

class DrawBatch {
  public:
    // False (with the reason) when the shaders cannot be built.
    bool Init(std::string& error);
    // Starts a pass over a target of `pixels`; blending on, no depth.
    void Begin(glm::ivec2 pixels);
    // Draws everything gathered since Begin.
    void End();

    // Corners in pixels with uv and colour; `texture` 0 draws the colour alone.
    void Triangle(GLuint texture, const art::Vertex& a, const art::Vertex& b, const art::Vertex& c);
    void Fill(const SDL_FRect& rect, glm::vec4 colour);
    // A convex polygon as a fan from its first point.
    void Polygon(const std::vector<glm::vec2>& points, glm::vec4 colour);
    // `texture` stretched over `rect`, tinted by `colour`, uv from (0, 0) at the top left.
    void Picture(GLuint texture, const SDL_FRect& rect, glm::vec4 colour,
                 glm::vec2 uvMin = glm::vec2(0.0f), glm::vec2 uvMax = glm::vec2(1.0f));
    // A rectangle with rounded corners, lighter at the top than at the bottom (a button's plate).
    void RoundedRect(const SDL_FRect& rect, float radius, glm::vec4 top, glm::vec4 bottom);

  private:
    // Corners [first, first + count) of the pass drawn with one texture (0: plain colour).
    struct Run {
        GLuint texture;
        std::size_t first;
        std::size_t count;
    };
    GlProgram program_;
    StreamBuffer buffer_;
    GpuTexture white_;
    std::vector<art::Vertex> vertices_;
    std::vector<Run> runs_;
    std::vector<glm::vec2> outline_;  // a rounded rectangle's, kept between calls
};

}  // namespace desktop
