// The protocol's fixed texts: addresses, path prefixes, request paths and form field names.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace protocol {

// Every request carries the app's version, 0.72.0; the minor and major numbers are also
// part of every request path.
inline constexpr int kMajorVersion = 0;
inline constexpr int kMinorVersion = 72;
inline constexpr int kSubMinorVersion = 0;

inline constexpr int kNumServerTypes = 4;
inline constexpr int kNumRequestPaths = 18;
inline constexpr int kNumFormFieldNames = 92;

// Entries of the request path table, by the request that posts to them. The entries
// without a name here are free for the request kinds still to come.
namespace path {
inline constexpr int kBattle = 0;
inline constexpr int kBattleCloser = 1;
inline constexpr int kContestTopPlayers = 2;
inline constexpr int kContestResults = 3;
inline constexpr int kContestCloser = 4;
inline constexpr int kNickname = 5;
inline constexpr int kPlayerStats = 6;
inline constexpr int kUpdateHearts = 7;
inline constexpr int kPlayerLogin = 8;
inline constexpr int kGameSettings = 9;
inline constexpr int kServerStatus = 10;
inline constexpr int kPlayerLookup = 15;
inline constexpr int kGift = 17;
}  // namespace path

// Entries of the form field name table, by the role of the value sent under them.
namespace field {
inline constexpr int kUserId = 0;
inline constexpr int kRetry = 1;
inline constexpr int kSignature = 2;
inline constexpr int kAdvertisingId = 3;
inline constexpr int kBracketId = 4;
inline constexpr int kContestId = 5;
inline constexpr int kNickname = 6;
inline constexpr int kMajorVersion = 7;
inline constexpr int kMinorVersion = 8;
inline constexpr int kSubMinorVersion = 9;
inline constexpr int kAdvertisingType = 10;
inline constexpr int kPlatform = 38;
inline constexpr int kPaid = 39;
inline constexpr int kBattleRequestType = 63;
inline constexpr int kCurLevel = 64;
inline constexpr int kOrbs = 65;
inline constexpr int kOrbsToRemove = 69;
inline constexpr int kBattleId = 70;
inline constexpr int kGameTime = 73;
inline constexpr int kFriendUserId = 74;
inline constexpr int kPriorBattleId = 75;
inline constexpr int kReserved = 40;
inline constexpr int kLeaderboardType = 86;
inline constexpr int kFriendNicknameUniqueId = 89;
}  // namespace field

// Path prefixes indexed by server type (localhost, local network, development, production).
std::array<std::string, kNumServerTypes> BuildServerTypePrefixes();

std::string ProductionAddress();
std::string DevelopmentAddress();
// The address a freshly woken server component points at before a server type is chosen.
std::string DefaultAddress();

// Each path is its first piece, the major version, its second piece, the minor version and
// its third piece.
std::vector<std::string> BuildRequestPaths();
std::vector<std::string> BuildFormFieldNames();

}  // namespace protocol
