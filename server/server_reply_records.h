// The reply records: one per reply kind, made once by the server component and overwritten by
// every reply of that kind.
#pragma once

#include <cstdint>
#include <string>

#include "profile/server_player_copy.h"
#include "server/contest_top_players_reply.h"
#include "server/game_settings_reply.h"
#include "server/server_reply_record.h"

enum class ServerStatus : std::int32_t {
    SERVER_STATUS_SERVER_UP = 0,
    SERVER_STATUS_SERVER_DOWN_FOR_MAINTENANCE = 1,
    SERVER_STATUS_SERVER_GAME_UPDATE_AVAILABLE = 2,
    MAX_NUM_SERVER_STATUS = 3,
};

enum class PlayerLoginStatus : std::int32_t {
    PLAYER_LOGIN_STATUS_OK = 0,
    PLAYER_LOGIN_STATUS_BANNED = 1,
    PLAYER_LOGIN_STATUS_NICKNAME_BAN = 2,
    MAX_NUM_SERVER_STATUS = 3,
};

struct ServerStatusReply : ServerReplyRecord {
    // Kept as the number the server sent (cut to 32 bits), so a status this build does not know
    // reads as itself rather than as one it does.
    std::int32_t serverStatus = 0;
    std::string assignedUserID;
};

// What the login reply may ask the game to open once the player is fishing.
enum class ForcePopup : std::int32_t {
    FORCE_POPUP_NONE = -1,
    FORCE_POPUP_GEMS = 0,
    FORCE_POPUP_BATTLE = 1,
    FORCE_POPUP_GEAR = 2,
    FORCE_POPUP_DAILY_GIFT_AND_MOVIE = 3,
};

// The login status is the reply's status code; its bit of value 1 marks a banned player.
struct PlayerLoginReply : ServerReplyRecord {
    bool IsBanned() const {
        return (statusCode &
                static_cast<std::int32_t>(PlayerLoginStatus::PLAYER_LOGIN_STATUS_BANNED)) != 0;
    }
};

// The login reply: the server's copy of the player (which the profile takes), the current
// battle, the popup the server asks for and the gift it holds. The gift request refreshes the
// gift fields.
struct PlayerDataReply : PlayerLoginReply, ServerPlayerCopy {
    std::int64_t battleContestID = 0;
    std::int32_t battleID = 0;
    std::int32_t battleState = 0;
    std::int64_t battleStartTime = 0;
    std::int64_t battleEndTime = 0;
    std::string opponentNickname;
    std::int32_t opponentOunces = 0;
    std::int32_t priorBattleID = -1;
    // A ForcePopup value; the game manager writes -1 once it has acted on it.
    std::int32_t forcedPopup = -1;
    std::int32_t giftAmount = 0;  // 0 = no gift waits
    std::int32_t giftType = 0;
    std::string giftMessage;  // a single blank = none
};

// The statistics reply: the base fields only (status, then the server's time).
struct PlayerStatsReply : ServerReplyRecord {};

// The send-nickname reply: the server's unique id for the nickname, by which other players find
// the player. A refused nickname's reply overwrites it too; only an accepted one is taken.
struct NicknameReply : ServerReplyRecord {
    std::string nicknameUniqueID;
};

// The outcome of the oldest finished tournament the player fished in. A prize currency of 1 is
// coins and 0 orbs (not the CURRENCY_TYPE numbering).
struct ContestResultsReply : ServerReplyRecord {
    std::int32_t playerRank = 0;  // -1: no result
    std::int32_t prizeCurrency = 0;
    std::int32_t prizeAmount = 0;  // before any doubling
    std::int32_t tournamentNumber = 0;
    std::int32_t newBracketID = 0;
    std::string newBracketName;
    std::int32_t playerOunces = 0;
    std::string featuredName;
    std::int32_t featuredOunces = 0;
    std::int32_t playerFishCount = 0;
    std::int32_t featuredFishCount = 0;
};

// The records below get their own fields with the requests that fill them.
// The battle create and battle info reply: the battle as the server holds it.
struct BattleInfoReply : ServerReplyRecord {
    std::int32_t battleState = 0;
    std::int32_t battleContestID = 0;
    std::int32_t battleID = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int32_t ownOunces = 0;
    std::string opponentNickname;
    std::int32_t opponentOunces = 0;
};
// The battle closer reply: the finished battle's final weights.
struct BattleCloserReply : ServerReplyRecord {
    std::int32_t ownOunces = 0;
    std::string opponentNickname;
    std::int32_t opponentOunces = 0;
};
// The player-lookup reply: the friend found by the unique id of their nickname, and the app
// version they play.
struct PlayerLookupReply : ServerReplyRecord {
    std::string friendUserID;
    std::string friendNickname;
    std::int32_t friendMajorVersion = 0;
    std::int32_t friendMinorVersion = 0;
};
// The gift reply: its status only; the gift itself refreshes the gift fields of PlayerDataReply.
struct GiftReply : ServerReplyRecord {};
