// The tutorial popup's page callbacks: what each page switches on the game screen.
#include <string>

#include "core/audio_clip_ids.h"
#include "core/fishing_tutorial_type.h"
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "fishing/image_array_script.h"
#include "ui/popup_talent_upgrades_script.h"
#include "ui/popup_tutorial_main.h"
#include "ui/target_time_points.h"

namespace {

using ObjectHandle = engine::Handle<engine::SceneObject>;

// Changes only whether the button accepts clicks; the image's raycast target stays as it was,
// which is what sets this apart from SetPressable below. A null handle, or an object without a
// Button, is left alone, so callers pass the game manager's handles unchecked.
void SetInteractable(const ObjectHandle& object, bool interactable) {
    if (!object) return;
    if (auto button = object->GetComponent<engine::Button>()) button->SetInteractable(interactable);
}

// Pressable: the button takes clicks and its image takes the touch again.
void SetPressable(const engine::Handle<engine::Button>& button, bool pressable) {
    // The button and its image are switched as a pair in both directions. A button locked here and
    // later unlocked through SetInteractable alone would accept clicks while its image still
    // ignored the touch.
    if (!button) return;
    button->SetInteractable(pressable);
    if (auto image = button->gameObject().GetComponent<engine::Image>()) {
        image->SetRaycastTarget(pressable);
    }
}

}  // namespace

// The receiver is found by the message's name at run time, so the string must match the one the
// bonus popup registered; the compiler does not catch a misspelling.
void PopupTutorialMain::TellPopup(const ObjectHandle& popup, const char* message) const {
    if (popup) popup->SendMessage(message);
}

// Names the same clip that BonusTutorialMusicCallback starts, so the two must change together. The
// end callbacks of the bonus lessons share it.
void PopupTutorialMain::StopTutorialMusic() {
    if (gameManager) {
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, AUDIO_MUSIC_BONUS_ROUND_TUTORIAL);
    }
}

// Shows the rod hint as well as unlocking the button, and RodButtonPostCallback takes both back.
// The transform goes unused here because all page callbacks share the one signature the handler
// table needs.
void PopupTutorialMain::RodButtonPreCallback(engine::Transform& /*popup*/) {
    if (!gameManager) return;
    SetInteractable(gameManager->rodButton, true);
    gameManager->firstRunState.rodButtonIntroduced = true;
    SetShown(gameManager->rodHint, true);
}

// Locks the button again but leaves rodButtonIntroduced set: the flag records that the player has
// met the button, not that it can be pressed now.
void PopupTutorialMain::RodButtonPostCallback(engine::Transform& /*popup*/) {
    if (!gameManager) return;
    SetInteractable(gameManager->rodButton, false);
    SetShown(gameManager->rodHint, false);
}

// Unlike RodButtonPostCallback, this leaves the rod hint as it is.
void PopupTutorialMain::LockRodButtonCallback(engine::Transform& /*popup*/) {
    if (gameManager) SetInteractable(gameManager->rodButton, false);
}

// The same unlock and flag as RodButtonPreCallback, without the hint. FindAFishShownCallback calls
// it too, so a change here also reaches that page.
void PopupTutorialMain::UnlockRodButtonCallback(engine::Transform& /*popup*/) {
    if (!gameManager) return;
    SetInteractable(gameManager->rodButton, true);
    gameManager->firstRunState.rodButtonIntroduced = true;
}

void PopupTutorialMain::FindAFishShownCallback(engine::Transform& popup) {
    // The short lessons teach the cast on this page: the casting page is not shown after it.
    if (GameManagerScript::profile) {
        // Without a profile there is nowhere to record the step, but the rod button is still
        // unlocked below.
        MarkTutorialStepDone(*GameManagerScript::profile,
                             FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_HOW_TO_CAST);
    }
    // Leaving the casting page gives the rod button back; without that page it would stay
    // locked while the game asks the player to press it.
    UnlockRodButtonCallback(popup);
}

// Shows a sample result on the game screen and, beside it, the pieces A, C and D. Piece A also
// belongs to the second demonstration, so SetHookDemo1EndCallback has to run before
// SetHookDemo2Callback; the other way round it would hide A again. AdvancePage keeps that order by
// running a page's onNext before the next page's onShow.
void PopupTutorialMain::SetHookDemo1Callback(engine::Transform& /*popup*/) {
    if (gameManager) {
        SetShown(gameManager->setHookResultText, true);
        if (gameManager->setHookResultIcon) {
            gameManager->setHookResultIcon->gameObject().SetActive(true);
            // The picture is chosen only if the icon really is an ImageArrayScript; an icon of
            // another kind is shown with whatever picture it has.
            if (auto icons = gameManager->setHookResultIcon.As<ImageArrayScript>()) {
                icons->imageIndex = 0;
            }
        }
        if (engine::Handle<engine::Component> effect = gameManager->setHookResultEffect) {
            // Off and on again, so that it plays from its start.
            effect->SetEnabled(false);
            effect->SetEnabled(true);
        }
    }
    SetShown(setHookDemoA, true);
    SetShown(setHookDemoC, true);
    SetShown(setHookDemoD, true);
}

void PopupTutorialMain::SetHookDemo1EndCallback(engine::Transform& /*popup*/) {
    SetShown(setHookDemoA, false);
    SetShown(setHookDemoC, false);
    SetShown(setHookDemoD, false);
}

// Uses pieces A and B only; C and D are expected to be hidden already by the first demonstration's
// end.
void PopupTutorialMain::SetHookDemo2Callback(engine::Transform& /*popup*/) {
    SetShown(setHookDemoA, true);
    SetShown(setHookDemoB, true);
}

void PopupTutorialMain::SetHookDemo2EndCallback(engine::Transform& /*popup*/) {
    SetShown(setHookDemoA, false);
    SetShown(setHookDemoB, false);
}

void PopupTutorialMain::FightMeterDemoCallback(engine::Transform& /*popup*/) {
    // Off and on again restarts the demonstration's animation.
    SetShown(fightMeterDemoRoot, false);
    SetShown(fightMeterDemoRoot, true);
    // The icon starts at picture 0 with both hints hidden, because FightMeterAnimationStepComplete
    // works out its next state from the icon: from 0 the first step goes to 1 and shows
    // reelOnHint. Starting from a leftover 1 would show the hints in the opposite order.
    ReelIconOff();
    if (fightMeterDemo) fightMeterDemo->gameObject().SetActive(true);
    if (reelOnHint) reelOnHint->gameObject().SetActive(false);
    if (reelOffHint) reelOffHint->gameObject().SetActive(false);
}

// Hiding the root is enough here; the meter, the hints and the icon are put back to their starting
// state when the demonstration is next started.
void PopupTutorialMain::FightMeterDemoEndCallback(engine::Transform& /*popup*/) {
    SetShown(fightMeterDemoRoot, false);
}

// The button may still be hidden at this point, so it is shown as well as unlocked, and the flag
// records that it has been introduced.
void PopupTutorialMain::ShowTalentButtonCallback(engine::Transform& /*popup*/) {
    if (!gameManager) return;
    SetShown(gameManager->talentButton, true);
    SetInteractable(gameManager->talentButton, true);
    gameManager->firstRunState.talentButtonIntroduced = true;
}

void PopupTutorialMain::EnableTalentUpgradeButtonCallback(engine::Transform& /*popup*/) {
    SetPressable(talentUpgradeButton, true);
}

// Undoes EnableTalentUpgradeButtonCallback, and takes the touch away from the image as well as the
// click from the button.
void PopupTutorialMain::LockTalentUpgradeButtonCallback(engine::Transform& /*popup*/) {
    SetPressable(talentUpgradeButton, false);
}

void PopupTutorialMain::ShowTalentListCallback(engine::Transform& /*popup*/) {
    if (!gameManager || !gameManager->talentUpgradesPopup) return;
    // The script is looked up on the popup object at each call; if the popup or its script is
    // absent, the list stays as it is.
    if (auto talents =
            gameManager->talentUpgradesPopup->GetComponent<PopupTalentUpgradesScript>()) {
        talents->ShowAllButHeartyFisherman(true);
    }
}

void PopupTutorialMain::EnableGemsButtonCallback(engine::Transform& /*popup*/) {
    if (gameManager) SetInteractable(gameManager->gemsButton, true);
}

void PopupTutorialMain::EnableDailyContestButtonCallback(engine::Transform& /*popup*/) {
    SetPressable(dailyContestButton, true);
}

void PopupTutorialMain::EnableAchievementsButtonCallback(engine::Transform& /*popup*/) {
    SetPressable(achievementsButton, true);
}

void PopupTutorialMain::RememberAchievementsCallback(engine::Transform& /*popup*/) {
    SetPressable(achievementsButton, true);
}

// Raises lakesTutorialRunning besides freeing the button; EnableLakesButtonCallback is for pages
// that need only the button. Without a game manager the button is still freed.
void PopupTutorialMain::LakesButtonCallback(engine::Transform& /*popup*/) {
    if (gameManager) gameManager->lakesTutorialRunning = true;
    SetPressable(lakesButton, true);
}

void PopupTutorialMain::EnableLakesButtonCallback(engine::Transform& /*popup*/) {
    SetPressable(lakesButton, true);
}

// Clears the pending mark when the page is done with; nothing on screen changes here.
void PopupTutorialMain::GoFishEndCallback(engine::Transform& /*popup*/) {
    if (gameManager) gameManager->goFishPending = false;
}

void PopupTutorialMain::EnableGearButtonCallback(engine::Transform& /*popup*/) {
    if (gameManager) SetInteractable(gameManager->gearButton, true);
}

void PopupTutorialMain::EnableTalentsButtonCallback(engine::Transform& /*popup*/) {
    SetPressable(talentsButton, true);
}

void PopupTutorialMain::EnableBattleButtonCallback(engine::Transform& /*popup*/) {
    SetPressable(battleButton, true);
}

void PopupTutorialMain::EnableCatchemRewardsButtonCallback(engine::Transform& /*popup*/) {
    if (gameManager) SetInteractable(gameManager->catchemRewardsButton, true);
}

// Each lesson that starts this music needs an end callback that calls StopTutorialMusic, since
// PopupCleanup does not stop it.
void PopupTutorialMain::BonusTutorialMusicCallback(engine::Transform& /*popup*/) {
    if (gameManager) {
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_BONUS_ROUND_TUTORIAL);
    }
}

void PopupTutorialMain::BobbingBobberTutorialEndCallback(engine::Transform& /*popup*/) {
    if (gameManager)
        TellPopup(gameManager->bobbingBobberBonusPopup, "BobbingBobberBonusTutorialComplete");
    // PopupCleanup reads this flag to decide whether to show the rod target again, so it must be
    // cleared before the popup closes. PopupInitialize sets it back to true at the next opening.
    restoreRodTarget = false;
    StopTutorialMusic();
}

void PopupTutorialMain::TargetTimeScoringCallback(engine::Transform& /*popup*/) {
    SetShown(targetTimeScoring, true);
    // Without a game manager the first lake, index 0, supplies the figures, so the panel still has
    // numbers to show.
    const int lake = gameManager ? gameManager->HighestUnlockedLakeIndex() : 0;
    const int lakePoints = TargetTimeLakePoints(lake);
    if (gemPointsText) gemPointsText->SetText("+ " + std::to_string(kTargetTimeGemPoints));
    if (coinPointsText) coinPointsText->SetText("+ " + std::to_string(lakePoints));
    if (xPointsText) {
        // The signs are part of the text, so the numbers are expected to be positive. If a lake
        // gave 50 points and the multiplier were 2, the coin line would read "+ 50" and this one
        // "- 100".
        xPointsText->SetText("- " + std::to_string(lakePoints * kTargetTimeXPenaltyMultiplier));
    }
}

void PopupTutorialMain::TargetTimeTutorialEndCallback(engine::Transform& /*popup*/) {
    // Hides what TargetTimeScoringCallback showed; HideDemonstrations does not cover this panel.
    SetShown(targetTimeScoring, false);
    if (gameManager)
        TellPopup(gameManager->targetTimeBonusPopup, "TargetTimeBonusTutorialComplete");
    StopTutorialMusic();
}

void PopupTutorialMain::SkeeterSwatTutorialEndCallback(engine::Transform& /*popup*/) {
    if (gameManager) TellPopup(gameManager->skeeterSwatBonusPopup, "TutorialComplete");
    // Keeps the rod target hidden when the popup closes, as at the end of the bobbing bobber
    // lesson.
    restoreRodTarget = false;
    StopTutorialMusic();
}

void PopupTutorialMain::ShowUniqueIDCallback(engine::Transform& /*popup*/) {
    // The panel opens even without a profile; its text is then left unchanged.
    SetShown(uniqueIDPanel, true);
    // The player's unique id is the friend code the server gave at the nickname step.
    if (uniqueIDText && GameManagerScript::profile) {
        uniqueIDText->SetText(GameManagerScript::profile->friendCode);
    }
}

void PopupTutorialMain::HideUniqueIDCallback(engine::Transform& /*popup*/) {
    SetShown(uniqueIDPanel, false);
}

// The cover is taken off for the length of the help and put back by GearHelpEndCallback. A page
// sequence that uses one needs the other, or the cover stays off after the lesson.
void PopupTutorialMain::GearHelpStartCallback(engine::Transform& /*popup*/) {
    if (gameManager) SetShown(gameManager->gearHelpCover, false);
}

void PopupTutorialMain::GearHelpEndCallback(engine::Transform& /*popup*/) {
    if (gameManager) SetShown(gameManager->gearHelpCover, true);
}

// Works as the gear help does, with its own cover and its own end callback.
void PopupTutorialMain::CatchemHelpStartCallback(engine::Transform& /*popup*/) {
    if (gameManager) SetShown(gameManager->catchemHelpCover, false);
}

void PopupTutorialMain::CatchemHelpEndCallback(engine::Transform& /*popup*/) {
    if (gameManager) SetShown(gameManager->catchemHelpCover, true);
}

void PopupTutorialMain::WhatAreCoinsCallback(engine::Transform& /*popup*/) {
    SetShown(coinsIllustration, true);
}

// Has to be named by the sequence that showed the illustration, because closing the popup does not
// hide it.
void PopupTutorialMain::WhatAreCoinsCleanupCallback(engine::Transform& /*popup*/) {
    SetShown(coinsIllustration, false);
}

// The save is tied to this callback, not to the popup's closing, so a lesson closed without
// reaching it does not make this call.
void PopupTutorialMain::WhatsNewEndCallback(engine::Transform& /*popup*/) {
    if (gameManager) gameManager->SaveUserID();
}
