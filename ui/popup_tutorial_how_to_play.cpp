// The how-to-play walk-through inside the tutorial popup: one demonstration per page, and the
// hand that walks over the rod button.
#include "core/scene_toggle.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "ui/popup_tutorial_main.h"

void PopupTutorialMain::SettingsHowToPlay_ActivateMainArea(engine::Transform& /*popup*/) {
    SetShown(howToPlayArea, true);
    SetShown(howToPlayMainArea, true);
}

void PopupTutorialMain::SettingsHowToPlay_DeactivateMainArea(engine::Transform& /*popup*/) {
    SetShown(howToPlayMainArea, false);
}

void PopupTutorialMain::SettingsHowToPlay_ActivatePressRod(engine::Transform& /*popup*/) {
    SetShown(howToPlayPressRod, true);
    handDemoRunning = true;
    // A loop left over from a showing just before would walk the hand twice as fast.
    StopSequence(handDemo_);
    handDemo_ = StartSequence(StartHandDemo());
}

void PopupTutorialMain::SettingsHowToPlay_DeactivatePressRod(engine::Transform& /*popup*/) {
    SetShown(howToPlayPressRod, false);
    handDemoRunning = false;
}

void PopupTutorialMain::SettingsHowToPlay_ActivateFishInSplashes(engine::Transform& /*popup*/) {
    SetShown(howToPlayFishInSplashes, true);
}

void PopupTutorialMain::SettingsHowToPlay_DeactivateFishInSplashes(engine::Transform& /*popup*/) {
    SetShown(howToPlayFishInSplashes, false);
}

void PopupTutorialMain::SettingsHowToPlay_ActivateSwipeUp(engine::Transform& /*popup*/) {
    SetShown(howToPlaySwipeUp, true);
}

void PopupTutorialMain::SettingsHowToPlay_DeactivateSwipeUp(engine::Transform& /*popup*/) {
    SetShown(howToPlaySwipeUp, false);
    SetShown(howToPlayArea, false);
}

engine::Sequence PopupTutorialMain::StartHandDemo() {
    return HandDemoLoop();
}

engine::Sequence PopupTutorialMain::HandDemoLoop() {
    while (handDemoRunning) {
        // Without stops the hand stays where it is; an index past the list starts it over.
        const int count = static_cast<int>(handPositions.size());
        if (count > 0) {
            if (handPositionIndex < 0 || handPositionIndex >= count) handPositionIndex = 0;
            const engine::Handle<engine::SceneObject>& stop =
                handPositions[static_cast<std::size_t>(handPositionIndex)];
            if (demoHand && stop) {
                demoHand->transform().SetLocalPosition(stop->transform().localPosition());
            }
            handPositionIndex = (handPositionIndex + 1) % count;
        }
        co_await engine::WaitSeconds(kHandStopSeconds);
    }
}
