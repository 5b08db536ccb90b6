// Texts kept out of the binary's plain strings: encoded at compile time, revealed at run time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore;

namespace hidden_detail {
// The 64-byte key every hidden text is folded with.
inline constexpr std::array<std::uint8_t, 64> kKey = {
    0x5b, 0xc1, 0x37, 0x8e, 0x12, 0xa4, 0x69, 0xf3, 0x2d, 0x90, 0x4e, 0xb7, 0x08, 0xdc, 0x73, 0x1a,
    0xe5, 0x3c, 0x96, 0x41, 0xbf, 0x0a, 0x7d, 0xc8, 0x24, 0x9b, 0x56, 0xe1, 0x3f, 0x82, 0x6c, 0xd7,
    0x19, 0xa8, 0x4b, 0xf6, 0x31, 0x8d, 0x62, 0xbc, 0x07, 0xe9, 0x54, 0x9f, 0x2a, 0xc3, 0x78, 0x15,
    0xd2, 0x6e, 0xa1, 0x3b, 0x8f, 0x44, 0xfa, 0x27, 0x93, 0x5d, 0xce, 0x0b, 0x76, 0xe4, 0x39, 0xb2};
// Marks the end of the text; never appears inside a UTF-8 text.
inline constexpr std::uint8_t kTerminator = 0xff;
}  // namespace hidden_detail

// A literal's UTF-8 bytes, XOR-folded with the key, followed by the folded terminator.
template <std::size_t N>
class HiddenString {
  public:
    consteval HiddenString(const char (&text)[N]) {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            data_[i] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(text[i]) ^
                                                 hidden_detail::kKey[i % 64]);
        }
        data_[N - 1] = hidden_detail::kTerminator ^ hidden_detail::kKey[(N - 1) % 64];
    }

    std::string Reveal() const {
        std::string out;
        out.reserve(N - 1);
        for (std::size_t i = 0; i < N; ++i) {
            const auto byte = static_cast<std::uint8_t>(data_[i] ^ hidden_detail::kKey[i % 64]);
            if (byte == hidden_detail::kTerminator) break;
            out.push_back(static_cast<char>(byte));
        }
        return out;
    }

    const std::array<std::uint8_t, N>& Data() const { return data_; }

  private:
    std::array<std::uint8_t, N> data_{};
};

// A secret that a deployment may replace: the setting `settingKey` when the store has it,
// else the built-in hidden value.
template <std::size_t N>
std::string RevealSecret(const SettingsStore* store, std::string_view settingKey,
                         const HiddenString<N>& builtIn);

}  // namespace engine

#include "engine/settings_store.h"

template <std::size_t N>
std::string engine::RevealSecret(const SettingsStore* store, std::string_view settingKey,
                                 const HiddenString<N>& builtIn) {
    if (store != nullptr && store->HasKey(settingKey)) return store->GetString(settingKey);
    return builtIn.Reveal();
}
