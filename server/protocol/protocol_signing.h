// Request signatures, the encrypted reply fields and the session key derived from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace protocol {

inline constexpr std::size_t kSessionKeyLength = 16;

// SHA-1 of the text's UTF-8 bytes as 40 lower-case hexadecimal digits.
std::string ServerHash(std::string_view text);

// Base64 text -> AES-128-ECB (PKCS#7) plaintext under the reply key; nullopt for bad Base64,
// a wrong key length, a cipher text that is not whole blocks or bad padding.
std::optional<std::string> ServerDecryptReplyField(std::string_view base64,
                                                   std::string_view replyKey);
// The server's side of the same: plaintext -> Base64 of its cipher text.
std::optional<std::string> EncryptReplyField(std::string_view plain, std::string_view replyKey);

// The first 16 digits of ServerHash(part1 + middle + part2).
std::string DeriveSessionKey(std::string_view part1, std::string_view middle,
                             std::string_view part2);

// Both encrypted parts of a server-status reply -> the session key; nullopt when either
// part does not decrypt.
std::optional<std::string> SessionKeyFromEncryptedParts(std::string_view encrypted1,
                                                        std::string_view encrypted2,
                                                        std::string_view replyKey,
                                                        std::string_view middle);

// Compares two signatures in time that does not depend on where they differ.
bool SignaturesEqual(std::string_view a, std::string_view b);

}  // namespace protocol
