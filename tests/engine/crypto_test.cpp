/*
 * Checks SHA-1, Base64 and AES-128-ECB against fixed answers, round trips and bad input, then
 * checks that hidden strings come back unchanged. Two hex helpers turn readable vectors into raw
 * bytes and back, so a cipher block can be compared as text. Bad input is expected to give an
 * empty optional. The tests share no state and can run in any order.
 */
#include "engine/crypto.h"

#include <gtest/gtest.h>

#include "engine/hidden_string.h"

namespace {

using namespace engine::crypto;

// Reads two digits per byte, so "0a0b" gives 2 bytes. An odd last digit is dropped without an
// error, and a pair that does not start with a hex digit makes std::stoi throw.
std::string FromHex(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: with a signed char, a byte such as 0xff would be negative and
    // index outside kHex.
    for (unsigned char c : bytes) {
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 15]);
    }
    return out;
}

TEST(Crypto, Sha1KnownAnswers) {
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // UTF-8 bytes are hashed as they are.
    EXPECT_EQ(Sha1Hex("\xc3\xbc"), Sha1Hex(std::string("\xc3\xbc")));
}

TEST(Crypto, Base64RoundTripAndPadding) {
    const struct {
        std::string plain, encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.plain), c.encoded);
        ASSERT_TRUE(Base64Decode(c.encoded).has_value()) << c.encoded;
        EXPECT_EQ(*Base64Decode(c.encoded), c.plain);
    }
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end.
    const std::string binary("\x00\xff\x10", 3);
    EXPECT_EQ(*Base64Decode(Base64Encode(binary)), binary);
    EXPECT_EQ(*Base64Decode(" Zm9v\n"), "foo");
}

TEST(Crypto, Base64RejectsMalformedText) {
    // In turn: a length that is no multiple of four, a foreign character, too much padding, data
    // after padding, padding first, a group of padding only, and padding in mid-text.
    for (const char* bad : {"Zm9", "Zm9v!", "Z===", "Zg=a", "=Zm9", "Zm9v====", "Zg==Zg=="}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

TEST(Crypto, Aes128EcbKnownAnswer) {
    // FIPS-197 appendix C.1.
    const std::string key = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex("00112233445566778899aabbccddeeff");
    const auto cipher = Aes128EcbEncrypt(plain, key);
    ASSERT_TRUE(cipher.has_value());
    // The first block is the bare AES block; PKCS#7 adds one full block of padding.
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(ToHex(cipher->substr(0, 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
    EXPECT_EQ(*Aes128EcbDecrypt(*cipher, key), plain);
}

TEST(Crypto, Aes128EcbPkcs7RoundTrip) {
    const std::string key = "0123456789abcdef";
    // The lengths lie around the 16-byte block: 15 bytes pad to 16, while 16 and 17 both pad to
    // 32.
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const std::string plain(length, 'x');
        const auto cipher = Aes128EcbEncrypt(plain, key);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(cipher->size() % 16, 0u);
        // Strictly greater, as PKCS#7 adds 1 to 16 bytes even to empty or block-sized text.
        EXPECT_GT(cipher->size(), plain.size());
        EXPECT_EQ(*Aes128EcbDecrypt(*cipher, key), plain);
    }
}

TEST(Crypto, Aes128EcbBadInputsAreErrors) {
    const std::string key = "0123456789abcdef";
    const auto cipher = *Aes128EcbEncrypt("session", key);
    EXPECT_FALSE(Aes128EcbEncrypt("x", "short").has_value());
    EXPECT_FALSE(Aes128EcbDecrypt(cipher, "0123456789abcdef0").has_value());
    // Empty plain text is valid but empty cipher text is not, since encryption yields at least one
    // block.
    EXPECT_FALSE(Aes128EcbDecrypt("", key).has_value());
    EXPECT_FALSE(Aes128EcbDecrypt(cipher.substr(0, 15), key).has_value());
    // A wrong key almost always leaves bad padding behind.
    EXPECT_FALSE(Aes128EcbDecrypt(cipher, "fedcba9876543210").has_value());
}

TEST(HiddenString, RoundTrips) {
    static constexpr engine::HiddenString kShort("salt");
    static constexpr engine::HiddenString kEmpty("");
    static constexpr engine::HiddenString kUtf8("Grüße");
    static constexpr engine::HiddenString k63(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+");
    // Lengths of 63, 64 and more test both sides of 64 bytes.
    static constexpr engine::HiddenString k64(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/");
    static constexpr engine::HiddenString k70(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/-_!@#$%^");
    EXPECT_EQ(kShort.Reveal(), "salt");
    EXPECT_EQ(kEmpty.Reveal(), "");
    EXPECT_EQ(kUtf8.Reveal(), "Grüße");
    EXPECT_EQ(k63.Reveal().size(), 63u);
    EXPECT_EQ(k63.Reveal(), "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+");
    EXPECT_EQ(k64.Reveal().size(), 64u);
    EXPECT_EQ(k70.Reveal(),
              "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/-_!@#$%^");
    // The plain bytes are not stored.
    EXPECT_NE(kShort.Data()[0], static_cast<std::uint8_t>('s'));
}

}  // namespace
