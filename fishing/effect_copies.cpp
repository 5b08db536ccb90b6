/*
 * Keeps a pool of effect copies, each with the local place it was made with. Show first looks for
 * an inactive copy of the same template, puts it back in that place and wakes it, and makes a new
 * one only when none is resting.
 */
#include "fishing/effect_copies.h"

#include <algorithm>

#include "engine/world.h"
#include "fishing/particle_system_auto_kill.h"

engine::Handle<engine::SceneObject> EffectCopies::Show(engine::World& world,
                                                       std::string_view templatePath) {
    // Drops copies whose object is gone, since the loop below dereferences every handle.
    std::erase_if(copies_, [](const Copy& c) { return !c.object; });
    for (Copy& c : copies_) {
        if (c.templatePath != templatePath || c.object->activeSelf()) continue;
        engine::Transform& place = c.object->transform();
        place.SetLocalPosition(c.position);
        place.SetLocalRotation(c.rotation);
        place.SetLocalScale(c.scale);
        c.object->SetActive(true);  // its spray plays again as it wakes
        return c.object;
    }
    engine::Handle<engine::SceneObject> made = world.Instantiate(templatePath);
    if (!made) return {};
    if (auto autoKill = made->GetComponent<ParticleSystemAutoKill>()) {
        autoKill->deactivateOnly = true;
        const engine::Transform& place = made->transform();
        // The place is noted before the caller can move the copy.
        copies_.push_back({std::string(templatePath), made, place.localPosition(),
                           place.localRotation(), place.localScale()});
    }
    return made;
}
