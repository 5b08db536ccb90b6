// What a player would call a badly laid out page, found from the scene as it stands: a control
// or a text that lies off the screen, two texts written over each other, a text cut by a plate
// or a pointer drawn over part of it, a list's row with nothing on it or lying over another. Texts are measured as the window writes them (the game's
// font, wrapped at their rectangle's width, placed by their alignment), by their ink.
#pragma once

#include <string>
#include <vector>

#include "engine/scene_object.h"
#include "engine/ui_rect.h"
#include "engine/world.h"

namespace scenes_test {

// The faults of the page under `page` as the world would draw it now, one line each; empty when
// the page is laid out well. Texts of other pages count where this page's texts or plates meet
// them, unless they lie dimmed behind a cover.
std::vector<std::string> LayoutFaults(const engine::World& world, const engine::SceneObject& page);

// The ink of a text as drawn, in screen units (y up); an empty rectangle when nothing is written.
engine::Rect TextInk(const engine::SceneObject& textObject);

}  // namespace scenes_test
