/*
 * Paints square, opaque pictures pixel by pixel from tiling Perlin noise and a palette. Both
 * makers limit the size, sample TilingNoise at fractions of the picture, turn the result into a
 * colour and store it with Put. Results depend only on the look passed in. The stb_perlin
 * implementation is compiled here and also serves landscape_models.cpp.
 */
#include "app/desktop/art/noise_textures.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "app/desktop/art/art_colour.h"

namespace art {

namespace {

constexpr int kMaxSize = 1024;
// The noise's lattice table has 256 entries, so a wider wrap is not possible.
constexpr int kMaxWrap = 256;  // the noise repeats at most this many cells across

// Fractal noise in [0, 1] that repeats every `cells` across x and y (wrapping each octave).
float TilingNoise(float x, float y, int cellsX, int cellsY, int octaves, int seed) {
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f;
    int fx = cellsX, fy = cellsY;
    for (int o = 0; o < octaves; ++o) {
        // Scaling by the same cell count that the noise wraps at makes the edge at 1 match the one
        // at 0. Once the limit is reached, further octaves repeat that frequency instead of adding
        // finer detail.
        const int wx = std::clamp(fx, 1, kMaxWrap), wy = std::clamp(fy, 1, kMaxWrap);
        // Each octave reads another z slice, so the layers don't line up at the lattice points.
        // Only the seed's low byte counts: seeds 1 and 257 give the same noise.
        sum += amplitude * stb_perlin_noise3_wrap_nonpow2(x * static_cast<float>(wx),
                                                          y * static_cast<float>(wy),
                                                          static_cast<float>(o) * 7.31f, wx, wy, 0,
                                                          static_cast<unsigned char>(seed & 0xff));
        total += amplitude;
        amplitude *= 0.5f;
        fx *= 2;
        fy *= 2;
    }
    // Dividing by total keeps the range the same for any number of octaves: three add up to 1.75.
    // Noise of 0 lands on 0.5, the palette's middle.
    return std::clamp(sum / total * 0.9f + 0.5f, 0.0f, 1.0f);
}

void Put(Image& image, int x, int y, glm::vec4 c) {
    std::uint8_t* p = image.At(x, y);
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
    }
}

// A cheap hash to [0, 1) for scattering.
float Hash(int x, int y, int seed) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 static_cast<unsigned>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65536.0f;
}

}  // namespace

Image MakeNoiseTexture(const NoiseLook& look) {
    Image image;
    const int size = std::clamp(look.size, 4, kMaxSize);
    image.Resize(size, size);
    const int cellsY = std::max(look.scale, 1);
    // Fewer cells across make longer features: scale 12 with stretch 3 gives 4 cells across and 12
    // down. The floor of 0.05 prevents a division by zero.
    const int cellsX =
        std::max(static_cast<int>(std::lround(cellsY / std::max(look.stretch, 0.05f))), 1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Divides by size, not size - 1, so the last column stops one step short of the first
            // and the tiled picture doesn't repeat a column.
            const float u = static_cast<float>(x) / static_cast<float>(size);
            const float v = static_cast<float>(y) / static_cast<float>(size);
            float n = TilingNoise(u, v, cellsX, cellsY, std::clamp(look.octaves, 1, 8), look.seed);
            glm::vec4 c = AlongPalette(look.palette, n);
            // The hash is even over [0, 1), so a speckle of 0.02 lightens about 2% of the pixels.
            if (look.speckle > 0.0f && Hash(x, y, look.seed) < look.speckle) {
                c = glm::mix(c, glm::vec4(1.0f), 0.35f);
            }
            // Palette colours can carry their own alpha; the picture is opaque regardless.
            c.a = 1.0f;
            Put(image, x, y, c);
        }
    }
    return image;
}

Image MakeSkyTexture(const SkyLook& look) {
    Image image;
    const int size = std::clamp(look.size, 4, kMaxSize);
    image.Resize(size, size);
    for (int y = 0; y < size; ++y) {
        // Here size - 1 lets the bottom row reach the gradient's last colour; the minimum size of
        // 4 keeps the divisor above zero.
        const float v = static_cast<float>(y) / static_cast<float>(size - 1);
        const glm::vec4 base = AlongPalette(look.gradient, v);
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(size);
            glm::vec4 c = base;
            if (look.clouds > 0.0f) {
                // Flat clouds, wider than high, thinning towards the horizon.
                const float n = TilingNoise(u, v * 0.5f, 3, 4, 5, look.seed + 11);
                // Noise up to 0.55 is clear sky. Noise of 0.7 gives 0.45 at the top, and halfway
                // down 0.45 * 0.7 = 0.315.
                const float cover = std::clamp((n - 0.55f) * 3.0f, 0.0f, 1.0f) * (1.0f - v * 0.6f);
                c = glm::mix(c, glm::vec4(1.0f), cover * look.clouds);
            }
            c.a = 1.0f;
            Put(image, x, y, c);
        }
    }
    return image;
}

}  // namespace art
