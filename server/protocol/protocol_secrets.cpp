// Built-in secrets of the protocol, stored hidden.
#include "server/protocol/protocol_secrets.h"

#include "engine/hidden_string.h"

namespace protocol {
namespace {
constexpr engine::HiddenString kSigningSalt("q7Lr2vX9Kp4eJd1");
constexpr engine::HiddenString kSigningSaltSuffix("mT8wZ3hc");
constexpr engine::HiddenString kReplyKey("Rk5nW2qeLx8sVb4j");
constexpr engine::HiddenString kSessionKeyMiddle("u3Fy9");
}  // namespace

std::string RevealSigningSalt(const engine::SettingsStore* store) {
    return engine::RevealSecret(store, kSigningSaltSetting, kSigningSalt);
}

std::string RevealSigningSaltSuffix(const engine::SettingsStore* store) {
    return engine::RevealSecret(store, kSigningSaltSuffixSetting, kSigningSaltSuffix);
}

// The order of the halves matters, as the joined text is hashed. Each half has its own setting, so
// replacing one leaves the other built in.
std::string RevealFullSigningSalt(const engine::SettingsStore* store) {
    return RevealSigningSalt(store) + RevealSigningSaltSuffix(store);
}

// The 16-byte rule holds for the built-in value and for a replacement: with another length no
// reply field decrypts.
std::string RevealReplyKey(const engine::SettingsStore* store) {
    return engine::RevealSecret(store, kReplyKeySetting, kReplyKey);
}

// This text is hashed into the session key, so both sides must use the same one or their keys
// differ.
std::string RevealSessionKeyMiddle(const engine::SettingsStore* store) {
    return engine::RevealSecret(store, kSessionKeyMiddleSetting, kSessionKeyMiddle);
}

}  // namespace protocol
