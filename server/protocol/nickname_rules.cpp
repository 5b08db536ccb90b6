/*
 * Tests a nickname's length first, then each byte against a fixed ASCII set, then for something
 * other than blanks.
 */
#include "server/protocol/nickname_rules.h"

#include <algorithm>
#include <string_view>

namespace protocol {

bool IsNicknameCharacter(char32_t c) {
    constexpr std::u32string_view kMarks = U" !$&()*@^_";
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           kMarks.find(c) != std::u32string_view::npos;
}

bool IsValidNickname(std::string_view nickname) {
    // Every allowed character is one byte, so bytes count characters here.
    if (nickname.empty() || nickname.size() > static_cast<std::size_t>(kMaxNicknameLength)) {
        return false;
    }
    // The bytes of a multi-byte UTF-8 character are 128 or more, match nothing in the set and so
    // refuse the whole name.
    const bool allAllowed = std::all_of(nickname.begin(), nickname.end(), [](char c) {
        return IsNicknameCharacter(static_cast<unsigned char>(c));
    });
    // A blank is an allowed character, so a name of blanks alone passes the first test and fails
    // here.
    return allAllowed && nickname.find_first_not_of(' ') != std::string_view::npos;
}

}  // namespace protocol
