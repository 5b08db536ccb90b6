// The game's copy of the one battle the player is in: its window, its state and both weights.
#pragma once

#include <cstdint>
#include <string>

struct BattleInfoReply;
struct BattleCloserReply;
struct PlayerDataReply;

enum BATTLE_STATE : std::int32_t {
    BATTLE_STATE_NO_BATTLE = 0,
    BATTLE_STATE_NEEDS_FILLING = 1,  // entered, waiting for an opponent
    BATTLE_STATE_FILLED = 2,         // matched with an opponent
};

class BattleRecord {
  public:
    BattleRecord() { Reset(); }

    // Clears the ids, the window and the state; the last weights and the opponent's name stay
    // for the pages that still show them.
    void Reset();
    void FillFromBattleReply(const BattleInfoReply& reply);
    void FillFromCloserReply(const BattleCloserReply& reply);
    void FillFromLogin(const PlayerDataReply& reply);
    // Matched, and the clock inside [startTime, endTime).
    bool IsRunning(std::int64_t clock) const;

    std::int64_t battleContestID = 0;
    std::int32_t battleID = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    // A finished battle still to be closed; -1 when there is none.
    std::int32_t priorBattleID = -1;
    std::int32_t ownOunces = 0;
    std::string opponentNickname;
    std::int32_t opponentOunces = 0;
    std::int32_t battleState = BATTLE_STATE_NO_BATTLE;
};
