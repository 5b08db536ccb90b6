// Digest, encoding and cipher helpers on OpenSSL's libcrypto.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

// SHA-1 of the bytes of `text`, as 40 lower-case hexadecimal digits.
std::string Sha1Hex(std::string_view text);

// Standard Base64 (RFC 4648 alphabet, '=' padding) of raw bytes.
std::string Base64Encode(std::string_view bytes);

// Decodes standard Base64; surrounding white space is ignored. Any other stray character,
// or a length that is not whole, answers nullopt.
std::optional<std::string> Base64Decode(std::string_view text);

// AES-128 in ECB mode with PKCS#7 padding. The key must be exactly 16 bytes.
// A wrong key length, a cipher text that is not whole blocks or bad padding answers nullopt.
std::optional<std::string> Aes128EcbEncrypt(std::string_view plain, std::string_view key);
std::optional<std::string> Aes128EcbDecrypt(std::string_view cipher, std::string_view key);

}  // namespace engine::crypto
