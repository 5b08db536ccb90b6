// Textures made with Perlin noise: a palette shaped by tiling noise, and sky gradients with clouds.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "app/desktop/art/art_types.h"

namespace art {

struct NoiseLook {
    std::vector<glm::vec4> palette;  // dark to light
    int size = 128;                  // pixels a side
    int scale = 4;                   // noise cells across
    int octaves = 4;
    float stretch = 1.0f;  // cells this many times wider than high
    float speckle = 0.0f;  // share of pixels lit as pebbles
    int seed = 0;
};

// Tiles seamlessly in both directions.
Image MakeNoiseTexture(const NoiseLook& look);

struct SkyLook {
    std::vector<glm::vec4> gradient;  // top to bottom
    float clouds = 0.0f;              // how much white the clouds add at most
    int size = 128;
    int seed = 0;
};

Image MakeSkyTexture(const SkyLook& look);

}  // namespace art
