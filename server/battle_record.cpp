// The battle record's rules: what each reply copies in and when the battle runs.
#include "server/battle_record.h"

#include "server/server_reply_records.h"

// The two battle ids clear to different values: battleID to 0, priorBattleID to -1.
void BattleRecord::Reset() {
    battleContestID = 0;
    battleID = 0;
    startTime = 0;
    endTime = 0;
    priorBattleID = -1;
    battleState = BATTLE_STATE_NO_BATTLE;
}

// priorBattleID is left alone, so a battle still to be closed survives this fill.
void BattleRecord::FillFromBattleReply(const BattleInfoReply& reply) {
    battleState = reply.battleState;
    battleContestID = reply.battleContestID;
    battleID = reply.battleID;
    startTime = reply.startTime;
    endTime = reply.endTime;
    ownOunces = reply.ownOunces;
    opponentNickname = reply.opponentNickname;
    opponentOunces = reply.opponentOunces;
}

// Just the result is copied: the ids, window and state stay those of the current battle.
void BattleRecord::FillFromCloserReply(const BattleCloserReply& reply) {
    ownOunces = reply.ownOunces;
    opponentNickname = reply.opponentNickname;
    opponentOunces = reply.opponentOunces;
}

// Of the three fills, this one alone sets priorBattleID, the id the closer request sends.
void BattleRecord::FillFromLogin(const PlayerDataReply& reply) {
    battleContestID = reply.battleContestID;
    battleID = reply.battleID;
    battleState = reply.battleState;
    startTime = reply.battleStartTime;
    endTime = reply.battleEndTime;
    opponentNickname = reply.opponentNickname;
    opponentOunces = reply.opponentOunces;
    priorBattleID = reply.priorBattleID;
}

bool BattleRecord::IsRunning(std::int64_t clock) const {
    // With a window of 100 to 200, a filled battle runs at 100 and at 199 but not at 200.
    return battleState == BATTLE_STATE_FILLED && startTime <= clock && clock < endTime;
}
