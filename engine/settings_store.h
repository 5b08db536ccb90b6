// The key/value settings store: typed entries the game keeps between runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Entries are typed. Reading a missing key, or a key stored under another type, answers the
// given default. Writes are held until Save(), which commits them all at once.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual int64_t GetInt64(std::string_view key, int64_t fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetInt64(std::string_view key, int64_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Makes every change since the last save durable. Answers false (and keeps the changes
    // pending) when the backing storage could not be written.
    virtual bool Save() = 0;
};

}  // namespace engine
