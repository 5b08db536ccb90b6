// The base of every popup: opening and closing with the game manager, the launch record, the
// backdrop, the popup's own screen stack, the scale-in and the click sound.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "core/popup_launch_record.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/sequence.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"

class GameManagerScript;

// A popup lives on its own scene object, inactive while closed. The game manager opens it with
// StartPopup, which activates the object (so the wake step runs at the first opening) and sends
// "PopupInitialize" with the launch record. A derived popup:
//   wake step      runs the base wake step first;
//   PopupInitialize runs the base one first, then its own set-up, usually ScalePopup, and ends
//                  with PopupInitializePost, which gives the popup its own buttons;
//   per-frame step calls the base one; most work only while isOpen;
//   PopupCleanup   does its own tear-down and ends with the base one.
// Button handlers set a flag and the per-frame step closes the popup on the next frame.
class GenericPopupScript : public engine::Component {
  public:
    // Both run with a transform: the end of a scale stage, and the tutorial's page callbacks.
    using ScaleDoneCallback = std::function<void(engine::Transform&)>;
    using PopupTransformCallback = PopupClosedHandler;

    GenericPopupScript();

    // The wake step: finds the manager, the popup's controls, panel, backdrop and design scale.
    void Awake() override;
    // The per-frame step; nothing in the base.
    void Update() override {}

    // The open step; `launch` is the PopupLaunchRecord of StartPopup (anything else opens the
    // popup as the default record would).
    virtual void PopupInitialize(const engine::MessageArg& launch);
    // The close step.
    virtual void PopupCleanup();
    // The end of the open step: undoes the push the popup heard from its own opening.
    void PopupInitializePost(const engine::MessageArg& launch);
    // Opens without a launch record.
    void PopupInitialize();

    // The popup's own stack of screens laid over it: the first push locks its buttons and touch
    // targets, the pop back to 0 unlocks them. A pop at 0 does nothing.
    void PushScreenOntoStack();
    void PopScreenOffStack();

    // Scales the panel in from 0 to 1.1 times the design scale in 0.1 s, then back to the design
    // scale in 0.05 s. With `setScale` the design scale becomes `scale` first.
    void ScalePopup(bool setScale, float scale);
    // Scales `interpTransform` from `startScale` to `endScale` over `interpSeconds` counted from
    // `startTime` (game time), one step a frame; the frame after the end scale was set it runs
    // `func`. The caller starts it.
    engine::Sequence PopupScaleOverTime(float startTime, float interpSeconds, glm::vec3 startScale,
                                        glm::vec3 endScale,
                                        engine::Handle<engine::RectTransform> interpTransform,
                                        ScaleDoneCallback func);
    void PageDoneScalingUp(engine::Transform& scaled);
    void PageDoneScalingDown(engine::Transform& scaled);
    bool IsPopupScaling() const { return isScaling; }

    void PlayClickSound();

    // ===== Scene values =====
    int openSound = -1;  // an AUDIO_CLIP played on opening; -1 plays none

    // ===== Found at wake =====
    engine::Handle<GameManagerScript> gameManager;
    engine::Handle<engine::Image> panelImage;
    engine::Handle<engine::SceneObject> backdrop;
    std::vector<engine::Handle<engine::Button>> childButtons;
    std::vector<engine::Handle<engine::Image>> childImages;
    std::vector<bool> imageRaycastFlags;
    glm::vec3 designScale{1.0f};

    // ===== This opening =====
    PopupLaunchRecord launchRecord;
    int stackDepth = 0;
    bool isScaling = false;
    bool hintWasShown = false;
    bool isOpen = false;

  protected:
    // Locks (or gives back) the popup's own buttons and touch targets.
    void SetControlsLocked(bool locked);
    // The fishing screen's side and bottom areas and its controls, which popups over the fishing
    // screen hide while they are up.
    void ShowFishingScreen(bool show);
    // Shows or hides a part of the scene that may be absent.
    static void ShowObject(const engine::Handle<engine::SceneObject>& object, bool shown);
    // Writes a text of the scene that may be absent.
    static void SetText(const engine::Handle<engine::Text>& text, std::string value);
    // For popups that close once the server has what they changed: asks for the statistics
    // upload again when the last one failed, and answers whether it has succeeded (true
    // without a session, which has nothing to wait for).
    static bool StatsUploadArrived();

  private:
    // Sends `message` through the manager's object, then through the canvas.
    void SendToScreens(const char* message) const;
    engine::Transform& PanelTransform();

    // The stack depth the popup had before this opening, given back when it closes.
    int depthBeforeOpen_ = 0;
};
