// Low-poly fish: a body of rings from tail to nose with fins and eyes, coloured by a skin (back,
// side, belly and the species' markings). The model fills the unit box, its nose towards +z.
#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "app/desktop/art/art_types.h"

namespace art {

struct FishBuild {
    float depth = 1.0f;   // the body's height at its deepest, as a share of the box
    float width = 1.0f;   // its thickness at its deepest
    float hump = 0.45f;   // where along the body (0 tail, 1 nose) it is deepest
    float tail = 1.0f;    // tail fin size
    float dorsal = 1.0f;  // back fin size
};

struct FishSkin {
    glm::vec4 back{0.2f, 0.3f, 0.15f, 1.0f};
    glm::vec4 side{0.4f, 0.5f, 0.25f, 1.0f};
    glm::vec4 belly{0.9f, 0.9f, 0.8f, 1.0f};
    glm::vec4 fins{0.3f, 0.4f, 0.2f, 1.0f};
    glm::vec4 eye{0.8f, 0.6f, 0.1f, 1.0f};
    glm::vec4 mark{0.15f, 0.2f, 0.1f, 1.0f};
    // "band" (a dark stripe along the side), "spots", "bars" (upright), "stripes" (lengthwise),
    // "eyespots" (the peacock's ringed spots) or "none".
    std::string marking = "none";
};

Mesh MakeFish(const FishBuild& build, const FishSkin& skin);

}  // namespace art
