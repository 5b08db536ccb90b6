// Issues each player's session key and finds it again to check their signatures.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "localserver/player_store.h"

namespace localserver {

class SessionKeys {
  public:
    SessionKeys(PlayerStore& players, std::string replyKey, std::string middle);

    // The two encrypted parts of a known player's key, for the server-status reply. A player
    // keeps the key they were given, so a returning player's status writes nothing and a
    // request signed before it still counts; a player without a usable key gets a fresh one,
    // stored.
    std::optional<EncryptedKeyParts> PartsFor(std::string_view userId);
    // The player's current key, rebuilt from the stored parts after a restart.
    std::optional<std::string> KeyOf(std::string_view userId);
    // Drops the keys held in memory, for when a transaction that may have issued one is
    // undone; they are found again from what was stored.
    void Forget() { cache_.clear(); }

  private:
    std::optional<EncryptedKeyParts> Issue(std::string_view userId);
    std::optional<std::string> KeyFromParts(std::string_view userId,
                                            const EncryptedKeyParts& parts);

    PlayerStore& players_;
    std::string replyKey_;
    std::string middle_;
    std::map<std::string, std::string, std::less<>> cache_;
};

}  // namespace localserver
