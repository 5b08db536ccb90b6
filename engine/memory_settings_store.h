// A settings store held in memory, for tests and for runs that keep nothing between starts.
#pragma once

#include "engine/settings_store_cache.h"

namespace engine {

// Behaves like the file-backed store, with "saved" meaning copied aside: Restarted() shows what
// a new start of the game would find.
class MemorySettingsStore final : public CachedSettingsStore {
  public:
    // While set, Save answers false and keeps the changes pending, as a full disk would.
    void SetSaveFails(bool fails) { saveFails_ = fails; }

    // Every call of Save, failed ones included.
    int SaveCalls() const { return saveCalls_; }

    // The entries as of the last successful save.
    const SettingsEntries& Saved() const { return saved_; }

    // A fresh store holding only what was saved, as after quitting and starting again.
    MemorySettingsStore Restarted() const;

  protected:
    bool Commit(const SettingsChanges& changes) override;

  private:
    SettingsEntries saved_;
    bool saveFails_ = false;
    int saveCalls_ = 0;
};

}  // namespace engine
