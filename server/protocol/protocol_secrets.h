// The protocol's secrets: built-in hidden values that a settings-store entry may replace.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace protocol {

// Settings that replace the built-in secrets; the game and the local server read the same ones.
inline constexpr std::string_view kSigningSaltSetting = "protocol.signingSalt";
inline constexpr std::string_view kSigningSaltSuffixSetting = "protocol.signingSaltSuffix";
inline constexpr std::string_view kReplyKeySetting = "protocol.replyKey";
inline constexpr std::string_view kSessionKeyMiddleSetting = "protocol.sessionKeyMiddle";

// The server component's piece of the signing salt, and the piece the game manager appends.
std::string RevealSigningSalt(const engine::SettingsStore* store);
std::string RevealSigningSaltSuffix(const engine::SettingsStore* store);
// The whole salt that ends a server-status signature.
std::string RevealFullSigningSalt(const engine::SettingsStore* store);

// The AES-128 key of the encrypted reply fields: its UTF-8 bytes, which must be 16.
std::string RevealReplyKey(const engine::SettingsStore* store);
// The text that joins the two decrypted session-key parts.
std::string RevealSessionKeyMiddle(const engine::SettingsStore* store);

}  // namespace protocol
