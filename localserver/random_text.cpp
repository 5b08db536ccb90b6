// Random texts through OpenSSL's generator.
#include "localserver/random_text.h"

#include <openssl/rand.h>

#include <vector>

namespace localserver {

// Writes each random byte as two hex digits, high half first, so 16 bytes give 32 characters and
// the byte 0x3a becomes "3a"; a generator failure gives no text.
std::optional<std::string> RandomHex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) return std::nullopt;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes * 2);
    for (unsigned char b : raw) {
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 0x0f]);
    }
    return text;
}

}  // namespace localserver
