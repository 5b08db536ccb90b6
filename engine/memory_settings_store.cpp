#include "engine/memory_settings_store.h"

namespace engine {

MemorySettingsStore MemorySettingsStore::Restarted() const {
    MemorySettingsStore fresh;
    fresh.saved_ = saved_;
    fresh.ResetTo(saved_);
    return fresh;
}

bool MemorySettingsStore::Commit(const SettingsChanges& changes) {
    ++saveCalls_;
    if (saveFails_) return false;
    ApplySettingsChanges(saved_, changes);
    return true;
}

}  // namespace engine
