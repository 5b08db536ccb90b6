/*
 * Holds the settings in memory and records what has changed since the last save. Setters and
 * deletions update entries_ at once and note the same change in changes_, while getters look only
 * at entries_. Save passes changes_ to the subclass's Commit and forgets them only on success. The
 * two free functions replay a batch onto entries and join two batches into one.
 */
#include "engine/settings_store_cache.h"

#include <bit>
#include <utility>

namespace engine {

namespace {

// T must be exactly one of the variant's alternatives. Nothing is converted: an int32_t entry read
// as int64_t gives the fallback.
template <typename T>
T Read(const SettingsEntries& entries, std::string_view key, T fallback) {
    const auto it = entries.find(key);
    if (it == entries.end()) return fallback;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return fallback;
}

// Bit for bit for floats, so that a NaN written again is the same value and -0 is not 0.
bool SameValue(const SettingValue& a, const SettingValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
        return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

void ApplySettingsChanges(SettingsEntries& entries, const SettingsChanges& changes) {
    // The wipe comes first, or it would erase the writes of its own batch.
    if (changes.clearAll) entries.clear();
    for (const auto& [key, value] : changes.writes) {
        if (value) {
            entries.insert_or_assign(key, *value);
        } else {
            entries.erase(key);
        }
    }
}

void MergeSettingsChanges(SettingsChanges& earlier, SettingsChanges later) {
    if (later.clearAll) {
        // A wipe in the later batch cancels everything before it: {a=1} followed by {wipe, b=2}
        // becomes {wipe, b=2}.
        earlier = std::move(later);
        return;
    }
    // Deletions are carried over as well: a nullopt replaces an earlier write of the same key.
    for (auto& [key, value] : later.writes) earlier.writes.insert_or_assign(key, std::move(value));
}

bool CachedSettingsStore::HasKey(std::string_view key) const {
    return entries_.contains(key);
}

void CachedSettingsStore::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
    // Recorded even when the key is not in memory, and it replaces any pending write of that key.
    changes_.writes.insert_or_assign(std::string(key), std::nullopt);
}

void CachedSettingsStore::DeleteAll() {
    entries_.clear();
    changes_.clearAll = true;
    // Earlier writes are pointless after a wipe, and would come back if replayed after it. Writes
    // made from now on are kept alongside the flag.
    changes_.writes.clear();
}

int32_t CachedSettingsStore::GetInt(std::string_view key, int32_t fallback) const {
    return Read(entries_, key, fallback);
}

int64_t CachedSettingsStore::GetInt64(std::string_view key, int64_t fallback) const {
    return Read(entries_, key, fallback);
}

float CachedSettingsStore::GetFloat(std::string_view key, float fallback) const {
    return Read(entries_, key, fallback);
}

std::string CachedSettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    return Read(entries_, key, std::string(fallback));
}

void CachedSettingsStore::SetInt(std::string_view key, int32_t value) {
    Write(key, value);
}

void CachedSettingsStore::SetInt64(std::string_view key, int64_t value) {
    Write(key, value);
}

void CachedSettingsStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void CachedSettingsStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

bool CachedSettingsStore::Save() {
    if (!Commit(changes_)) return false;
    changes_ = {};
    return true;
}

void CachedSettingsStore::ResetTo(SettingsEntries stored) {
    entries_ = std::move(stored);
    changes_ = {};
}

void CachedSettingsStore::Write(std::string_view key, SettingValue value) {
    // Writing back what is there changes nothing: the next save carries only what changed.
    const auto it = entries_.find(key);
    // entries_ already includes pending writes, so an equal value is either stored or waiting to
    // be. Setting -0.0f over 0.0f goes on, as their bits differ.
    if (it != entries_.end() && SameValue(it->second, value)) return;
    // Copies the value, which the next line then moves from; the order matters.
    entries_.insert_or_assign(std::string(key), value);
    changes_.writes.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace engine
