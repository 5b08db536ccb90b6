// The gift request as data for the runner.
#include "server/gift_request.h"

#include "core/game_manager_script.h"
#include "server/protocol/reply_layouts.h"
#include "server/protocol/reply_text.h"
#include "server/server_script.h"

namespace gr = protocol::gift;

// Asks the server for a waiting gift and spreads the answer over two records: the status goes to
// the gift reply, the gift itself to the player data that the login also fills. FillGiftReply
// reads all the fields before it writes any, and GiftRequestKind wires it to the profile and the
// server's records.
std::optional<std::int32_t> FillGiftReply(const std::vector<std::string>& fields, GiftReply& record,
                                          PlayerDataReply& gift) {
    if (fields.size() != static_cast<std::size_t>(gr::kFieldCount)) return std::nullopt;
    protocol::FieldReader in(fields);
    const std::int32_t status = in.Int(gr::kStatusCode);
    const std::int32_t amount = in.Int(gr::kGiftAmount);
    const std::int32_t type = in.Int(gr::kGiftType);
    // As the login reply keeps it: a single blank means no message.
    const std::string message = in.RawText(gr::kGiftMessage);
    // One check covers the four reads above. They went into locals, so a bad number in any of them
    // leaves both records untouched.
    if (!in.ok()) return std::nullopt;
    record.statusCode = status;
    // The amount and type must be whole numbers even when the status is not 0, but only status 0
    // lets them replace the gift.
    if (status == 0) {
        gift.giftAmount = amount;
        gift.giftType = type;
        gift.giftMessage = message;
    }
    return status;
}

const RequestKind& GiftRequestKind() {
    static const RequestKind kind = [] {
        RequestKind k;
        k.layout = &protocol::GiftLayout();
        k.gather = [](ServerScript&, const RequestStart&) {
            const auto& profile = GameManagerScript::profile;
            // Both values come from the profile, so without one there is nothing to send and an
            // empty optional is returned.
            if (!profile) return std::optional<std::vector<std::string>>();
            return std::optional<std::vector<std::string>>({profile->userID, profile->nickname});
        };
        k.fill = [](ServerScript& server, const std::vector<std::string>& fields) {
            const auto status = FillGiftReply(fields, server.messageGift, server.messagePlayerData);
            if (!status) return ReplyOutcome::Malformed();
            return ReplyOutcome::Status(*status);
        };
        k.expectedFieldCount = gr::kFieldCount;
        k.marksSent = false;
        return k;
    }();
    return kind;
}
