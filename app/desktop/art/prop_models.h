// The small models: the lure, the bobber, the rod, the rod target's arrow, the bonus rounds'
// target and mosquito, and the dock. Each fills the unit box; its colours come from its
// description.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/desktop/art/art_types.h"

namespace art {

// `kind` is one of "lure", "bobber", "rod", "arrow", "target", "mosquito", "dock"; empty for any
// other.
std::optional<Mesh> MakeProp(const std::string& kind, const nlohmann::json& colours);
bool IsPropKind(const std::string& kind);

}  // namespace art
