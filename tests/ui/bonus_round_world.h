// The popup test scene with the level-up popup, the choice, the two button-played rounds and the
// catch-reward ladder's popup built and known to the game manager, the game open and the chain
// free to run.
#pragma once

#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "ui/bonus_round_popup_builders.h"
#include "ui/popup_choose_bonus_round_builder.h"

namespace ui_test {

struct BonusRoundWorld : PopupWorld {
    BonusRoundWorld() {
        levelUp = BuildLevelUpPopup(*popups);
        choose = BuildChooseBonusRoundPopup(*popups);
        bigSpin = BuildBigSpinBonusPopup(*popups);
        luck = BuildPressYerLuckBonusPopup(*popups);
        catchem = BuildCatchemRewardsPopup(*popups);
        manager->levelUpPopup = levelUp->gameObject().handle();
        manager->chooseBonusRoundPopup = choose->gameObject().handle();
        manager->bigSpinBonusPopup = bigSpin->gameObject().handle();
        manager->pressYerLuckBonusPopup = luck->gameObject().handle();
        manager->catchemRewardsPopup = catchem->gameObject().handle();
        OpenGame();
        manager->titlePageDismissed = true;
        manager->startupLakesCheck = false;
        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    }

    static SessionRecord& Session() { return *GameManagerScript::session; }
    static PlayerProfile& Profile() { return *GameManagerScript::profile; }

    // The upload the popups asked for, as the periodic save takes it up and the server ends it.
    static void EndUpload(int result) {
        SessionRecord& s = Session();
        if (s.statsUploadTicket == -1) s.StatsUploadTaken(900);
        s.StatsUploadFinished(result == 1);
    }

    // Frames until `done` holds, at most `limit`; answers whether it did.
    template <class Done>
    bool FramesUntil(Done done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    engine::Handle<PopupLevelUpScript> levelUp;
    engine::Handle<PopupChooseBonusRoundScript> choose;
    engine::Handle<PopupBigSpinBonusScript> bigSpin;
    engine::Handle<PopupPressYerLuckBonusScript> luck;
    engine::Handle<PopupCatchemRewardsScript> catchem;
};

}  // namespace ui_test
