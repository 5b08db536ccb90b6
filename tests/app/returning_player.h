// A returning player for the tests that play a round: logged in once, past the tutorial, and the
// server told so, so that a later session in the same data folder starts on the lake.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game_host.h"
#include "core/fishing_tutorial_type.h"
#include "core/game_manager_script.h"
#include "profile/player_profile.h"

namespace app_test {

// Boot, handshake and splash take a few seconds of game time; the wait gives up well past that.
inline constexpr int kFramesToLogIn = 60 * 30;

// Starts a game and steps it until the player is logged in (bounded).
inline bool LogIn(app::GameHost& host) {
    std::string error;
    if (!host.Start(error)) {
        ADD_FAILURE() << error;
        return false;
    }
    for (int frame = 0; frame < kFramesToLogIn && !host.ConnectedAndLoggedIn(); ++frame) {
        host.Step();
    }
    return host.ConnectedAndLoggedIn() && GameManagerScript::profile != nullptr;
}

// In a logged-in game: puts every tutorial page behind the player (the nickname entry too, unless
// `nicknameChosen` is false) and waits until the server has the stats that carry it (bounded).
// False when the upload never went through.
inline bool PutTutorialBehindThePlayer(app::GameHost& host, bool nicknameChosen = true) {
    PlayerProfile& profile = *GameManagerScript::profile;
    profile.welcomeTutorialShown = true;
    profile.enterNicknameShown = nicknameChosen;
    profile.talentTutorialShown = true;
    for (int step = 1; step < PlayerProfile::kTutorialStepCount; ++step) {
        MarkTutorialStepDone(profile, static_cast<FISHING_TUTORIAL_TYPE>(step));
    }
    SessionRecord& session = *GameManagerScript::session;
    session.RequestStatsUpload(false, false, false, false);
    for (int frame = 0; frame < kFramesToLogIn && session.statsUploadResult == 0; ++frame) {
        host.Step();
    }
    return session.statsUploadResult == 1;
}

}  // namespace app_test
