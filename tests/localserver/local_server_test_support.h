// Signed forms and prefixed targets for driving the local server in tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "localserver/local_server.h"
#include "server/protocol/protocol_secrets.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_layouts.h"
#include "server/protocol/reply_text.h"
#include "server/protocol/request_layout.h"

namespace test_support {

using Form = std::map<std::string, std::string>;

// Signs the values in the order given and pairs them with their field names. The result is a map
// by name, so a test can change or erase one field after signing. The terminator is the salt for a
// status request and the session key for the other requests.
inline Form SignedForm(const protocol::RequestLayout& layout,
                       const std::vector<std::string>& values, const std::string& terminator) {
    Form form;
    for (const auto& field : protocol::BuildForm(layout, protocol::BuildFormFieldNames(), values,
                                                 protocol::Sign(layout, values, terminator))) {
        form[field.name] = field.value;
    }
    return form;
}

// The ten values follow the order of the status layout, so a value must not be moved on its own.
// The id and the minor version are the two that tests vary.
inline std::vector<std::string> StatusValues(const std::string& userId,
                                             const std::string& minor = "72") {
    return {userId, "0", minor, "0", "0", "ad-id", "1", "99", "0", "0"};
}

inline std::vector<std::string> SettingsValues(const std::string& userId) {
    return {userId, "0", "72", "0", "0"};
}

// The server type is used directly as an index into the prefixes, so it must lie from 0 to
// kNumServerTypes - 1.
inline std::string Target(const protocol::RequestLayout& layout, int serverType = 3) {
    return "/" + protocol::BuildServerTypePrefixes()[serverType] +
           protocol::BuildRequestPaths()[layout.pathIndex];
}

inline localserver::Reply Post(localserver::LocalServer& server, const std::string& target,
                               const Form& form) {
    // A name that is not in the form gives nullopt, which differs from a field sent with empty
    // text. The lambda refers to the caller's form and must not be called after Post has returned.
    return server.Handle(target, [&form](const std::string& name) -> std::optional<std::string> {
        const auto it = form.find(name);
        if (it == form.end()) return std::nullopt;
        return it->second;
    });
}

// What the game does with a good server-status reply: its user id and session key.
struct Session {
    std::string userId;
    std::string key;
};

inline Session OpenSession(localserver::LocalServer& server, const std::string& userId) {
    const auto reply = Post(server, Target(protocol::ServerStatusLayout()),
                            SignedForm(protocol::ServerStatusLayout(), StatusValues(userId),
                                       protocol::RevealFullSigningSalt(nullptr)));
    const auto fields = protocol::SplitReply(reply.body);
    namespace ss = protocol::server_status;
    // A reply of another length, such as the three fields sent to an older game, gives an empty
    // session instead of a read past the end. A key that cannot be rebuilt is left empty too, so a
    // caller that compares keys should first know that they are not empty.
    if (fields.size() != static_cast<std::size_t>(ss::kFieldCount)) return {};
    const auto key = protocol::SessionKeyFromEncryptedParts(
        fields[ss::kKeyPart1], fields[ss::kKeyPart2], protocol::RevealReplyKey(nullptr),
        protocol::RevealSessionKeyMiddle(nullptr));
    return {fields[ss::kAssignedUserId], key.value_or("")};
}

}  // namespace test_support
