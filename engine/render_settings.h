// The look of a world as a whole: fog, ambient light and the sky, read by the front end each frame.
#pragma once

#include <glm/vec4.hpp>
#include <string>

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// One per world (World::renderSettings()); plain state that the game sets and the front end reads.
struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f;  // linear fog
    float fogEndDistance = 300.0f;  // linear fog
    float fogDensity = 0.01f;       // exponential fogs
    glm::vec4 ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    // The sky drawn behind cameras that clear to the skybox: a named sky the front end knows, or,
    // when the name is empty or unknown, the plain colour.
    std::string skybox;
    glm::vec4 skyColor{0.45f, 0.62f, 0.82f, 1.0f};

    // How much of a surface `distance` units in front of the camera shows through the fog: 1 is
    // clear, 0 is fog colour only. Always 1 with the fog off.
    float FogVisibility(float distance) const;
};

}  // namespace engine
