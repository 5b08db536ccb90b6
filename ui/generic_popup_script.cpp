#include "ui/generic_popup_script.h"

#include <algorithm>
#include <utility>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "ui/popup_names.h"

namespace {

constexpr float kScaleUpSeconds = 0.1f;
constexpr float kScaleDownSeconds = 0.05f;
constexpr float kOvershoot = 1.1f;
constexpr float kEndTolerance = 1e-4f;

}  // namespace

GenericPopupScript::GenericPopupScript() {
    RegisterMessage("PopupInitialize",
                    [this](const engine::MessageArg& launch) { PopupInitialize(launch); });
    RegisterMessage("PushScreenOntoStack", [this] { PushScreenOntoStack(); });
    RegisterMessage("PopScreenOffStack", [this] { PopScreenOffStack(); });
}

void GenericPopupScript::Awake() {
    if (auto managerObject = FindSceneObject(world(), SceneName::GameManagerObject)) {
        gameManager = managerObject->GetComponent<GameManagerScript>();
    }
    // Hidden parts count too: a button the popup shows later must be locked with the rest.
    childButtons = gameObject().GetComponentsInChildren<engine::Button>(true);
    childImages = gameObject().GetComponentsInChildren<engine::Image>(true);
    imageRaycastFlags.clear();
    for (const auto& image : childImages) imageRaycastFlags.push_back(image->raycastTarget());
    panelImage = GetComponent<engine::Image>();
    backdrop = gameObject().Find(PopupBackdropName());
    designScale = transform().localScale();
}

void GenericPopupScript::SendToScreens(const char* message) const {
    if (!gameManager) return;
    gameManager->gameObject().BroadcastMessage(message);
    if (gameManager->canvasObject) gameManager->canvasObject->BroadcastMessage(message);
}

void GenericPopupScript::PopupInitialize(const engine::MessageArg& launch) {
    depthBeforeOpen_ = stackDepth;
    SendToScreens("PushScreenOntoStack");
    if (gameManager) gameManager->PopupStarted();

    const PopupLaunchRecord* record = engine::MessageArgAs<PopupLaunchRecord>(launch);
    launchRecord = record ? *record : PopupLaunchRecord{};

    engine::Handle<engine::SceneObject> sharedBackdrop;
    if (gameManager) sharedBackdrop = gameManager->sharedBackdrop;
    ShowObject(sharedBackdrop, false);
    ShowObject(backdrop, false);
    if (launchRecord.showDimmer) ShowObject(backdrop ? backdrop : sharedBackdrop, true);

    hintWasShown =
        gameManager && gameManager->gestureHint && gameManager->gestureHint->activeInHierarchy();
    if (hintWasShown) gameManager->gestureHint->SetActive(false);

    if (openSound != AUDIO_CLIP_NONE && gameManager) gameManager->PlaySound(openSound);
    isOpen = true;
}

void GenericPopupScript::PopupInitialize() {
    PopupInitialize(engine::MessageArg(-1));
}

void GenericPopupScript::PopupInitializePost(const engine::MessageArg& /*launch*/) {
    PopScreenOffStack();
}

void GenericPopupScript::PopupCleanup() {
    // A second close (two presses in one frame) must not pop the screens under it twice.
    if (!isOpen) return;
    SendToScreens("PopScreenOffStack");
    // Whether or not the popup heard its own pushes and pops, it closes as it was before it
    // opened, so that the next opening starts unlocked.
    if (stackDepth != depthBeforeOpen_) {
        stackDepth = depthBeforeOpen_;
        SetControlsLocked(stackDepth > 0);
    }
    if (gameManager) gameManager->PopupComplete(gameObject().handle());

    // A panel closed half way through its scale-in would open that small next time.
    if (isScaling) {
        if (panelImage) panelImage->transform().SetLocalScale(designScale);
        isScaling = false;
    }
    gameObject().SetActive(false);
    if (gameManager) {
        ShowObject(gameManager->sharedBackdrop, false);
        if (hintWasShown) ShowObject(gameManager->gestureHint, true);
    }
    isOpen = false;

    // Last, so that a popup the callback opens keeps the backdrop and hint it asks for.
    if (launchRecord.onClose) {
        const PopupClosedHandler onClose = launchRecord.onClose;
        onClose(PanelTransform());
    }
}

void GenericPopupScript::ShowFishingScreen(bool show) {
    if (!gameManager) return;
    gameManager->ShowSideArea(show);
    gameManager->ShowBottomArea(show);
    if (gameManager->fishingHud) gameManager->fishingHud->SetActive(show);
}

void GenericPopupScript::ShowObject(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void GenericPopupScript::SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

bool GenericPopupScript::StatsUploadArrived() {
    SessionRecord* session = GameManagerScript::session.get();
    if (!session) return true;
    if (session->statsUploadResult == -1) session->RequestStatsUpload(false, false, false, false);
    return session->statsUploadResult == 1;
}

void GenericPopupScript::SetControlsLocked(bool locked) {
    for (const auto& button : childButtons) {
        if (button) button->SetInteractable(!locked);
    }
    for (std::size_t i = 0; i < childImages.size(); ++i) {
        if (!childImages[i]) continue;
        childImages[i]->SetRaycastTarget(!locked && imageRaycastFlags[i]);
    }
}

void GenericPopupScript::PushScreenOntoStack() {
    if (stackDepth == 0) SetControlsLocked(true);
    ++stackDepth;
}

void GenericPopupScript::PopScreenOffStack() {
    // A pop with nothing pushed belongs to no screen over this one.
    if (stackDepth <= 0) {
        stackDepth = 0;
        return;
    }
    --stackDepth;
    if (stackDepth == 0) SetControlsLocked(false);
}

engine::Transform& GenericPopupScript::PanelTransform() {
    return panelImage ? panelImage->transform() : transform();
}

void GenericPopupScript::ScalePopup(bool setScale, float scale) {
    if (setScale) designScale = glm::vec3(scale);
    engine::Handle<engine::RectTransform> panel;
    if (panelImage) panel = panelImage->rectTransform();
    if (!panel) return;
    isScaling = true;
    StartSequence(PopupScaleOverTime(world().time().time(), kScaleUpSeconds, glm::vec3(0.0f),
                                     designScale * kOvershoot, panel,
                                     [this](engine::Transform& t) { PageDoneScalingUp(t); }));
}

void GenericPopupScript::PageDoneScalingUp(engine::Transform& scaled) {
    engine::Handle<engine::RectTransform> panel;
    if (panelImage) panel = panelImage->rectTransform();
    if (!panel) {
        isScaling = false;
        return;
    }
    StartSequence(PopupScaleOverTime(world().time().time(), kScaleDownSeconds, scaled.localScale(),
                                     designScale, panel,
                                     [this](engine::Transform& t) { PageDoneScalingDown(t); }));
}

void GenericPopupScript::PageDoneScalingDown(engine::Transform& /*scaled*/) {
    isScaling = false;
}

engine::Sequence GenericPopupScript::PopupScaleOverTime(
    float startTime, float interpSeconds, glm::vec3 startScale, glm::vec3 endScale,
    engine::Handle<engine::RectTransform> interpTransform, ScaleDoneCallback func) {
    const engine::Time& clock = world().time();
    // A stage of no length (or one that started long ago) is over at once, at its end scale.
    // Game time is a float: a stage within a hair of its end has ended, so that its last frame
    // is the one that sets the end scale, whatever the rounding.
    auto fraction = [&clock, startTime, interpSeconds] {
        if (!(interpSeconds > 0.0f)) return 1.0f;
        const float perc = (clock.time() - startTime) / interpSeconds;
        return perc > 1.0f - kEndTolerance ? 1.0f : perc;
    };
    auto apply = [&](float perc) {
        if (interpTransform) {
            interpTransform->transform().SetLocalScale(
                startScale + (endScale - startScale) * std::clamp(perc, 0.0f, 1.0f));
        }
    };
    float perc = fraction();
    if (perc >= 1.0f) apply(1.0f);
    while (perc < 1.0f) {
        perc = fraction();
        apply(perc);
        co_await engine::NextFrame();
    }
    if (func && interpTransform) func(interpTransform->transform());
}

void GenericPopupScript::PlayClickSound() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
}
