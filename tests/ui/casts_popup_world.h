// The popup test scene with the two popups about casts built and known to the game manager, a
// player out of casts, and settings for prices and refills.
#pragma once

#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "ui/popup_casts_builders.h"

namespace ui_test {

struct CastsPopupWorld : PopupWorld {
    CastsPopupWorld() {
        outOfCasts = BuildOutOfCastsPopup(*popups);
        hearts = BuildHeartsReplenishedPopup(*popups);
        manager->outOfCastsPopup = outOfCasts->gameObject().handle();
        manager->heartsReplenishedPopup = hearts->gameObject().handle();
        OpenGame();
        SessionRecord& s = Session();
        s.orbsPer15Casts = 15;
        s.adCastsReward = 5;
        s.castRefillSeconds = 600;
        s.serverTimeNow = 100000;
        s.adsPerBlock = 3;
        Profile().SetCastsRemaining(0);
        Profile().heartsLostStartTime = s.serverTimeNow;
    }

    static SessionRecord& Session() { return *GameManagerScript::session; }
    static PlayerProfile& Profile() { return *GameManagerScript::profile; }

    // As the cast button opens it; scaled in, so a finger finds its buttons.
    void OpenOutOfCasts() {
        manager->StartPopup(manager->outOfCastsPopup, true, -1);
        ASSERT_TRUE(outOfCasts->isOpen);
        Frames(12);
    }

    // The upload the popups asked for, as the server would end it.
    static void EndUpload(int result) {
        Session().statsUploadPending = false;
        Session().statsUploadTicket = -1;
        Session().statsUploadResult = result;
    }

    engine::Handle<PopupOutOfCastsScript> outOfCasts;
    engine::Handle<PopupHeartsReplenishedScript> hearts;
};

}  // namespace ui_test
