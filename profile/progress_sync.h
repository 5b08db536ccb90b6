// What the device keeps of its statistics uploads, so that progress the server has not yet
// accepted survives a quit or a crash.
#pragma once

#include <optional>

#include "profile/server_player_copy.h"

// The login overwrites the profile with the server's copy. At the next login after progress
// went unsent, that copy is compared with what this device last put on the server: when it
// still matches, nobody played on since and the newer local values win; otherwise the other
// device's progress stands.
struct ProgressSync {
    // The player saw progress that the server has not accepted yet.
    bool unsent = false;
    // The newest progress the player saw, kept while it is unsent.
    std::optional<ServerPlayerCopy> seen;
    // The progress of the last upload taken up: it may have arrived without an answer.
    std::optional<ServerPlayerCopy> sent;
    // The progress the server last held for this device: from the last login or the last
    // accepted upload.
    std::optional<ServerPlayerCopy> accepted;
    // In memory only: the progress the profile held when it last matched the server's copy (the
    // login as the profile took it, or the last accepted upload). Play that moves the profile
    // away from it leaves the server behind, whether or not an upload was asked for yet.
    std::optional<ServerPlayerCopy> matched;
};
