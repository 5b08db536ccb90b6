// One-off effects (a splash of spray) copied from their templates and shown again once they have
// gone by themselves, so that a cast or a leap makes and frees nothing.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/scene_object.h"

namespace engine {
class World;
}

class EffectCopies {
  public:
    // A copy of `templatePath` showing afresh, as the template makes it (its own place
    // included): a rested one when there is one, else a new one. A copy rests when its
    // ParticleSystemAutoKill finds it finished; a copy without one is never taken again. Empty
    // when the template is unknown.
    engine::Handle<engine::SceneObject> Show(engine::World& world, std::string_view templatePath);

  private:
    struct Copy {
        std::string templatePath;
        engine::Handle<engine::SceneObject> object;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    std::vector<Copy> copies_;
};
