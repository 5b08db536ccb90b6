// A player-login reply as the server sends it, field by field, for tests to change.
#pragma once

#include <string>
#include <vector>

#include "server/protocol/player_fields.h"
#include "server/protocol/reply_text.h"

namespace test_support {

// A good reply for a new player "u-1": everything 0, no contests, no battle, no gift.
inline std::vector<std::string> LoginReplyFields() {
    namespace pl = protocol::player_login;
    std::vector<std::string> fields(pl::kFieldCount, "0");
    fields[pl::kUserId] = "u-1";
    fields[pl::kNickname] = "Reeler";
    fields[pl::kFriendCode] = " ";
    fields[pl::kRankTitle] = "Beginner";
    fields[pl::kCastsRemaining] = "6";
    fields[pl::kPreviousContests] = " ";
    fields[pl::kLakesUnlocked] = "1";
    fields[pl::kCurrentTalentUpgrade] = "-1";
    fields[pl::kOpponentNickname] = " ";
    fields[pl::kPriorBattleId] = "-1";
    fields[pl::kForcedPopup] = "-1";
    fields[pl::kGiftMessage] = " ";
    return fields;
}

inline std::string Joined(const std::vector<std::string>& fields) {
    protocol::ReplyBuilder reply;
    for (const auto& f : fields) reply.Add(f);
    return reply.Text();
}

}  // namespace test_support
