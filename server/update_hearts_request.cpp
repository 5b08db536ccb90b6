// The update-hearts request as data for the runner.
#include "server/update_hearts_request.h"

#include "core/game_manager_script.h"
#include "server/protocol/reply_layouts.h"
#include "server/protocol/reply_text.h"
#include "server/server_script.h"

namespace uh = protocol::update_hearts;

// Sends the profile's current casts as four strings and reads back a single status number. The
// parser writes the shared nickname record only once the number has proved readable, and the fill
// function turns its answer into a malformed or a status outcome.
std::optional<std::int32_t> FillUpdateHeartsReply(const std::vector<std::string>& fields,
                                                  NicknameReply& record) {
    if (fields.size() != static_cast<std::size_t>(uh::kFieldCount)) return std::nullopt;
    protocol::FieldReader in(fields);
    const std::int32_t status = in.Int(uh::kStatusCode);
    // A failed parse shows up in the reader and not in the returned number, so this test has to
    // come before the record is written.
    if (!in.ok()) return std::nullopt;
    record.statusCode = status;
    return status;
}

const RequestKind& UpdateHeartsRequestKind() {
    static const RequestKind kind = [] {
        RequestKind k;
        k.layout = &protocol::UpdateHeartsLayout();
        k.gather = [](ServerScript&, const RequestStart&) {
            const auto& profile = GameManagerScript::profile;
            // With no profile loaded there is nothing to send; the empty optional says so, and the
            // dereferences below rely on this early return.
            if (!profile) return std::optional<std::vector<std::string>>();
            return std::optional<std::vector<std::string>>(
                {profile->userID, std::to_string(profile->GetCastsRemaining()),
                 std::to_string(profile->heartsLostStartTime),
                 profile->infiniteHearts ? "1" : "0"});
        };
        k.fill = [](ServerScript& server, const std::vector<std::string>& fields) {
            const auto status = FillUpdateHeartsReply(fields, server.messageNickname);
            if (!status) return ReplyOutcome::Malformed();
            // A nonzero status also comes this way, already written to the record; only an
            // unreadable reply counts as malformed.
            return ReplyOutcome::Status(*status);
        };
        k.expectedFieldCount = uh::kFieldCount;
        k.marksSent = false;
        return k;
    }();
    return kind;
}
