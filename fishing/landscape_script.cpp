/*
 * Hides every optional piece first, then shows it on a low draw: at 10 percent, draws 0 to 9.
 */
#include "fishing/landscape_script.h"

#include "engine/scene_object.h"
#include "engine/world.h"

void LandscapeScript::Start() {
    const int chance = static_cast<int>(showChancePercent);
    for (const auto& object : optionalObjects) {
        if (!object) continue;
        object->SetActive(false);
        if (world().random().Range(0, 100) < chance) object->SetActive(true);
    }
}
