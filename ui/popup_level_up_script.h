// The level-up popup: celebrates the new level, gives its casts at once and its orbs on OK,
// schedules the level's tips, lake exciter and bonus-round offer, and closes once the new
// balances are uploaded, sending fishing back to its start.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/particle_system.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"
#include "ui/own_upload_wait.h"

class PopupLevelUpScript : public GenericPopupScript {
  public:
    enum LEVEL_UP_STATE : int {
        LEVEL_UP_STATE_IDLE = 0,
        LEVEL_UP_STATE_SHTING_INIT = 1,
        LEVEL_UP_STATE_SHTING_RUN = 2,
        LEVEL_UP_STATE_SHTING_CLEANUP = 3,
        LEVEL_UP_STATE_POST_SHTING_INIT = 4,
        LEVEL_UP_STATE_POST_SHTING_RUN = 5,
        LEVEL_UP_STATE_POST_SHTING_CLEANUP = 6,
        LEVEL_UP_STATE_THE_REST_INIT = 7,
        LEVEL_UP_STATE_THE_REST_RUN = 8,
        LEVEL_UP_STATE_THE_REST_CLEANUP = 9,
        MAX_NUM_LEVEL_UP_STATES = 10,
    };
    static constexpr int kSparkles = 3;
    static constexpr float kSparkleSeconds = 0.3f;
    static constexpr float kPauseSeconds = 0.5f;

    PopupLevelUpScript();

    void Awake() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;
    void PopupCleanup() override;

    // Pays the level's orbs and asks for the upload; later presses change nothing.
    void OkButtonPressed();
    // The flags that later checks turn into pages: the battle button, the lake exciter, the
    // bonus-round offer, the old-lakes reminder and the level's tip.
    void ApplyLevelUpPrompts();

    // Casts a level-up gives with `maxCasts` maximum: a fifth of them.
    static int CastsBonus(int maxCasts) { return maxCasts / 5; }

    // ===== Scene values =====
    engine::Handle<engine::ParticleSystem> celebrationParticles;
    engine::Handle<engine::Text> castsBonusText;
    // The template each sparkle is made from.
    std::string sparkleTemplate;
    engine::Handle<engine::SceneObject> savingIndicator;
    engine::Handle<engine::Button> okButton;

    // ===== Found at wake =====
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> orbsRewardText;

    // ===== This opening =====
    bool okPressed = false;
    int animState = LEVEL_UP_STATE_IDLE;
    float lastSparkleTime = 0.0f;
    float pauseStartTime = 0.0f;
    int sparkleCount = 0;
    std::vector<engine::Handle<engine::SceneObject>> sparkles;
    // What this level paid, for the trace.
    int castsGiven = 0;
    int orbsGiven = 0;

  private:
    void StepAnimation();
    void StepUploadWait();
    void SpawnSparkle();
    void DestroySparkles();
    float Now() const;

    OwnUploadWait upload_;
};
