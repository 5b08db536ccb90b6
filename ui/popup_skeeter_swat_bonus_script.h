// The skeeter-swatting round: for half a minute mosquitoes turn up one by one at random places
// and wobble about; each one swatted pays coins or, now and then, an orb, straight into the
// profile. A mosquito left alone flies off after three seconds. The totals show at the end, and
// the player leaves once the new balances have reached the server.
#pragma once

#include <cstdint>
#include <string>

#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_pointer_event.h"
#include "engine/ui_text.h"
#include "ui/bonus_round_popup_script.h"
#include "ui/skeeter_swat_pieces.h"

class PopupSkeeterSwatBonusScript : public BonusRoundPopupScript {
  public:
    enum SkeeterState : int {
        STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT = 0,
        STATE_WAITING_FOR_WELCOME_TO_COMPLETE_RUN = 1,
        STATE_TUTORIAL_INIT = 2,
        STATE_TUTORIAL_RUN = 3,
        STATE_READY_SET_GO_INIT = 4,
        STATE_READY_SET_GO_RUN = 5,
        STATE_READY_SET_GO_CLEANUP = 6,
        STATE_BONUS_INIT = 7,
        STATE_BONUS_RUN = 8,
        STATE_BONUS_CLEANUP = 9,
        STATE_BONUS_PAUSE_FOR_RESULTS = 10,
        STATE_RESULTS_INIT = 11,
        STATE_RESULTS_RUN = 12,
        STATE_RESULTS_CLEANUP = 13,
        STATE_WAIT_FOR_SAVE = 14,
        STATE_WAIT_FOR_SAVE_COMPLETE = 15,
        MAX_NUM_BONUS_STATES = 16,
    };
    static constexpr int coinsPerSwat = 50;
    static constexpr const char* kGameOverState = "GameOver";
    // The mosquitoes' area keeps this tag; whatever else is under it goes when the popup closes.
    static constexpr const char* kMosquitoAreaTag = "TAG_MosquitoArea";
    // How long "TIME'S UP!" stands before the results.
    static constexpr float kGameOverSeconds = 2.0f;

    struct Difficulty {
        float spawnInterval = 1.1f;
        float orbChancePercent = 0.0f;
    };
    // By the player's level index and the orbs a round should pay at the lowest levels: a
    // mosquito every 1.1 s up to level index 6, every 0.7 s from 50, and an orb chance that
    // spreads those orbs over the mosquitoes of a round of `roundSeconds`.
    static Difficulty DifficultyFor(int levelIndex, int orbsPerRound, std::int64_t roundSeconds);
    // A swat with the draw `draw` (0 to 99) pays coins rather than an orb.
    static bool SwatPaysCoins(int draw, float orbChancePercent);

    PopupSkeeterSwatBonusScript();

    void Start() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;
    void PopupCleanup() override;
    void WelcomeFadeOutComplete() override;
    void ResultsSlideoutComplete() override;

    void TutorialComplete();
    void ButtonPressedOk();
    // A finger down on `mosquito`: a swat while play runs.
    void TouchedMosquito(const engine::PointerEventData& data,
                         const engine::Handle<MosquitoScript>& mosquito);
    // A new mosquito at a random place in the area.
    engine::Handle<MosquitoScript> SpawnMosquito();

    // ===== Scene values =====
    std::string arenaTemplate;
    std::string mosquitoTemplate;
    std::string scorePopupTemplate;
    engine::Handle<engine::SceneObject> mosquitoArea;
    engine::Handle<engine::SceneObject> playHud;
    engine::Handle<engine::Text> gameOverText;

    // ===== Working values =====
    int state = STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT;
    bool closeRequested = false;
    engine::Handle<engine::SceneObject> arenaInstance;
    engine::Handle<engine::Camera> arenaCamera;
    float lastSpawnTime = 0.0f;
    float gameOverTime = 0.0f;
    float spawnInterval = 1.1f;
    float orbChancePercent = 0.0f;
    int coinMultiplier = 1;

  private:
    // Builds the arena and puts its camera where the fishing camera looks from; false (with a
    // debug line) when the scene lacks the arena or its camera.
    bool PrepareArena();
    void ScoreSwat(const engine::SceneObject& mosquito);
    void ClearMosquitoArea();
};
