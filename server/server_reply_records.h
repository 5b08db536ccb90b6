// The reply records: one per reply kind, made once by the server component and overwritten by
// every reply of that kind.
#pragma once

#include <cstdint>
#include <string>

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

// The records below get their own fields with the requests that fill them.
struct PlayerLoginReply : ServerReplyRecord {};
struct PlayerDataReply : PlayerLoginReply {};
struct PlayerStatsReply : ServerReplyRecord {};
struct ContestResultsReply : ServerReplyRecord {};
struct ContestTopPlayersReply : ServerReplyRecord {};
struct NicknameReply : ServerReplyRecord {};
struct BattleInfoReply : ServerReplyRecord {};
struct BattleCloserReply : ServerReplyRecord {};
struct PlayerLookupReply : ServerReplyRecord {};
struct GiftReply : ServerReplyRecord {};
