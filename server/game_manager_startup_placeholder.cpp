// Stand-ins for the start-up handshake and the statistics upload until their real versions land:
// the handshake does nothing and the upload sequence ends at once. The profile's save and load
// are the real ones.
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/world.h"
#include "profile/profile_store.h"

int GameManagerScript::StartupServerStep() {
    return 0;
}

engine::Sequence GameManagerScript::StatsUploadSequence() {
    co_return;
}

void GameManagerScript::CheckWelcomeBackGift() {}

void GameManagerScript::SaveUserID() {
    engine::SettingsStore* store = world().settings();
    if (store == nullptr || !profile) return;
    if (ProfileStore(*store).Save(*profile, ProfileStore::KeyPrefix(ProfileSlot::kProduction))) {
        Trace("profile saved");
    }
}

void GameManagerScript::LoadUserID() {
    engine::SettingsStore* store = world().settings();
    if (store == nullptr || !profile) return;
    ProfileStore(*store).Load(*profile, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
    Trace("profile loaded", {{"first_run", profile->firstRun ? "1" : "0"}});
}
