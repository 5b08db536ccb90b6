// The typed entries and pending changes that every settings store keeps in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/settings_store.h"

namespace engine {

// The alternative an entry holds is its type: reading it under another type answers the default.
using SettingValue = std::variant<int32_t, int64_t, float, std::string>;
using SettingsEntries = std::map<std::string, SettingValue, std::less<>>;

// Everything written since the last successful save, in the order a backend replays it:
// first the wipe (when DeleteAll was called), then each key's latest write or deletion.
struct SettingsChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<SettingValue>, std::less<>> writes;  // nullopt deletes

    bool Empty() const { return !clearAll && writes.empty(); }
};

// Replays `changes` onto `entries`.
void ApplySettingsChanges(SettingsEntries& entries, const SettingsChanges& changes);
// Folds `later` into `earlier`, as if the two batches were replayed one after the other.
void MergeSettingsChanges(SettingsChanges& earlier, SettingsChanges later);

// A settings store whose reads always see the latest writes, saved or not. Subclasses only say
// how a batch of changes reaches their storage.
class CachedSettingsStore : public SettingsStore {
  public:
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
    int64_t GetInt64(std::string_view key, int64_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    void SetInt(std::string_view key, int32_t value) override;
    void SetInt64(std::string_view key, int64_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    // Hands the pending changes to Commit; they are dropped only when it succeeds.
    bool Save() final;

    bool HasPendingChanges() const { return !changes_.Empty(); }

  protected:
    // Writes the whole batch or nothing; answers whether it was written.
    virtual bool Commit(const SettingsChanges& changes) = 0;

    // Starts over from `stored`, as read from storage, with nothing pending.
    void ResetTo(SettingsEntries stored);

  private:
    void Write(std::string_view key, SettingValue value);

    SettingsEntries entries_;
    SettingsChanges changes_;
};

}  // namespace engine
