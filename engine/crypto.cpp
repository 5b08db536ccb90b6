// SHA-1, Base64 and AES-128-ECB through OpenSSL's EVP interface.
#include "engine/crypto.h"

#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <memory>

namespace engine::crypto {

std::string Sha1Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha1(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0f]);
    }
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u)) continue;
        if (!(std::isalnum(u) || c == '+' || c == '/' || c == '=')) return std::nullopt;
        clean.push_back(c);
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    // '=' may only close the text, at most twice.
    const auto firstPad = clean.find('=');
    if (firstPad != std::string::npos &&
        (clean.size() - firstPad > 2 ||
         clean.find_first_not_of('=', firstPad) != std::string::npos)) {
        return std::nullopt;
    }
    if (clean.empty()) return std::string{};
    std::string out(clean.size() / 4 * 3, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(clean.data()),
                                        static_cast<int>(clean.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes; drop them.
    std::size_t size = static_cast<std::size_t>(written);
    if (firstPad != std::string::npos) size -= clean.size() - firstPad;
    out.resize(size);
    return out;
}

namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<std::string> RunAes128Ecb(std::string_view input, std::string_view key,
                                        bool encrypt) {
    if (key.size() != 16) return std::nullopt;
    if (!encrypt && (input.empty() || input.size() % 16 != 0)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr,
                          reinterpret_cast<const unsigned char*>(key.data()), nullptr,
                          encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    std::string out(input.size() + 16, '\0');
    int length = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &length,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + length,
                           &tail) != 1) {
        return std::nullopt;  // bad padding
    }
    out.resize(static_cast<std::size_t>(length + tail));
    return out;
}

}  // namespace

std::optional<std::string> Aes128EcbEncrypt(std::string_view plain, std::string_view key) {
    return RunAes128Ecb(plain, key, true);
}

std::optional<std::string> Aes128EcbDecrypt(std::string_view cipher, std::string_view key) {
    return RunAes128Ecb(cipher, key, false);
}

}  // namespace engine::crypto
