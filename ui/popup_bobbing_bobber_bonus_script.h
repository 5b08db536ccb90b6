// The nibbling-bobbers round: a field of bobbers on the water at the player's spot. For half a
// minute they bob and, each at its own moments, nibble; a tap on a nibbling bobber lifts a
// crappie or a catfish (coins) or a bass (an orb), paid at once. A nibble left alone takes that
// bobber away. The round ends when the time is up or no bobber is left; the totals show, and the
// player leaves once the new balances have reached the server.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "ui/bonus_round_popup_script.h"
#include "ui/bouncing_bobber_script.h"

class PopupBobbingBobberBonusScript : public BonusRoundPopupScript {
  public:
    enum BobbingBobberState : int {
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
        STATE_BONUS_WAITING_FOR_BOBBERS_TO_DEACTIVATE = 10,
        STATE_RESULTS_INIT = 11,
        STATE_RESULTS_RUN = 12,
        STATE_RESULTS_CLEANUP = 13,
        STATE_WAIT_FOR_SAVE = 14,
        STATE_WAIT_FOR_SAVE_COMPLETE = 15,
        MAX_NUM_BOBBING_BOBBER_STATES = 16,
    };
    static constexpr const char* kBobberTag = "BouncingBobberTag";
    static constexpr const char* kBobberColliderTag = "BobberColliderTag";
    static constexpr const char* kGameOverState = "GameOver";
    // How far a tap reaches over the water.
    static constexpr float kTouchReach = 80.0f;
    // How long the end words stand after the last bobber has stopped.
    static constexpr float kGameOverSeconds = 2.0f;

    PopupBobbingBobberBonusScript();

    void Start() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;
    void PopupCleanup() override;
    void ResultsSlideoutComplete() override;
    // Only reached when the scene gives no welcome animation: the round goes on without one.
    void WelcomeFadeOutComplete() override { WelcomeAnimationComplete(); }

    void WelcomeAnimationComplete();
    void BobbingBobberBonusTutorialComplete();
    void ButtonPressedOk();
    // A bobber's catch: the pop-up over the fish, on the canvas. The bobber destroys it.
    engine::Handle<engine::SceneObject> ShowFishScore(float x, float y, float z, int prizeType,
                                                      int amount);
    // A tap at a screen point: the bobber it falls on (through the fishing camera) is pressed.
    bool PressAt(glm::vec2 screenPoint);

    // ===== Scene values =====
    std::string bobberFieldTemplate;
    std::string scorePopupTemplate;
    engine::Handle<engine::SceneObject> playHud;
    engine::Handle<engine::Text> gameOverText;

    // ===== Working values =====
    int state = STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT;
    bool closeRequested = false;
    bool touchHandled = false;
    engine::Handle<engine::SceneObject> bobberFieldInstance;
    std::vector<engine::Handle<engine::SceneObject>> bobberObjects;
    std::vector<engine::Handle<BouncingBobberScript>> bobbers;
    bool anyBobberActive = false;
    float gameOverTime = 0.0f;

  private:
    // Lays the field on the water at the player's spot, facing the way the fishing camera
    // looks; false (with a debug line) when there is no field, spot or bobber to play with.
    bool PlaceField();
    void HandleTouch();
    bool AnyBobberShown() const;
    void DestroyField();
};
