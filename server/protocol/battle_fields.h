// Positions of the battle requests' values and of their replies.
#pragma once

namespace protocol {

// The battle create and battle info requests share one path and one form.
namespace battle {
// The request's values, in form and signing order.
inline constexpr int kUserId = 0;
inline constexpr int kRequestType = 1;
inline constexpr int kContestId = 2;
inline constexpr int kCurLevel = 3;
inline constexpr int kOrbs = 4;
inline constexpr int kOrbsToRemove = 5;
inline constexpr int kBattleId = 6;
inline constexpr int kGameTime = 7;
inline constexpr int kFriendUserId = 8;
inline constexpr int kValueCount = 9;

// What `requestType` asks for.
inline constexpr int kRequestTournamentCreate = 0;
inline constexpr int kRequestInfo = 1;
inline constexpr int kRequestFriendCreate = 2;
inline constexpr int kRequestQuickCreate = 3;
// The friend's id a request that names no friend sends.
inline constexpr const char* kNoFriend = "0000";

// The reply: the status (0 accepted), then the battle.
inline constexpr int kReplyStatusCode = 0;
inline constexpr int kReplyBattleState = 1;
inline constexpr int kReplyContestId = 2;
inline constexpr int kReplyBattleId = 3;
inline constexpr int kReplyStartTime = 4;
inline constexpr int kReplyEndTime = 5;
inline constexpr int kReplyOwnOunces = 6;
inline constexpr int kReplyOpponentNickname = 7;
inline constexpr int kReplyOpponentOunces = 8;
inline constexpr int kReplyFieldCount = 9;
}  // namespace battle

namespace battle_closer {
inline constexpr int kUserId = 0;
inline constexpr int kPriorBattleId = 1;
inline constexpr int kValueCount = 2;

inline constexpr int kReplyStatusCode = 0;
inline constexpr int kReplyOwnOunces = 1;
inline constexpr int kReplyOpponentNickname = 2;
inline constexpr int kReplyOpponentOunces = 3;
inline constexpr int kReplyFieldCount = 4;
}  // namespace battle_closer

}  // namespace protocol
