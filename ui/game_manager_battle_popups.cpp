// The battle's moments on the fishing screen: the battle record and its HUD answers, the login's
// battle, the four popup checks and the battle button's pages.
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "profile/notification_manager.h"
#include "server/battle_record.h"
#include "server/game_settings_reply.h"
#include "server/server_reply_records.h"
#include "server/server_script.h"

// Starts over with an empty record. The hooks look up currentBattle when called instead of
// capturing this record, so they follow any later replacement.
void GameManagerScript::CreateBattleRecord() {
    currentBattle = std::make_shared<BattleRecord>();
    InstallBattleHudHooks();
}

// Hooks that need the manager hold a handle and test it on each call, as CloseHandler does, rather
// than keeping a bare this pointer. The others read only the shared battle and session.
void GameManagerScript::InstallBattleHudHooks() {
    const auto self = GetComponent<GameManagerScript>();
    hudHooks.battleNow = [self]() -> std::optional<HudBattleView> {
        if (!self || !currentBattle || !session) return std::nullopt;
        const BattleRecord& battle = *currentBattle;
        if (!battle.IsRunning(session->GetClock())) return std::nullopt;
        return HudBattleView{battle.opponentNickname, battle.opponentOunces, battle.endTime};
    };
    // Looks at the record alone, not the clock: a filled battle keeps its badge past its end time
    // until SettleBattle sets priorBattleID.
    hudHooks.battleBadgeShown = [] {
        return currentBattle && currentBattle->battleState == BATTLE_STATE_FILLED &&
               currentBattle->priorBattleID == -1;
    };
    battleIsRunning = [] {
        return currentBattle && session && currentBattle->IsRunning(session->GetClock());
    };
    battleState = [] { return currentBattle ? currentBattle->battleState : 0; };
    hudHooks.settleBattle = [self] {
        if (self) self->SettleBattle();
    };
}

// Files an ended battle under priorBattleID, where -1 means none is held. If battle 42 ends at
// 1000, a call at 999 changes nothing and a call at 1000 stores 42. Later calls then skip the
// copy, which makes repeated calls harmless to the stored ID.
void GameManagerScript::SettleBattle() {
    if (!currentBattle || !session) return;
    BattleRecord& battle = *currentBattle;
    if (battle.battleState == BATTLE_STATE_FILLED && session->GetClock() >= battle.endTime &&
        battle.priorBattleID == -1) {
        battle.priorBattleID = battle.battleID;
    }
    // Runs on every call, not just when a battle ends, and after the copy so that priorBattleID is
    // already up to date.
    CheckForBattleRefund();

    TraceBattleChange();
}

// The caller must have checked currentBattle, as SettleBattle does. The joined text serves as a
// fingerprint: state 2, ID 42, no nickname and weights 0 and 130 give "2/42/-/0/130". An identical
// fingerprint ends the call, so a trace is written only when one of these values changes.
void GameManagerScript::TraceBattleChange() {
    const BattleRecord& battle = *currentBattle;
    const std::string opponent =
        battle.opponentNickname.empty() ? std::string("-") : battle.opponentNickname;
    std::string shown = std::to_string(battle.battleState) + "/" + std::to_string(battle.battleID) +
                        "/" + opponent + "/" + std::to_string(battle.ownOunces) + "/" +
                        std::to_string(battle.opponentOunces);
    if (shown == tracedBattle) return;
    tracedBattle = std::move(shown);
    Trace("battle", {{"state", std::to_string(battle.battleState)},
                     {"id", std::to_string(battle.battleID)},
                     {"opponent", opponent},
                     {"own_oz", std::to_string(battle.ownOunces)},
                     {"opponent_oz", std::to_string(battle.opponentOunces)}});
}


// True when the login brought a current battle or an earlier one still held in priorBattleID;
// false also when there is no record to fill.
bool GameManagerScript::FillBattleFromLogin(const PlayerDataReply& reply) {
    if (!currentBattle) return false;
    currentBattle->FillFromLogin(reply);
    return currentBattle->battleState != BATTLE_STATE_NO_BATTLE ||
           currentBattle->priorBattleID != -1;
}

void GameManagerScript::OpenBattlePopup(const ObjectHandle& popup) {
    StartPopup(popup, false, 0);
}

bool GameManagerScript::PopupCheckForBattleBegins() {
    if (gameState != GAME_STATE_FISHING_RUN || !currentBattle || !session || !profile) {
        return false;
    }
    const BattleRecord& battle = *currentBattle;
    const std::int64_t clock = session->GetClock();
    // Besides a filled battle that has started, this needs no weight landed yet, no earlier battle
    // held and no previous pass through here.
    if (battle.battleState != BATTLE_STATE_FILLED || clock < battle.startTime ||
        profile->battleOunces != 0 || battle.priorBattleID != -1 || battleBeginsShown) {
        return false;
    }
    session->finalBattleInfoTicket = -1;
    // Marked before the end time and popup are checked. For a battle from 100 to 200 first seen at
    // 250, the start counts as shown and no popup opens, then or later, while the flag stays set.
    battleBeginsShown = true;
    if (profile->battleJoined == 0 && notificationManager) {
        notificationManager->CancelLocalNotification(NOTIFICATION_TYPE_BATTLE);
    }
    if (clock >= battle.endTime || !battleBeginsPopup) return false;
    OpenBattlePopup(battleBeginsPopup);
    return true;
}

bool GameManagerScript::PopupCheckForBattleComplete() {
    if (gameState != GAME_STATE_FISHING_RUN || !currentBattle || !session) return false;
    const BattleRecord& battle = *currentBattle;
    // priorBattleID is left out on purpose of this test's scope: the popup can still open after
    // SettleBattle has filed the battle. A missing popup returns before the flag is set, so the
    // check stays armed.
    if (battle.battleState != BATTLE_STATE_FILLED || session->GetClock() < battle.endTime ||
        battleCompleteShown || !battleCompletePopup) {
        return false;
    }
    battleCompleteShown = true;
    OpenBattlePopup(battleCompletePopup);
    return true;
}

// The pending flag survives until the player is fishing and the popup exists, so a result that
// arrives mid-fight is shown afterwards.
bool GameManagerScript::PopupCheckForBattleResults() {
    if (gameState != GAME_STATE_FISHING_RUN || !battleResultsPending || !battleResultsPopup) {
        return false;
    }
    battleResultsPending = false;
    OpenBattlePopup(battleResultsPopup);
    return true;
}

// Shares the results popup and its launch value of 0 with PopupCheckForBattleResults; only the
// pending flag differs.
bool GameManagerScript::PopupCheckForBattleRefund() {
    if (gameState != GAME_STATE_FISHING_RUN || !battleRefundPending || !battleResultsPopup) {
        return false;
    }
    battleRefundPending = false;
    OpenBattlePopup(battleResultsPopup);
    return true;
}

void GameManagerScript::ButtonPressedBattlePage() {
    const GameSettingsReply& settings = GameSettings();
    // battleTutorialStarted is set when the battle-button reminder is served. From then on the
    // first-battle pages replace the full ones, unless firstBattleMode is 1.
    if (battleTutorialStarted && settings.firstBattleMode != 1) {
        OpenBattlePopup(settings.firstBattleType != 0 ? firstBattlePageQuick
                                                      : firstBattlePageDaily);
        return;
    }
    GotoFullBattlePage();
}

void GameManagerScript::GotoFullBattlePage() {
    switch (GameSettings().fullBattleType) {
        case 1:
            OpenBattlePopup(battlePageQuick);
            break;
        case 0:
            OpenBattlePopup(battlePageDaily);
            break;
        // Any value other than 0 or 1, including one this code does not know, leads to the
        // combined page.
        default:
            OpenBattlePopup(battlePageQuickDaily);
            break;
    }
}
