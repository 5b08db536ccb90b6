// Finding, salvaging and moving aside a damaged settings file.
#include "engine/settings_file_check.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/settings_row.h"

namespace engine {

namespace {

// Closes the connection however the look ends.
struct ReadOnlyDatabase {
    // Set even by most failed opens, because SQLite hands back a handle to carry the error, so it
    // has to be closed after a failure too; closing null does nothing.
    sqlite3* db = nullptr;
    ~ReadOnlyDatabase() { sqlite3_close_v2(db); }
};

// Returns a copy, since SQLite's own text may change with the next call on the connection. A null
// handle means SQLite could not allocate one.
std::string Message(sqlite3* db) {
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

// The first row of SQLite's own page check: "ok" for a sound file.
std::string QuickCheck(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    std::string verdict;
    // A file that is not a database fails here or at the first step. The error text then stands in
    // for the verdict, so the caller's one comparison with "ok" catches that as well as bad pages.
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
        verdict = Message(db);
    } else if (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        // Copied now, because the column's text is gone once the statement is finalized.
        verdict = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    } else {
        verdict = Message(db);
    }
    sqlite3_finalize(stmt);
    return verdict;
}

// The settings table's columns, and how many tables the file holds.
struct Shape {
    std::set<std::string> columns;
    int tables = 0;
    bool readable = true;
};

Shape ReadShape(sqlite3* db) {
    Shape shape;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", -1, &stmt,
                           nullptr) != SQLITE_OK ||
        sqlite3_step(stmt) != SQLITE_ROW) {
        // Finalize below accepts the null statement that a failed prepare leaves.
        shape.readable = false;
    } else {
        shape.tables = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('settings')", -1, &stmt,
                           nullptr) != SQLITE_OK) {
        shape.readable = false;
    } else {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* name = sqlite3_column_text(stmt, 0);
            if (name != nullptr) shape.columns.insert(reinterpret_cast<const char*>(name));
        }
    }
    sqlite3_finalize(stmt);
    return shape;
}

// Every row that still reads; false when the read broke off.
bool Salvage(sqlite3* db, SettingsEntries& entries, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        error = Message(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // A row that does not fit its tag is skipped without ending the loop, so one bad row costs
        // only itself.
        if (auto value = ReadSettingValue(stmt, 2, sqlite3_column_int64(stmt, 1))) {
            entries.insert_or_assign(std::string(SettingColumnBytes(stmt, 0)), std::move(*value));
        }
    }
    // The entries gathered before the break stay in the caller's map, and the message is taken
    // before finalize can alter it.
    if (rc != SQLITE_DONE) error = Message(db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// UTC, so a change of time zone or daylight saving does not disturb the order of the names. The
// result is eight digits, a dash and six digits: 15 characters, well within the buffer.
std::string Stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

// Collects the verdict and the shape first, then names the most basic fault found, and salvages
// last whatever that fault was. The connection closes on return, before the caller can move the
// file.
SettingsFileCheck CheckSettingsFile(const std::filesystem::path& file) {
    SettingsFileCheck check;
    std::error_code ec;
    // Missing is a first start; anything but a plain file is for the store to refuse itself.
    if (!std::filesystem::is_regular_file(file, ec)) return check;
    if (std::filesystem::file_size(file, ec) == 0 && !ec) {
        // SQLite takes a zero-length file for a new, empty database, so only the marker tells lost
        // settings from a file never filled.
        if (std::filesystem::exists(SettingsMarkerPath(file), ec)) {
            check.damage = "is empty, although it held a saved profile";
        }
        return check;
    }

    ReadOnlyDatabase db;
    // Read-write without create, so that a save a crash left half-done is rolled back first.
    if (sqlite3_open_v2(file.c_str(), &db.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // Opening reads little of the file, so damaged contents usually show up in the checks
        // below and not here.
        check.damage = "cannot be opened (" + Message(db.db) + ")";
        return check;
    }
    const std::string verdict = QuickCheck(db.db);
    const Shape shape = ReadShape(db.db);
    if (verdict != "ok") {
        check.damage = "is damaged (" + verdict + ")";
    } else if (!shape.readable) {
        check.damage = "cannot be read (" + Message(db.db) + ")";
    } else if (shape.columns.empty() && shape.tables > 0) {
        // A database with no tables at all passes, as the store creates its table on opening; one
        // with other tables but no settings does not.
        check.damage = "holds no settings table";
    } else if (!shape.columns.empty() &&
               (shape.columns.count("key") == 0 || shape.columns.count("type") == 0 ||
                shape.columns.count("value") == 0)) {
        // Extra columns are accepted. With one of these three missing, the SELECT in Salvage
        // cannot be prepared and nothing is salvaged.
        check.damage = "has a settings table of the wrong shape";
    }
    if (!shape.columns.empty()) {
        std::string error;
        // Salvage stands first in the condition so that it runs even when damage is already known;
        // its own error is used only if no earlier reason was found.
        if (!Salvage(db.db, check.salvaged, error) && check.damage.empty()) {
            check.damage = "cannot be read (" + error + ")";
        }
    }
    return check;
}

std::optional<std::filesystem::path> MoveDamagedSettingsFileAside(const std::filesystem::path& file,
                                                                  std::string& error) {
    const std::string base = file.string() + ".damaged-" + Stamp();
    std::filesystem::path target = base;
    std::error_code ec;
    // When the stamped name is taken, "-2" is tried, then "-3" and so on, because a rename could
    // replace an earlier damaged file.
    for (int n = 2; std::filesystem::exists(target, ec); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // A journal left beside the damaged file belongs to it, not to the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        // SQLite finds a journal by its database's name plus this suffix. Giving it the target's
        // name keeps the pair together, and stops it being rolled back into a new file under the
        // old name.
        const std::filesystem::path journal = file.string() + suffix;
        if (std::filesystem::exists(journal, ec)) {
            std::filesystem::rename(journal, target.string() + suffix, ec);
        }
    }
    return target;
}

std::filesystem::path SettingsMarkerPath(const std::filesystem::path& file) {
    // Appended to the whole name, extension included, so two settings files in one folder have
    // separate markers.
    return file.string() + ".profile-marker";
}

bool WriteSettingsMarker(const std::filesystem::path& file) {
    const std::filesystem::path marker = SettingsMarkerPath(file);
    std::error_code ec;
    // An existing marker is left as it is, so calling this after every save costs one lookup.
    if (std::filesystem::exists(marker, ec)) return true;
    std::ofstream out(marker);
    out << "This folder's settings file has held a saved profile.\n";
    return static_cast<bool>(out);
}

}  // namespace engine
