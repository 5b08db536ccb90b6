// Checks of a captured page by its pixels (not one flat colour, ink on each button, text in a
// region), and saving it where a person can look at it: build/tests/desktop/screenshots/, and
// the README's pictures into docs/screenshots/ when BRINDLECOVE_DOC_SCREENSHOTS names it
// (scripts/screenshots).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/desktop/frame_capture.h"
#include "engine/scene_object.h"
#include "engine/ui_rect.h"

namespace desktoptest {

int DistinctColours(const desktop::CapturedFrame& frame);
// A PNG file read back as a picture; empty when it cannot be read.
std::optional<desktop::CapturedFrame> LoadPicture(const std::string& path);
// The share of a screen rectangle's pixels (screen units, y up) that are light ink: icons and
// labels are drawn white.
float InkShare(const desktop::CapturedFrame& frame, const engine::Rect& screen);
// Pixels of the rectangle far from its own most common colour: writing on a plate.
int MarkedPixels(const desktop::CapturedFrame& frame, const engine::Rect& screen);
// The mean colour of the rectangle, 0 to 255 a channel.
glm::vec3 MeanColour(const desktop::CapturedFrame& frame, const engine::Rect& screen);

// Every button under `root` that the player sees (active, drawn, on screen) whose rectangle holds
// nothing standing out from its plate: "name share" per such button.
std::vector<std::string> ButtonsWithoutInk(const desktop::CapturedFrame& frame,
                                           const engine::SceneObject& root);

// Writes screenshots/NAME.png beside the test and, for a page the README shows (`documented`),
// into BRINDLECOVE_DOC_SCREENSHOTS when that is set; false when the build's copy cannot be written.
bool SavePage(const desktop::CapturedFrame& frame, const std::string& name,
              bool documented = false);

}  // namespace desktoptest
