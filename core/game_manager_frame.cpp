// The frame: start-up step, server clock, the connection gate, contest id, popups, state machine.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace {
using Status = SessionRecord::CONNECTION_STATUS;
using State = SessionRecord::CONNECTION_STATE;
}  // namespace

// Numbers the contest periods, with the boundaries shifted by the offset. With an offset of 2
// hours and a period of 86400 seconds, time 180000 gives 172800 / 86400 = 2, and one second
// earlier still gives 1. A period that is not positive gives 0 and avoids a division by zero.
std::int64_t GameManagerScript::ContestIdAt(std::int64_t serverTimeNow,
                                            std::int64_t periodOffsetHours,
                                            std::int64_t periodSeconds) {
    if (periodSeconds <= 0) return 0;
    return (serverTimeNow - periodOffsetHours * 3600) / periodSeconds;
}

bool GameManagerScript::ConnectedAndLoggedIn() const {
    return session->connectionStatus == Status::STATUS_CONNECTED &&
           session->connectionState == State::STATE_CONNECTED_AND_LOGGED_IN;
}

void GameManagerScript::AdvanceServerClock() {
    if (session->connectionStatus != Status::STATUS_CONNECTED) return;
    if (session->resetElapsedTime) {
        session->resetElapsedTime = false;
        secondsSinceServerSync = 0.0;
    } else {
        secondsSinceServerSync += world().time().deltaTime();
    }
    const std::int64_t now =
        session->loginServerTime + static_cast<std::int64_t>(std::floor(secondsSinceServerSync));
    // Whatever set the base, the clock the game reads never runs back.
    session->serverTimeNow = std::max(session->serverTimeNow, now);
}

// Accepts only a time ahead of the clock. With base 1000, clock 1005 and a server time of 1010,
// the base becomes 1005; the 5 seconds already counted then give 1010 again in the next frame.
void GameManagerScript::SyncServerTime(std::int64_t serverTime) {
    if (!session || serverTime <= session->serverTimeNow) return;
    // Raising the base keeps the clock there in every later frame, not just this one.
    session->loginServerTime += serverTime - session->serverTimeNow;
    session->serverTimeNow = serverTime;
}

void GameManagerScript::FirstLoggedInFrame() {
    if (session->firstLoggedInFrameDone) return;
    session->firstLoggedInFrameDone = true;
    // A missing profile is handled like an unfinished welcome step: no fish are spawned and the
    // screen is pushed.
    if (profile && profile->tutorialDone[TUTORIAL_TYPE_WELCOME]) {
        RespawnFish(true);
    } else {
        // The tutorial's first cast gives the main buttons back.
        PushScreenOntoStack();
    }
}

void GameManagerScript::RunGameStateStep() {
    ++stateMachineSteps;
    // The step is counted even when the state is out of range and nothing runs.
    if (gameState < GAME_STATE_FISHING_INIT || gameState >= MAX_NUM_GAME_STATES) return;
    RunStateMachine(gameState);
}

// The clock advances before the contest id, the popups and the state machine, so all of them see
// this frame's time. The last three calls run without a login too.
void GameManagerScript::Update() {
    if (!session) return;
    StartupServerStep();
    AdvanceServerClock();
    if (ConnectedAndLoggedIn()) {
        if (session->restartPending) {
            session->restartPending = false;
            // The clock has already advanced this frame, so this flag takes effect in the next
            // one, where AdvanceServerClock starts counting from zero again.
            session->resetElapsedTime = true;
        }
        liveContestID = ContestIdAt(session->serverTimeNow, session->contestPeriodOffsetHours,
                                    session->contestPeriodSeconds);
        if (liveContestID != tracedLiveContestID_) {
            tracedLiveContestID_ = liveContestID;
            Trace("contest", {{"live", std::to_string(liveContestID)}});
        }
        FirstLoggedInFrame();
        // An open popup holds the state machine, and so does one that CheckPendingPopups reports.
        // The check itself is skipped while a popup is open. The HUD refresh below goes on either
        // way.
        if (openPopupCount == 0 && !CheckPendingPopups()) RunGameStateStep();
        UpdateHud();
    }
    RestartDailyGiftAlertWhenDue();
    WatchConnection();
    UpdateDebugOverlay();
}

void GameManagerScript::WatchConnection() {
    const int status = static_cast<int>(session->connectionStatus);
    const int state = static_cast<int>(session->connectionState);
    if (status != tracedConnectionStatus_ || state != tracedConnectionState_) {
        tracedConnectionStatus_ = status;
        tracedConnectionState_ = state;
        Trace("connection",
              {{"state", SessionRecord::ConnectionStateName(session->connectionState)},
               {"status", SessionRecord::ConnectionStatusName(session->connectionStatus)}});
    }
    TraceGameStateChange();
}

// Grants at most one level per call and carries the surplus over: 130 points with 100 needed leave
// 30. curLevel is not raised here; levelUpPending records the level-up and blocks another until it
// is back at 0.
bool GameManagerScript::CheckForLevelUp() {
    if (!profile || levelUpPending != 0 || profile->curLevel >= kHighestLevelIndex) return false;
    const int needed = GetExperienceNeeded(experienceTable, profile->curLevel);
    if (profile->experienceThisLevel < needed) return false;
    profile->experienceThisLevel -= needed;
    levelUpPending = 1;
    return true;
}

void GameManagerScript::ShowConnectStatusText(std::string_view text) {
    if (connectStatusText != text) connectStatusText.assign(text);
    WriteText(loadingScreenText, text);
    // The splash's own copy goes with the splash once the game opens.
    if (session && !session->settingsReceived && splashStatusText) {
        WriteText(splashStatusText, text);
    }
}

// Answers true only when this call started a reconnect. The checks keep repeated calls from
// pushing another screen while one attempt is under way. Setting the status to not connected also
// stops the server clock.
bool GameManagerScript::ReconnectToServer() {
    if (!session) return false;
    if (session->reconnectRequested || session->restartPending ||
        session->connectionState == State::STATE_BAD_CONNECTION) {
        return false;
    }
    session->reconnectRequested = true;
    session->connectionStatus = Status::STATUS_NOT_CONNECTED;
    if (loadingScreen) loadingScreen->SetActive(true);
    ShowConnectStatusText("Reconnecting...");
    PushScreenOntoStack();
    session->connectionState = State::STATE_NOT_CONNECTED;
    return true;
}

// The index is bounded first and the names count from 1, so index 0 gives "Landscape\Landscape1".
std::string GameManagerScript::LandscapePath(int lakeIndex) {
    return "Landscape\\Landscape" + std::to_string(BoundLakeIndex(lakeIndex) + 1);
}

bool GameManagerScript::PlaceLakeLandscape(int lakeIndex) {
    const std::string path = LandscapePath(lakeIndex);
    // Tested before the old landscape is touched, so a missing template leaves the current one
    // standing and answers false.
    if (!world().resources().HasTemplate(path)) return false;
    if (currentLandscape) {
        // Destroyed only at the end of the frame; hidden now, it is never seen beside the new one.
        currentLandscape->SetActive(false);
        world().Destroy(currentLandscape);
    }
    currentLandscape = world().Instantiate(path, landscapeParent);
    return true;
}
