// The scripted player's quick battle: from the lake it opens the battle page, enters a quick
// battle, closes the page and fishes on; the battle's own pages are answered as they come.
#include <algorithm>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "core/game_manager_script.h"
#include "server/battle_record.h"
#include "ui/popup_battle_script.h"

namespace app {

namespace {

enum BattleStep { kTapBattleButton, kTapQuickBattle, kAwaitEntry, kAwaitPageClosed };

// How long each step waits for what it looks for before it gives the battle up: the page's
// opening and settling, the entry's reply (its retries included), the page's closing.
constexpr int kPageFrames = 60 * 5;
constexpr int kEntryFrames = 60 * 40;
// Entry closes shortly before a tournament's end; the player leaves the last minutes alone.
constexpr std::int64_t kEntryMarginSeconds = 60;

const PopupBattleScript* OpenBattlePage(const GameManagerScript& manager) {
    for (const auto* page :
         {&manager.battlePageQuick, &manager.battlePageQuickDaily, &manager.firstBattlePageQuick,
          &manager.battlePageDaily, &manager.firstBattlePageDaily}) {
        if (!*page || !(*page)->activeInHierarchy()) continue;
        const auto script = (*page)->GetComponent<PopupBattleScript>();
        if (script && script->isOpen) return script.get();
    }
    return nullptr;
}

// Whether a quick battle can be entered now: none under way or awaiting its results, the
// player's level reached, the entry affordable (or free), and the tournament not about to end.
bool QuickBattleOffered() {
    const auto& battle = GameManagerScript::currentBattle;
    const auto& session = GameManagerScript::session;
    const auto& profile = GameManagerScript::profile;
    if (!battle || !session || !profile) return false;
    if (battle->battleState != BATTLE_STATE_NO_BATTLE || battle->priorBattleID != -1 ||
        session->finalBattleInfoTicket != -1) {
        return false;
    }
    const std::int32_t level = session->GetBattleTutorialLevel();
    if (level < 0 || profile->GetLevel() < level) return false;
    if (profile->GetOrbs() < session->GetBattleEntryOrbs() &&
        !GameManagerScript::battleTutorialStarted) {
        return false;
    }
    const std::int64_t left =
        BattleCountdownSeconds(BATTLE_STATE_NO_BATTLE, 0, 0, session->GetClock(),
                               session->GetContestLength(), session->GetContestStartHour());
    const std::int64_t closes = GameManagerScript::IsProductionBuild()
                                    ? PopupBattleScript::kEntryClosesSeconds
                                    : PopupBattleScript::kEntryClosesSecondsTest;
    return left >= closes + kEntryMarginSeconds;
}

}  // namespace

bool Autoplay::BattleErrand(ErrandState& state) {
    const auto manager = host_.manager();
    if (!manager) return false;
    const PopupBattleScript* page = OpenBattlePage(*manager);
    switch (state.step) {
        case kTapBattleButton:
            // Its moment: the player stands idle at the lake and a battle can be entered. The
            // button is tapped in the frames that follow, once it has been seen to stand still.
            // A run computed faster than real time battles only where the server's clock
            // follows the game's: elsewhere the battle would start and end at other moments for
            // the two.
            if (!state.started) return host_.LocalServerOnGameClock() && QuickBattleOffered();
            if (TapButtonNamed("BattleButton")) {
                NextStep(state);
                return true;
            }
            if (manager->openPopupCount != 0 || !QuickBattleOffered()) {
                // Something came up over the lake first: the errand waits for its next moment.
                state = ErrandState{};
                return true;
            }
            // A button that never stands still to be tapped ends the errand for this round.
            return state.frames < kPageFrames;
        case kTapQuickBattle:
            if (page == nullptr) return state.frames < kPageFrames;
            if (TapButtonNamed("QuickBattleButton")) {
                NextStep(state);
                return true;
            }
            if (state.frames < kPageFrames) return true;
            // This page offers no quick battle after all: leave it.
            state.step = kAwaitEntry;
            state.frames = kEntryFrames;
            return true;
        case kAwaitEntry:
            if (page == nullptr) return false;
            // The page shows OK again once the entry's reply is in.
            if ((!page->entryInFlight ||
                 (page->requestSpinner && page->requestSpinner->activeInHierarchy())) &&
                state.frames < kEntryFrames) {
                return true;
            }
            if (TapButtonNamed("OkButton")) NextStep(state);
            return state.frames < kEntryFrames + kPageFrames;
        case kAwaitPageClosed:
            return page != nullptr && state.frames < kPageFrames;
        default:
            return false;
    }
}

}  // namespace app
