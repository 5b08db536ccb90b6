// The art's descriptions (data/NAME.json), built into the program so that it needs no files.
#pragma once

#include <string_view>

namespace art {

// The text of data/`name`.json; empty for a name that has no file.
std::string_view ArtData(std::string_view name);

}  // namespace art
