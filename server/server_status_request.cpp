// The server-status request as data for the runner.
#include "server/server_status_request.h"

#include "server/protocol/protocol_secrets.h"
#include "server/protocol/protocol_tables.h"
#include "server/server_script.h"
#include "server/server_status_fill.h"

// Describes the server-status exchange as data: one function gathers the client's facts into an
// ordered list of strings, the other passes the reply to FillServerStatusReply, hands any session
// key to the server object and turns the result into an outcome. The platform is reduced to a
// known value on its way into that list.
std::int32_t PlatformValueSent(MarketplaceType platform) {
    switch (platform) {
        case MarketplaceType::MARKETPLACE_ANDROID_GOOGLE_PLAY:
        case MarketplaceType::MARKETPLACE_ANDROID_AMAZON:
        case MarketplaceType::MARKETPLACE_IOS:
            return static_cast<std::int32_t>(platform);
        default:
            return 99;
    }
}

const RequestKind& ServerStatusRequestKind() {
    // Built by the lambda on the first call and shared by all later ones. The stored functions
    // capture nothing, so whatever varies per request reaches them through their parameters.
    static const RequestKind kind = [] {
        RequestKind k;
        k.layout = &protocol::ServerStatusLayout();
        k.gather = [](ServerScript& server, const RequestStart& start) {
            const ClientFacts facts = server.ReadClientFacts();
            // The values carry no names, only positions, so reordering them changes the meaning of
            // the request.
            return std::optional<std::vector<std::string>>({
                facts.userID,
                std::to_string(protocol::kMajorVersion),
                std::to_string(protocol::kMinorVersion),
                std::to_string(protocol::kSubMinorVersion),
                std::to_string(start.argument),
                facts.advertisingID,
                std::to_string(static_cast<std::int32_t>(facts.advertisingType)),
                std::to_string(PlatformValueSent(facts.platformType)),
                std::to_string(facts.isPaid),
                "0",
            });
        };
        k.fill = [](ServerScript& server, const std::vector<std::string>& fields) {
            const auto* store = server.Settings();
            const auto fill = FillServerStatusReply(fields, protocol::RevealReplyKey(store),
                                                    protocol::RevealSessionKeyMiddle(store),
                                                    server.messageServerStatus);
            if (!fill) return ReplyOutcome::Malformed();
            // The key is stored before the status code is reported, so a reply with a refusing
            // status still installs the key it carried. A reply without a key does not call the
            // setter.
            if (fill->sessionKey) server.SetSessionKey(*fill->sessionKey);
            return ReplyOutcome::Status(fill->statusCode);
        };
        k.marksSent = true;
        k.waitsForTables = true;
        k.pollWaitsAroundPost = true;
        return k;
    }();
    return kind;
}
