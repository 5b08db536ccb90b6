/*
 * Checks its own object's particle system each frame and hides or destroys the object when the
 * system is no longer alive.
 */
#include "fishing/particle_system_auto_kill.h"

#include "engine/particle_system.h"
#include "engine/scene_object.h"
#include "engine/world.h"

void ParticleSystemAutoKill::Awake() {
    particles_ = GetComponent<engine::ParticleSystem>();
}

void ParticleSystemAutoKill::Update() {
    if (!particles_ || particles_->IsAlive()) return;
    if (deactivateOnly) {
        gameObject().SetActive(false);
    } else {
        world().Destroy(&gameObject());
    }
}
