// Progress the server has not accepted yet: kept beside the profile, restored at the next login.
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "profile/progress_copy.h"
#include "server/server_reply_records.h"

namespace {

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

void GameManagerScript::KeepUnsentProgress() {
    if (!profile) return;
    const ServerPlayerCopy now = ProgressOf(*profile);
    // Saved only when it changed: the check runs every few frames while an upload is owed.
    if (progressSync.unsent && progressSync.seen &&
        ProgressText(*progressSync.seen) == ProgressText(now)) {
        return;
    }
    progressSync.unsent = true;
    progressSync.seen = now;
    SaveUserID();
}

bool GameManagerScript::ProgressAheadOfServer() const {
    return profile && progressSync.matched &&
           !SameProgress(ProgressOf(*profile), *progressSync.matched);
}

void GameManagerScript::StatsUploadAccepted() {
    progressSync.accepted = progressSync.sent;
    if (progressSync.sent) progressSync.matched = progressSync.sent;
    if (session && !session->statsUploadPending) {
        progressSync.unsent = false;
        progressSync.seen.reset();
    }
    SaveUserID();
}

void GameManagerScript::TraceUnsentProgressKept() const {
    if (!progressSync.unsent || !progressSync.seen) return;
    const ServerPlayerCopy& seen = *progressSync.seen;
    Trace("progress unsent kept", {{"level", Number(seen.curLevel)},
                                   {"coins", Number(seen.coins)},
                                   {"orbs", Number(seen.orbs)}});
}

void GameManagerScript::ReconcileUnsentProgress(const PlayerDataReply& reply) {
    ProgressSync& sync = progressSync;
    const ServerPlayerCopy& server = reply;
    // The server's copy as the profile took it, bounds and all: play starts level with it.
    if (profile) sync.matched = ProgressOf(*profile);
    if (sync.unsent && sync.seen && profile && session) {
        const ServerPlayerCopy& seen = *sync.seen;
        const bool ours = (sync.accepted && SameProgress(server, *sync.accepted)) ||
                          (sync.sent && SameProgress(server, *sync.sent));
        if (SameProgress(server, seen)) {
            // The last upload arrived after all; only its answer was lost.
            sync.unsent = false;
        } else if (ours) {
            PlayerDataReply merged = reply;
            OverlayProgress(merged, seen);
            TakeLoginIntoProfile(merged);
            session->RequestStatsUpload(false, false, false, false);
            Trace("progress unsent applied", {{"level", Number(seen.curLevel)},
                                              {"coins", Number(seen.coins)},
                                              {"orbs", Number(seen.orbs)}});
        } else {
            Trace("progress unsent dropped", {{"level", Number(seen.curLevel)},
                                              {"coins", Number(seen.coins)},
                                              {"orbs", Number(seen.orbs)},
                                              {"server_level", Number(server.curLevel)},
                                              {"server_coins", Number(server.coins)},
                                              {"server_orbs", Number(server.orbs)}});
            sync.unsent = false;
        }
    } else {
        sync.unsent = false;
    }
    if (!sync.unsent) sync.seen.reset();
    // From here the server's copy is what this device last saw the server hold.
    sync.accepted = server;
    sync.sent.reset();
}
