// What a nickname may hold: the characters a player can type into it and how many.
#pragma once

#include <string_view>

namespace protocol {

inline constexpr int kMaxNicknameLength = 25;

// ASCII digits and letters, and the ten marks space ! $ & ( ) * @ ^ _. Nothing else travels:
// no tab or line end that would split a reply, no accents or other scripts.
bool IsNicknameCharacter(char32_t c);

// One to kMaxNicknameLength nickname characters, not all of them blanks.
bool IsValidNickname(std::string_view nickname);

}  // namespace protocol
