// The catch-reward ladder's popup: the trip's progress toward the next milestone and its prize,
// a collect button once it is reached, and the upload a collect needs before the popup closes.
#pragma once

#include <glm/vec2.hpp>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"
#include "ui/own_upload_wait.h"

class PopupCatchemRewardsScript : public GenericPopupScript {
  public:
    PopupCatchemRewardsScript();

    void Awake() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;
    void PopupCleanup() override;

    // Pays the reached milestone; nothing while closing, or when no milestone is reached.
    void ButtonPressedCollect();
    void ButtonPressedQuit();
    // The ladder's help page, over the popup.
    void ButtonPressedHelp();
    // Shows the next milestone, the progress toward it and what can be done now.
    void RefreshView();

    // ===== Scene values =====
    engine::Handle<engine::Text> contestText;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Text> targetText;
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Button> collectButton;
    engine::Handle<engine::SceneObject> collectGlow;
    engine::Handle<engine::Text> catchMoreText;
    engine::Handle<engine::Text> prizeAmountText;
    engine::Handle<engine::Text> catchGoalText;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Image> orbIcon;
    engine::Handle<engine::Image> coinIcon;
    engine::Handle<engine::SceneObject> progressPanel;
    engine::Handle<engine::SceneObject> completePanel;
    engine::Handle<engine::SceneObject> savingIndicator;
    engine::Handle<engine::SceneObject> mainPanel;

    // ===== Working values =====
    bool closing = false;
    int fishNeeded = 0;
    int milestoneCurrency = 0;
    int milestoneAmount = 0;
    glm::vec2 barFullSize{0.0f};
    // A prize was collected in this opening.
    bool collected = false;

  private:
    OwnUploadWait upload_;
};
