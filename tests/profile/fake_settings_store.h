// An in-memory settings store for the profile tests, with a separate "on disk" copy.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/settings_store.h"

// Writes land in `live`; Save() copies them to `disk`. Reopen() throws away what was not saved,
// as a restart after a crash would. `crashAfterWrites` makes the n-th write from now throw,
// standing in for the process dying in the middle of a save.
class FakeSettingsStore : public engine::SettingsStore {
  public:
    using Value = std::variant<int32_t, int64_t, float, std::string>;

    bool HasKey(std::string_view key) const override { return live.contains(std::string(key)); }
    void DeleteKey(std::string_view key) override { live.erase(std::string(key)); }
    void DeleteAll() override { live.clear(); }

    int32_t GetInt(std::string_view key, int32_t fallback) const override {
        return Get(key, fallback);
    }
    int64_t GetInt64(std::string_view key, int64_t fallback) const override {
        return Get(key, fallback);
    }
    float GetFloat(std::string_view key, float fallback) const override {
        return Get(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return Get(key, std::string(fallback));
    }

    void SetInt(std::string_view key, int32_t value) override { Put(key, value); }
    void SetInt64(std::string_view key, int64_t value) override { Put(key, value); }
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        Put(key, std::string(value));
    }

    bool Save() override {
        ++saveCount;
        if (failSaves) return false;
        disk = live;
        return true;
    }

    void Reopen() { live = disk; }

    std::map<std::string, Value> live;
    std::map<std::string, Value> disk;
    int saveCount = 0;
    bool failSaves = false;
    int crashAfterWrites = -1;

  private:
    template <typename T>
    T Get(std::string_view key, T fallback) const {
        const auto it = live.find(std::string(key));
        if (it == live.end()) return fallback;
        const T* value = std::get_if<T>(&it->second);
        return value != nullptr ? *value : fallback;
    }

    void Put(std::string_view key, Value value) {
        if (crashAfterWrites == 0) throw std::runtime_error("crashed during save");
        if (crashAfterWrites > 0) --crashAfterWrites;
        live[std::string(key)] = std::move(value);
    }
};
