/*
 * Lays out the boot screen on one root canvas: a background across all of it and a centred logo.
 * The boot component sits on the canvas itself and is given its delay and the logo here.
 */
#include "scenes/boot_scene.h"

#include "core/boot_script.h"
#include "engine/world.h"
#include "scenes/scene_resources.h"
#include "scenes/scene_values.h"
#include "scenes/ui_parts.h"

namespace scenes {

namespace {
constexpr glm::vec2 kLogoSize{720.0f, 360.0f};
}  // namespace

void BuildBootScene(engine::World& world) {
    RegisterSceneResources(world.resources());

    ObjectHandle canvasObject = AddRootCanvas(world, "BootCanvas");
    AddImage(world, "Background", canvasObject, Stretch(), scene_values::kBootBackground);
    // The boot component loads the logo's sprite itself when it starts.
    auto logo =
        AddImage(world, "Logo", canvasObject, At(glm::vec2(0.5f), kLogoSize), glm::vec4(1.0f));

    auto boot = canvasObject->AddComponent<BootScript>();
    boot->startDelay = scene_values::kBootLogoSeconds;
    // The component is added after the logo, because it needs the handle of an existing object.
    boot->logoImage = logo->gameObject().handle();
}

}  // namespace scenes
