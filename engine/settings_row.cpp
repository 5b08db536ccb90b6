// Reading one settings row's value back by its type tag.
#include "engine/settings_row.h"

#include <sqlite3.h>

#include <bit>
#include <limits>
#include <string>

namespace engine {

std::string_view SettingColumnBytes(sqlite3_stmt* stmt, int column) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    const int size = sqlite3_column_bytes(stmt, column);
    if (data == nullptr || size <= 0) return {};
    return {data, static_cast<std::size_t>(size)};
}

std::optional<SettingValue> ReadSettingValue(sqlite3_stmt* stmt, int column, int64_t tag) {
    const int storage = sqlite3_column_type(stmt, column);
    switch (static_cast<StoredType>(tag)) {
        case StoredType::kInt32: {
            if (storage != SQLITE_INTEGER) return std::nullopt;
            const int64_t value = sqlite3_column_int64(stmt, column);
            if (value < std::numeric_limits<int32_t>::min() ||
                value > std::numeric_limits<int32_t>::max()) {
                return std::nullopt;
            }
            return SettingValue(static_cast<int32_t>(value));
        }
        case StoredType::kInt64:
            if (storage != SQLITE_INTEGER) return std::nullopt;
            return SettingValue(static_cast<int64_t>(sqlite3_column_int64(stmt, column)));
        case StoredType::kFloat: {
            // Floats are kept as their 32-bit pattern so that every value, NaN included, comes
            // back bit for bit (SQLite would turn a NaN real into NULL).
            if (storage != SQLITE_INTEGER) return std::nullopt;
            const int64_t bits = sqlite3_column_int64(stmt, column);
            if (bits < 0 || bits > std::numeric_limits<uint32_t>::max()) return std::nullopt;
            return SettingValue(std::bit_cast<float>(static_cast<uint32_t>(bits)));
        }
        case StoredType::kText:
            if (storage != SQLITE_TEXT && storage != SQLITE_BLOB) return std::nullopt;
            return SettingValue(std::string(SettingColumnBytes(stmt, column)));
    }
    return std::nullopt;
}

}  // namespace engine
