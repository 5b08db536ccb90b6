// Saves the device-kept fields of the player profile to the settings store and loads them back.
#pragma once

#include <string>
#include <string_view>

#include "engine/settings_store.h"
#include "profile/player_profile.h"
#include "profile/progress_sync.h"

// Each kind of server keeps its own saved profile on the device; the two local server kinds
// share one.
enum class ProfileSlot { kProduction, kDevelopment, kLocal };

// Progression and currencies are not kept here: the server sends them at every login. What is
// kept is the user id, the options and the small counters and timers of the device.
class ProfileStore {
  public:
    explicit ProfileStore(engine::SettingsStore& settings) : settings_(settings) {}

    // Every key of a slot's profile starts with this text.
    static std::string KeyPrefix(ProfileSlot slot);

    // Writes every device-kept field and commits them with one store save, so a crash leaves
    // either the previous profile or this one. False when the store could not be written.
    // With `sync`, the upload bookkeeping goes in the same save.
    bool Save(const PlayerProfile& profile, std::string_view prefix,
              const ProgressSync* sync = nullptr);

    // Fills the device-kept fields from the profile saved under prefix. With no saved profile
    // they take a new profile's values and firstRun is set. A stored value out of its field's
    // range, or of the wrong type, loads as the new-profile value.
    void Load(PlayerProfile& profile, std::string_view prefix) const;
    // The upload bookkeeping saved under prefix; a kept copy that does not read back whole is
    // left out (and an unsent mark without its values reads as nothing unsent).
    ProgressSync LoadProgress(std::string_view prefix) const;

  private:
    engine::SettingsStore& settings_;
};
