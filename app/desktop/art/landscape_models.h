// The land around a lake: a ridge of low-poly hills and a line of pines along the shore, each
// shaped by noise from the lake's number and coloured from its palette. Both fill the unit box,
// standing on y = -0.5 and facing -z (towards the angler).
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "app/desktop/art/art_types.h"

namespace art {

Mesh MakeHills(const std::vector<glm::vec4>& palette, int seed);
Mesh MakeTreeLine(const std::vector<glm::vec4>& palette, int seed);

}  // namespace art
