// Signatures and reply-field cryptography on the engine's crypto helpers.
#include "server/protocol/protocol_signing.h"

#include "engine/crypto.h"

namespace protocol {

std::string ServerHash(std::string_view text) {
    return engine::crypto::Sha1Hex(text);
}

std::optional<std::string> ServerDecryptReplyField(std::string_view base64,
                                                   std::string_view replyKey) {
    const auto cipher = engine::crypto::Base64Decode(base64);
    // An engaged optional holding an empty text goes on to the cipher; only text that is not
    // Base64 stops here.
    if (!cipher) return std::nullopt;
    return engine::crypto::Aes128EcbDecrypt(*cipher, replyKey);
}

std::optional<std::string> EncryptReplyField(std::string_view plain, std::string_view replyKey) {
    const auto cipher = engine::crypto::Aes128EcbEncrypt(plain, replyKey);
    if (!cipher) return std::nullopt;
    return engine::crypto::Base64Encode(*cipher);
}

// The parts are joined without a separator and their order counts: swapping part1 and part2 gives
// another key. The key is 16 of the 40 hexadecimal digits as text, not raw hash bytes.
std::string DeriveSessionKey(std::string_view part1, std::string_view middle,
                             std::string_view part2) {
    std::string text;
    text.reserve(part1.size() + middle.size() + part2.size());
    text.append(part1).append(middle).append(part2);
    return ServerHash(text).substr(0, kSessionKeyLength);
}

// Each part is decrypted by itself, and the first failure ends the work, so no key is ever derived
// from half the input. A part that decrypts to an empty text still counts as a success.
std::optional<std::string> SessionKeyFromEncryptedParts(std::string_view encrypted1,
                                                        std::string_view encrypted2,
                                                        std::string_view replyKey,
                                                        std::string_view middle) {
    const auto part1 = ServerDecryptReplyField(encrypted1, replyKey);
    if (!part1) return std::nullopt;
    const auto part2 = ServerDecryptReplyField(encrypted2, replyKey);
    if (!part2) return std::nullopt;
    return DeriveSessionKey(*part1, middle, *part2);
}

bool SignaturesEqual(std::string_view a, std::string_view b) {
    // Unequal lengths return at once, so the time does tell a length mismatch. The check also
    // keeps b[i] in range below.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // XOR gives 0 only for equal bytes, and OR keeps every bit once set: 'a' against 'c' is
        // 0x61 ^ 0x63 = 0x02, and diff stays nonzero to the end. An early exit would tie the time
        // to the position of the difference. Letter case counts, so upper-case digits do not match
        // lower-case ones.
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return diff == 0;
}

}  // namespace protocol
