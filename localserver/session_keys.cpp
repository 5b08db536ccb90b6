// Session keys: made from random parts, kept encrypted, derived as the client derives them.
#include "localserver/session_keys.h"

#include "localserver/random_text.h"
#include "server/protocol/protocol_signing.h"

namespace localserver {

// Issues session keys and finds them again, with a map in memory from user id to derived key in
// front of the encrypted parts in the player store. PartsFor reads the store first, since the
// reply needs the parts themselves, while KeyOf asks the map first and reads the store only on a
// miss.
SessionKeys::SessionKeys(PlayerStore& players, std::string replyKey, std::string middle)
    : players_(players), replyKey_(std::move(replyKey)), middle_(std::move(middle)) {}

std::optional<EncryptedKeyParts> SessionKeys::PartsFor(std::string_view userId) {
    // Stored parts that no longer yield a key count as none, and the player gets a new pair.
    if (auto kept = players_.KeyParts(userId); kept && KeyFromParts(userId, *kept)) return kept;
    return Issue(userId);
}

std::optional<EncryptedKeyParts> SessionKeys::Issue(std::string_view userId) {
    const auto part1 = RandomHex(12);
    const auto part2 = RandomHex(12);
    if (!part1 || !part2) return std::nullopt;
    auto encrypted1 = protocol::EncryptReplyField(*part1, replyKey_);
    auto encrypted2 = protocol::EncryptReplyField(*part2, replyKey_);
    if (!encrypted1 || !encrypted2) return std::nullopt;
    EncryptedKeyParts parts{std::move(*encrypted1), std::move(*encrypted2)};
    if (!players_.StoreKeyParts(userId, parts)) return std::nullopt;
    // Cached only after the store took the parts, so a failed write leaves no key in memory that
    // the database cannot rebuild.
    cache_.insert_or_assign(std::string(userId),
                            protocol::DeriveSessionKey(*part1, middle_, *part2));
    return parts;
}

std::optional<std::string> SessionKeys::KeyOf(std::string_view userId) {
    if (const auto it = cache_.find(userId); it != cache_.end()) return it->second;
    const auto parts = players_.KeyParts(userId);
    if (!parts) return std::nullopt;
    return KeyFromParts(userId, *parts);
}

std::optional<std::string> SessionKeys::KeyFromParts(std::string_view userId,
                                                     const EncryptedKeyParts& parts) {
    // A cached key is returned without looking at `parts`, so the map must change whenever the
    // stored parts do.
    if (const auto it = cache_.find(userId); it != cache_.end()) return it->second;
    auto key = protocol::SessionKeyFromEncryptedParts(parts.part1, parts.part2, replyKey_, middle_);
    if (key) cache_.insert_or_assign(std::string(userId), *key);
    return key;
}

}  // namespace localserver
