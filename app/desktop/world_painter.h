// Draws the world through each drawing camera: sky, shapes with light and fog, lines, particles.
#pragma once

#include <SDL2/SDL.h>

#include <glm/vec2.hpp>

namespace engine {
class World;
}

namespace desktop {

// Cameras draw lowest depth first, each clearing as its flags say; within a camera, triangles
// are painted far to near (lower sorting orders first), so no depth buffer is needed.
void PaintWorld(SDL_Renderer* renderer, const engine::World& world, glm::ivec2 pixels);

}  // namespace desktop
