// The player-lookup request as data for the runner.
#include "server/player_lookup_request.h"

#include <algorithm>

#include "core/game_manager_script.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_layouts.h"
#include "server/protocol/reply_text.h"
#include "server/server_script.h"

namespace lr = protocol::player_lookup;

namespace {

// Printable ASCII only: the id is the player's typing and goes back into forms and texts.
bool IsLookupId(const std::string& id) {
    // The blank itself is excluded, so an id with a space in it is refused. Bytes above ASCII fail
    // whether `char` is signed (they are negative, below ' ') or unsigned (they are above 0x7F).
    // 32 characters pass, 33 do not.
    return !id.empty() && id.size() <= kMaxLookupIdLength &&
           std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

}  // namespace

// Works in two stages, as the meaning of the other fields hangs on the status. The status is read
// and checked alone, and the friend's fields are looked at only when it says that a player was
// found.
std::optional<std::int32_t> FillPlayerLookupReply(const std::vector<std::string>& fields,
                                                  PlayerLookupReply& record) {
    if (fields.size() != static_cast<std::size_t>(lr::kFieldCount)) return std::nullopt;
    protocol::FieldReader in(fields);
    const std::int32_t status = in.Int(lr::kStatusCode);
    if (!in.ok()) return std::nullopt;
    // The remaining fields are not parsed here, so odd content in them does not make the reply
    // malformed. The friend's id, nickname and version keep the values of an earlier lookup; only
    // the status tells that they are not the answer to this one.
    if (status != lr::kFound) {
        record.statusCode = status;
        return status;
    }
    PlayerLookupReply found = record;
    found.statusCode = status;
    found.friendUserID = in.Text(lr::kFriendUserId);
    found.friendNickname = in.Text(lr::kFriendNickname);
    found.friendMajorVersion = in.Int(lr::kFriendMajorVersion);
    found.friendMinorVersion = in.Int(lr::kFriendMinorVersion);
    // The second check covers the two version numbers. If one fails, even the status is not
    // stored, because it so far exists only in `found`.
    if (!in.ok()) return std::nullopt;
    record = found;
    return status;
}

const RequestKind& PlayerLookupRequestKind() {
    static const RequestKind kind = [] {
        RequestKind k;
        k.layout = &protocol::PlayerLookupLayout();
        k.gather = [](ServerScript& server, const RequestStart&) {
            const auto& profile = GameManagerScript::profile;
            // The profile is tested first and dereferenced only below. An unusable id gives no
            // values, so it never goes into a request.
            if (!profile || !IsLookupId(server.friendNicknameUniqueID)) {
                return std::optional<std::vector<std::string>>();
            }
            return std::optional<std::vector<std::string>>({
                profile->userID,
                std::to_string(protocol::kMajorVersion),
                std::to_string(protocol::kMinorVersion),
                std::to_string(protocol::kSubMinorVersion),
                server.friendNicknameUniqueID,
            });
        };
        k.fill = [](ServerScript& server, const std::vector<std::string>& fields) {
            const auto status = FillPlayerLookupReply(fields, server.messagePlayerLookup);
            if (!status) return ReplyOutcome::Malformed();
            return ReplyOutcome::Status(*status);
        };
        k.expectedFieldCount = lr::kFieldCount;
        // Success is `kFound` here, not 0 as in the login or gift replies, so it has to be set
        // explicitly.
        k.successStatusCode = lr::kFound;
        // An answer that the player was not found would not change on a second try, so it ends the
        // request; malformed replies take the separate Malformed() path.
        k.onOtherStatus = AttemptVerdict::kEnd;
        k.marksSent = true;
        k.waitsForTables = true;
        return k;
    }();
    return kind;
}
