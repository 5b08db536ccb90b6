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

    // A fresh key for a known player: its two parts, encrypted with the reply key, are stored
    // and returned for the server-status reply.
    std::optional<EncryptedKeyParts> Issue(std::string_view userId);
    // The player's current key, rebuilt from the stored parts after a restart.
    std::optional<std::string> KeyOf(std::string_view userId);

  private:
    PlayerStore& players_;
    std::string replyKey_;
    std::string middle_;
    std::map<std::string, std::string, std::less<>> cache_;
};

}  // namespace localserver
