// Draws the world through each drawing camera with GL: the sky, every renderer's mesh with its
// material (texture, offset, colour), the lights and the fog per pixel, then lines and particles.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "app/desktop/gl_program.h"
#include "app/desktop/gpu_resources.h"

namespace engine {
class Camera;
class Light;
class Renderer;
class World;
}  // namespace engine

namespace desktop {

class ArtStore;

// Cameras draw lowest depth first, each clearing as its flags say. Opaque surfaces go first with
// the depth buffer; see-through ones (a colour's alpha below 1, sprites) follow, lower sorting
// orders first and far before near, tested against the depth but not writing it.
class WorldRenderer {
  public:
    bool Init(std::string& error);
    void Draw(const engine::World& world, glm::ivec2 pixels, ArtStore& art);

    // A renderer to draw and its distance from the eye.
    struct Surface {
        const engine::Renderer* renderer;
        float distance;
    };

  private:
    struct View;
    void DrawCamera(const engine::World& world, const engine::Camera& camera, glm::ivec2 pixels,
                    const std::vector<const engine::Light*>& lights, ArtStore& art);
    void DrawSky(const engine::World& world, const engine::Camera& camera, ArtStore& art);
    void SetScene(const View& view, const engine::World& world,
                  const std::vector<const engine::Light*>& lights);

    GlProgram surface_;
    StreamBuffer stream_;
    GpuMesh skyQuad_;
    GpuTexture white_;
    // The frame's lists, kept with their room between frames.
    std::vector<const engine::Light*> lights_;
    std::vector<Surface> opaque_;
    std::vector<Surface> seeThrough_;
    std::vector<art::Vertex> flat_;
};

}  // namespace desktop
