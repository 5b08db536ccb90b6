// The thank-you for a watched orbs video: it pays the orbs as it opens and, once OK is pressed,
// waits until the server has the new balance before it closes.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"

class PopupWatchedAdForOrbsScript : public GenericPopupScript {
  public:
    PopupWatchedAdForOrbsScript();

    void Update() override;
    using GenericPopupScript::PopupInitialize;
    // Opened with GAVE_ORBS_POPUP_TYPE_FROM_AD; another parameter pays nothing and shows only OK.
    void PopupInitialize(const engine::MessageArg& launch) override;
    // Once.
    void ButtonPressedOk();

    // ===== Scene parts (set by the scene) =====
    engine::Handle<engine::SceneObject> waitingIndicator;
    engine::Handle<engine::SceneObject> okButton;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> titleShadowText;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Text> messageShadowText;

    // ===== This opening =====
    bool okPressed = false;
};
