// Colours from the engine's 0-to-1 floats to SDL's bytes.
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>

namespace desktop {

inline Uint8 ToColourByte(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

inline SDL_Color ToSdlColour(glm::vec4 c) {
    return {ToColourByte(c.r), ToColourByte(c.g), ToColourByte(c.b), ToColourByte(c.a)};
}

}  // namespace desktop
