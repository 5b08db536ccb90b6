// The game manager's save and load of the player profile, under the current server's slot.
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/world.h"
#include "profile/profile_store.h"
#include "profile/progress_copy.h"
#include "server/profile_slot.h"
#include "server/server_script.h"

namespace {

// The slot of the server the game talks to; production before the server component is there.
std::string ProfilePrefix(const GameManagerScript& manager) {
    const ServerType type = manager.mainServer ? manager.mainServer->ServerGetServerMode()
                                               : ServerType::SERVER_TYPE_PRODUCTION_SERVER;
    return ProfileStore::KeyPrefix(ProfileSlotFor(type));
}

}  // namespace

void GameManagerScript::SaveUserID() {
    engine::SettingsStore* store = world().settings();
    if (store == nullptr || !profile) return;
    // Whatever the server lacks is kept marked beside the profile, asked for or not, so that a
    // quit or a crash before its upload arrives loses none of it.
    if (ProgressAheadOfServer()) {
        progressSync.unsent = true;
        progressSync.seen = ProgressOf(*profile);
    }
    if (ProfileStore(*store).Save(*profile, ProfilePrefix(*this), &progressSync)) {
        Trace("profile saved");
    }
}

void GameManagerScript::LoadUserID() {
    engine::SettingsStore* store = world().settings();
    if (store == nullptr || !profile) return;
    const ProfileStore profileStore(*store);
    profileStore.Load(*profile, ProfilePrefix(*this));
    progressSync = profileStore.LoadProgress(ProfilePrefix(*this));
    Trace("profile loaded", {{"first_run", profile->firstRun ? "1" : "0"}});
}
