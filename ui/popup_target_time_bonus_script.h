// Target Time: a shooting gallery of swinging targets in a small 3-D range of its own. Each touch
// fires one shot along the range camera's ray; coin faces pay coins, gem faces orbs and X faces
// cost coins, paid at the hit. The game ends once a target has finished its last round.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/physics.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "ui/bonus_round_popup_script.h"
#include "ui/target_script.h"

// The nearest of `hits` (nearest first, as RaycastAll gives them) whose collider bears `tag`.
std::optional<engine::RaycastHit> NearestTaggedHit(const std::vector<engine::RaycastHit>& hits,
                                                   std::string_view tag);

class PopupTargetTimeBonusScript : public BonusRoundPopupScript {
  public:
    enum TargetTimeState : int {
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
        STATE_PLAYING_GAME_OVER_ANIMATION = 10,
        STATE_WAIT_AFTER_GAME_OVER_ANIMATION = 11,
        STATE_RESULTS_INIT = 12,
        STATE_RESULTS_RUN = 13,
        STATE_RESULTS_CLEANUP = 14,
        STATE_WAIT_FOR_SAVE = 15,
        STATE_WAIT_FOR_SAVE_COMPLETE = 16,
        MAX_NUM_TARGET_TIME_STATES = 17,
    };
    enum SceneType : int { SCENE_TYPE_EASY = 0, SCENE_TYPE_MEDIUM = 1, SCENE_TYPE_HARD = 2 };
    static constexpr const char* kGameOverState = "GameOver";

    struct Variant {
        int sceneType = SCENE_TYPE_EASY;
        int totalRounds = 5;
    };
    // The range's variant and the rounds of a game by the highest unlocked lake.
    static Variant VariantFor(int highestUnlockedLake);
    static std::string VariantName(int sceneType);
    static std::string TargetGroupName();
    static std::string TargetTag();

    PopupTargetTimeBonusScript();

    void Start() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;
    void PopupCleanup() override;
    void WelcomeFadeOutComplete() override;
    void ResultsSlideoutComplete() override;

    void TargetTimeBonusTutorialComplete();
    void ButtonPressedOk();
    void GameOverComplete();
    // The hit effect in the range and the score over the hit face; the target keeps the score.
    engine::Handle<engine::SceneObject> ShowTargetScore(glm::vec3 worldPosition, int kind,
                                                        int points);
    // One shot at a screen point: true when an open target was hit (and paid).
    bool Shoot(glm::vec2 screenPoint);

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> playHud;
    engine::Handle<engine::Text> roundsText;
    engine::Handle<engine::SceneObject> gameOverText;
    engine::Handle<engine::SceneObject> scoreParent;
    std::string rangeTemplate;
    std::string scorePopupTemplate;
    std::string hitEffectTemplate;
    float targetOpenSeconds = 5.0f;

    // ===== Working values =====
    int state = STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT;
    bool closeRequested = false;
    bool touchHandled = false;
    engine::Handle<engine::SceneObject> rangeInstance;
    engine::Handle<engine::SceneObject> activeVariant;
    engine::Handle<engine::Camera> rangeCamera;
    std::vector<engine::Handle<TargetScript>> targets;
    int totalRounds = 5;
    float gameOverTime = 0.0f;

  private:
    // Builds the range and finds its variant, camera and targets; false (with a debug line)
    // when the scene lacks one of them.
    bool PrepareRange();
    void UpdateRounds();
    void HandleTouch();
};
