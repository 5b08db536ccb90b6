// How one settings row keeps its value in the settings file: a type tag and the value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/settings_store_cache.h"

struct sqlite3_stmt;

namespace engine {

// The type tag stored beside each value. The numbers are part of the file format.
enum class StoredType : int64_t { kInt32 = 1, kInt64 = 2, kFloat = 3, kText = 4 };

// The bytes of a text or blob column; empty for anything else.
std::string_view SettingColumnBytes(sqlite3_stmt* stmt, int column);

// The file is outside input: a row with an unknown tag or a value that does not fit its tag
// reads as nothing, so the game reads its default there instead of a wrong value.
std::optional<SettingValue> ReadSettingValue(sqlite3_stmt* stmt, int column, int64_t tag);

}  // namespace engine
