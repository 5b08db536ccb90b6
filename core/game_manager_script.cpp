#include "core/game_manager_script.h"

#include <utility>

GameManagerScript::GameManagerScript(engine::Platform platform) : platform_(std::move(platform)) {
    ResetStatics();
    // The popup base reaches the main screen's stack by message, like every other screen's.
    RegisterMessage("PushScreenOntoStack", [this] { PushScreenOntoStack(); });
    RegisterMessage("PopScreenOffStack", [this] { PopScreenOffStack(); });
}

GameManagerScript::~GameManagerScript() = default;

void GameManagerScript::Awake() {}
void GameManagerScript::Start() {}
void GameManagerScript::Update() {}
void GameManagerScript::OnApplicationFocus(bool /*hasFocus*/) {}
void GameManagerScript::OnApplicationPause(bool /*paused*/) {}
void GameManagerScript::OnApplicationQuit() {}

void GameManagerScript::ResetStatics() {
    session.reset();
    profile.reset();
    currentBattle.reset();
    gameState = GAME_STATE_FISHING_INIT;
    missReason = REASON_NONE;
    currentContestId = 0;
    liveContestID = 0;
    lastFishOunces = 0;
    castDuringBattle = false;
    advertisingId = AdvertisingIdRecord{};
    battleTutorialStarted = false;
    androidMarketPlace = AndroidMarketPlace::Unknown;
    systemZoomEnabled = false;
}
