#include "server/protocol/protocol_signing.h"

#include <gtest/gtest.h>

#include "server/protocol/protocol_secrets.h"
#include "server/protocol/request_layout.h"

namespace {

using namespace protocol;

const std::string kKey = "0123456789abcdef";
// "alpha" and "beta" under kKey, AES-128-ECB with PKCS#7.
const std::string kAlpha = "AhtZoloicNd3TgnGDpmzmQ==";
const std::string kBeta = "l/D+b44L+fTuXuBpvA5/5w==";

TEST(ProtocolSigning, ServerStatusSignatureKnownAnswer) {
    const std::vector<std::string> values = {"player-1", "0", "72", "0", "0",
                                             "ad id&x",  "1", "99", "0", "0"};
    EXPECT_EQ(SignatureText(ServerStatusLayout(), values, "SALT"), "player-107200ad id&x19900SALT");
    EXPECT_EQ(Sign(ServerStatusLayout(), values, "SALT"),
              "404654d95515250ac0c1a456e2eab52da389873d");
}

TEST(ProtocolSigning, GameSettingsSignatureEndsWithTheSessionKey) {
    const std::vector<std::string> values = {"player-1", "0", "72", "0", "1"};
    EXPECT_EQ(GameSettingsLayout().end, SignatureEnd::kSessionKey);
    EXPECT_EQ(Sign(GameSettingsLayout(), values, "0123456789abcdef"),
              "9d212f934c668e1f362c1c9c1a514cf97be61e1d");
}

TEST(ProtocolSigning, SessionKeyFromKnownEncryptedParts) {
    EXPECT_EQ(ServerDecryptReplyField(kAlpha, kKey), "alpha");
    EXPECT_EQ(SessionKeyFromEncryptedParts(kAlpha, kBeta, kKey, "-mid-"), "50a41d6c85034814");
    EXPECT_EQ(DeriveSessionKey("alpha", "-mid-", "beta").size(), kSessionKeyLength);
}

TEST(ProtocolSigning, BrokenKeyPartsGiveNoKey) {
    const struct {
        const char* what;
        std::string part;
    } cases[] = {
        {"not Base64", "AhtZoloi*Nd3TgnGDpmzmQ=="},
        {"not whole Base64", "AhtZoloicNd3TgnGDpmzm"},
        {"not whole blocks", "AhtZoloicNd3TgnG"},
        {"bad padding", "hWJ98EUed0DrJgsd8fT8ZA=="},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(SessionKeyFromEncryptedParts(kAlpha, c.part, kKey, "-").has_value()) << c.what;
        EXPECT_FALSE(SessionKeyFromEncryptedParts(c.part, kBeta, kKey, "-").has_value()) << c.what;
    }
    // A reply key of the wrong length decrypts nothing.
    EXPECT_FALSE(ServerDecryptReplyField(kAlpha, "short").has_value());
}

TEST(ProtocolSigning, ServerEncryptionRoundTripsWithTheBuiltInKey) {
    const auto key = RevealReplyKey(nullptr);
    ASSERT_EQ(key.size(), 16u);
    const auto encrypted = EncryptReplyField("part one", key);
    ASSERT_TRUE(encrypted.has_value());
    EXPECT_EQ(ServerDecryptReplyField(*encrypted, key), "part one");
}

TEST(ProtocolSigning, SignatureComparison) {
    EXPECT_TRUE(SignaturesEqual("abc", "abc"));
    EXPECT_FALSE(SignaturesEqual("abc", "abd"));
    EXPECT_FALSE(SignaturesEqual("abc", "abcd"));
    EXPECT_FALSE(SignaturesEqual("", "a"));
}

}  // namespace
