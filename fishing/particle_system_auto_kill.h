// Removes (or only hides) a one-off particle effect once its last particle is gone.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class ParticleSystem;
}

class ParticleSystemAutoKill : public engine::Component {
  public:
    // Deactivate the object instead of destroying it, for effects that are shown again.
    bool deactivateOnly = false;

    void Awake() override;
    void Update() override;

  private:
    engine::Handle<engine::ParticleSystem> particles_;
};
