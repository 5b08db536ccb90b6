// The names under which popups find parts of their own scene object; the scene helpers use the
// same.
#pragma once

#include <string>

// The child of a popup that is its own backdrop; a popup without one uses the shared backdrop.
std::string PopupBackdropName();
