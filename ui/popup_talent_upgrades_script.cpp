/*
 * Runs the talents popup by redrawing the tree and the detail area from the player profile on each
 * open frame, so a button handler only has to change state and the next Update shows it. That
 * state is selectedTalent and the profile's currentTalentUpgrade, which allows one running upgrade
 * at a time. An upgrade press stores its price in pendingCost, then starts the upgrade, asks for
 * confirmation, offers orbs for missing coins or offers to finish the running one. The two orb
 * popups report back through callbacks here, which take the payment. Quitting sets a flag, and
 * Update does the closing.
 */
#include "ui/popup_talent_upgrades_script.h"

#include <algorithm>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/currency_type.h"
#include "core/duration_formatter.h"
#include "core/game_manager_script.h"
#include "core/tutorial_type.h"
#include "engine/ui_image.h"
#include "engine/world.h"
#include "fishing/filling_bar_script.h"
#include "fishing/image_array_script.h"
#include "profile/talent_catalog.h"
#include "ui/popup_finish_talent_upgrade_script.h"
#include "ui/popup_tutorial_main.h"
#include "ui/popup_upgrade_current_talent_script.h"
#include "ui/popup_use_orbs_to_buy_gold_script.h"
#include "ui/talent_texts.h"
#include "ui/tutorial_access.h"

namespace {

// The index of a name is the talent it selects, so a new talent needs its name at the matching
// place. Too many names fail to compile, but too few leave null pointers at the end, which the
// constructor would then register.
constexpr const char* kTalentButtonHandlers[MAX_NUM_TALENT_TYPES] = {
    "ButtonPressedUpgradeHeartyFisherman",   "ButtonPressedUpgradeExpertStriker",
    "ButtonPressedUpgradeMasterAngler",      "ButtonPressedUpgradeRichFisherman",
    "ButtonPressedUpgradeStaminaEfficiency", "ButtonPressedUpgradeExpertReeler",
    "ButtonPressedUpgradeLightningReflexes", "ButtonPressedUpgradeWiseFisherman",
    "ButtonPressedUpgradeFishFrenzy",        "ButtonPressedUpgradeFrenzyEfficiency",
    "ButtonPressedUpgradeEpicHunter",        "ButtonPressedUpgradePerfectAngler",
    "ButtonPressedUpgradeAlbinoTreasure",
};

// A button at scale 1.0 shrinks to 0.75 in 0.05 seconds and grows back in half that time.
constexpr float kPressedScale = 0.75f;
constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.025f;

bool IsOpen(const engine::Handle<engine::SceneObject>& popup) {
    return popup && popup->activeInHierarchy();
}

}  // namespace

PopupTalentUpgradesScript::PopupTalentUpgradesScript() {
    RegisterMessage("ButtonPressedUpgradeTalent", [this] { ButtonPressedUpgradeTalent(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
    // The handlers capture t by value, so each keeps its own talent after the loop has ended.
    for (int t = 0; t < MAX_NUM_TALENT_TYPES; ++t) {
        RegisterMessage(kTalentButtonHandlers[t], [this, t] { SelectTalent(t); });
    }
}

// A talent out of range gives an empty string rather than null, so the result can be used as text
// unchecked.
const char* PopupTalentUpgradesScript::TalentButtonHandler(int talent) {
    if (talent < 0 || talent >= MAX_NUM_TALENT_TYPES) return "";
    return kTalentButtonHandlers[talent];
}

void PopupTalentUpgradesScript::Awake() {
    GenericPopupScript::Awake();
    // The overlay covers the talents that are not selected, so slot 0 alone starts without one, in
    // step with the selection set after the loop.
    for (std::size_t t = 0; t < talents.size(); ++t) {
        ShowObject(talents[t].upgradingMarker, false);
        ShowObject(talents[t].selectionOverlay, t != 0);
    }
    selectedTalent = TALENT_TYPE_HEARTY_FISHERMAN;
}

// Prepares the page for one opening. The popup can be opened again, so what an earlier opening
// left behind is put back first: the closing flag, the buttons hidden for the tutorial and the
// upgrading marks, which Update then redraws from the profile.
void PopupTalentUpgradesScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    // A flag left set would make the first Update close the popup again.
    closing = false;
    ShowObject(allButHeartyFisherman, true);
    if (gameManager) {
        gameManager->ShowSideArea(false);
        gameManager->ShowBottomArea(false);
        ShowObject(gameManager->fishingHud, false);
    }
    for (const TalentSlot& slot : talents) ShowObject(slot.upgradingMarker, false);
    ShowTalentLocks();

    // Without a profile neither branch below runs: the page opens, and Update draws nothing until
    // there is one.
    PlayerProfile* profile = GameManagerScript::profile.get();
    if (profile && profile->talentTutorialShown) {
        // Opened from a reminder page that points at the talent button: that page is done.
        if (gameManager) ForceTutorialNextIfOpen(*gameManager);
    } else if (profile && gameManager) {
        // The talent tutorial: Hearty Fisherman alone, a free cast, and its own pages.
        ShowAllButHeartyFisherman(false);
        profile->SetCastsRemaining(profile->GetCastsRemaining() + 1);
        gameManager->talentTutorialActive = true;
        // ShowAllButHeartyFisherman has just switched the arrow on, as it does whatever its
        // argument, so hiding the arrow has to come after that call.
        ShowObject(tutorialArrow, false);
        gameManager->StartPopup(gameManager->tutorialPopup, false,
                                TUTORIAL_TYPE_UPGRADE_TALENT_PRE);
    }
    // Undone in Update when the popup closes, not in PopupCleanup.
    if (gameManager) gameManager->HideCurrentLandscape();
    PopupInitializePost(launch);
}

void PopupTalentUpgradesScript::PopupCleanup() {
    // Only an open popup gives back the areas that PopupInitialize hid; cleaning up one that is
    // already closed could otherwise bring them up over another screen.
    if (gameManager && isOpen) {
        gameManager->ShowSideArea(true);
        gameManager->ShowBottomArea(true);
        ShowObject(gameManager->fishingHud, true);
        gameManager->ShowUIArea(true, UI_AREA_MAIN_GAME);
    }
    GenericPopupScript::PopupCleanup();
}

// Selecting moves only the choice and the overlays; the detail area follows on the next Update.
// Pressing the talent already selected does nothing, not even the sound. A locked talent can be
// selected, so that its requirement can be read, but its button does not move.
void PopupTalentUpgradesScript::SelectTalent(int talent) {
    if (talent < 0 || talent >= MAX_NUM_TALENT_TYPES || talent == selectedTalent) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
    selectedTalent = talent;
    const TalentSlot& slot = talents[static_cast<std::size_t>(talent)];
    if (gameManager && gameManager->IsTalentRequirementMet(talent) && slot.button) {
        engine::Transform& button = slot.button->transform();
        // Kept as the scale to return to, since the release starts from wherever the press left
        // the button.
        savedButtonScale = button.localScale();
        // The sequence ends on a later frame, so the callback holds a handle and tests it instead
        // of using a bare this.
        engine::Handle<PopupTalentUpgradesScript> self(this);
        StartSequence(GameManagerScript::InterpolateScaleOverTime(
            world().time().time(), kPressSeconds, savedButtonScale,
            savedButtonScale * kPressedScale, engine::Handle<engine::Transform>(&button),
            [self](engine::Transform& pressed) {
                if (self) self->RestoreTalentButtonScale(pressed);
            }));
    }
    // Covering all of them and then uncovering the chosen one saves remembering which was selected
    // before.
    for (const TalentSlot& other : talents) ShowObject(other.selectionOverlay, true);
    ShowObject(slot.selectionOverlay, false);
}

// Second half of the press, started when the shrinking ends. It goes from the current scale back
// to savedButtonScale, from 0.75 to 1.0 for a button of normal size, and the empty callback ends
// the chain.
void PopupTalentUpgradesScript::RestoreTalentButtonScale(engine::Transform& button) {
    StartSequence(GameManagerScript::InterpolateScaleOverTime(
        world().time().time(), kReleaseSeconds, button.localScale(), savedButtonScale,
        engine::Handle<engine::Transform>(&button), {}));
}

// Without a game manager no requirement counts as met, so the whole tree shows locks. Update
// repeats this each frame, so a requirement met while the page is open takes its lock off.
void PopupTalentUpgradesScript::ShowTalentLocks() {
    for (std::size_t t = 0; t < talents.size(); ++t) {
        const bool met = gameManager && gameManager->IsTalentRequirementMet(static_cast<int>(t));
        ShowObject(talents[t].lockMarker, !met);
    }
}

void PopupTalentUpgradesScript::ShowAllButHeartyFisherman(bool show) {
    ShowObject(allButHeartyFisherman, show);
    ShowObject(tutorialArrow, true);
}

// A finished upgrade goes first: the watched-ad check runs only when the first check returns
// false. Neither runs while the upgrade-complete popup is open, so that popup is not asked for
// again on top of itself.
void PopupTalentUpgradesScript::CheckPopupsOnTop() {
    if (IsOpen(gameManager->talentUpgradeCompletePopup)) return;
    if (!gameManager->PopupCheckTalentUpgradeComplete())
        gameManager->PopupCheckForWatchedAdForOrbs();
}

// Needs both the profile and the game manager, which Update checks before calling.
void PopupTalentUpgradesScript::ShowTalentTree() {
    const PlayerProfile& profile = *GameManagerScript::profile;
    for (std::size_t t = 0; t < talents.size(); ++t) {
        const TalentSlot& slot = talents[t];
        const int talent = static_cast<int>(t);
        const int level = profile.GetTalentLevel(talent);
        const bool upgrading = profile.currentTalentUpgrade == talent;
        SetText(slot.levelText, upgrading ? std::string() : TalentLevelText(level));
        ShowObject(slot.upgradingMarker, upgrading);
        if (!slot.levelBar) continue;
        const int count = TalentLevelCount(gameManager->talentTable, talent);
        // Level 3 of 10 fills 0.3 of the bar. The cap covers a level beyond the table, such as 12
        // of 10, and a talent with no levels gets an empty bar instead of a division by zero.
        const float fill = count > 0 ? std::min(static_cast<float>(level) / count, 1.0f) : 0.0f;
        slot.levelBar->SetFillPercentage(fill);
        const glm::vec4 color = TalentLevelBarColor(level, count);
        slot.levelBar->SetFillColor(color.r, color.g, color.b, color.a);
    }
}

// Clears the detail area and then fills in one of three cases: a locked talent shows its
// requirement, one with a level left shows the upgrade, and one at its last level shows its final
// value. Clearing comes first because no case sets all the fields.
void PopupTalentUpgradesScript::ShowSelectedTalent() {
    const PlayerProfile& profile = *GameManagerScript::profile;
    const int t = selectedTalent;
    const TalentDefinition* talent = FindTalent(gameManager->talentTable, t);
    if (!talent) return;
    const int count = static_cast<int>(talent->levels.size());
    // A level from the server beyond the table shows as the maximum until start-up bounds it.
    const int level = std::clamp(profile.GetTalentLevel(t), 0, count);
    const bool upgrading = profile.currentTalentUpgrade == t;

    if (selectedIcon) selectedIcon->imageIndex = t;
    SetText(selectedLevelText, upgrading ? std::string() : TalentLevelText(level));
    SetText(titleText, talent->displayName);
    SetText(descriptionText, WithLineBreaks(talent->description));
    ShowObject(selectedUpgradingMarker, upgrading);

    ShowObject(nextLevelGroup, false);
    // The price and the time left belong to a level that can be bought: a locked talent or one
    // at its last level shows neither (nor the last talent's, left from before).
    ShowObject(priceGroup, false);
    SetText(remainingTimeText, "");
    SetText(effectLabelText, " ");
    SetText(valueText, " ");
    SetText(currentValueText, "");
    SetText(nextValueText, "");
    ShowObject(valueArrow, false);

    const bool locked = !gameManager->IsTalentRequirementMet(t);
    // A running upgrade has not raised the level yet, so its talent still counts as having
    // something to buy and the button stays live for finishing early.
    GreyUpgradeButtonWhenNothingToBuy(locked || level >= count);
    if (locked) {
        SetText(effectLabelText, TalentRequirementText(gameManager->talentTable, t));
        SetText(valueText, "");
        return;
    }
    SetText(effectLabelText, talent->effectLabel);
    if (level < count) {
        ShowUpgradeDetail(*talent, level);
    } else {
        SetText(valueText, TalentMaxValueText(*talent, t, profile.MaxCasts()));
    }
}

// Expects level to be below the number of levels, as ShowSelectedTalent checks. The level is also
// the index of the next one to buy: at level 2 that is levels[2], the third entry.
void PopupTalentUpgradesScript::ShowUpgradeDetail(const TalentDefinition& talent, int level) {
    const PlayerProfile& profile = *GameManagerScript::profile;
    const int t = selectedTalent;
    const TalentLevel& next = talent.levels[static_cast<std::size_t>(level)];
    ShowObject(nextLevelGroup, true);
    ShowObject(valueArrow, true);
    const TalentValuePair values = TalentValueTexts(talent, t, level, profile.MaxCasts());
    SetText(currentValueText, values.current);
    SetText(nextValueText, values.next);

    ShowObject(priceGroup, false);
    SetText(remainingTimeText, "");
    const bool upgrading = profile.currentTalentUpgrade == t;
    // No answer counts as no time left, and a time already past is raised to zero, so neither the
    // text nor the orb price is given a negative number.
    const std::int64_t remaining =
        std::max<std::int64_t>(gameManager->TalentUpgradeSecondsLeftNow().value_or(0), 0);
    if (upgrading) {
        SetText(remainingTimeText, "Remaining " + DurationFormatter::FormatDuration(remaining));
    } else {
        ShowObject(priceGroup, true);
    }
    // The price has to be worked out just as ButtonPressedUpgradeTalent does it, or the player
    // would be charged something other than what is shown. With infiniteHearts set, both use the
    // discounted figure.
    if (next.coinCost != 0) {
        const std::int32_t price =
            profile.infiniteHearts
                ? PopupUpgradeCurrentTalentScript::GetWatchAdDiscount(next.coinCost)
                : next.coinCost;
        SetText(priceText, std::to_string(price));
    } else {
        SetText(priceText, "FREE");
    }
    ShowObject(coinIcon, true);
    // Widened to 64 bits before multiplying, so a long duration cannot overflow; 90 minutes become
    // 5400 seconds.
    SetText(durationText, DurationFormatter::FormatDurationUnits(std::int64_t{next.minutes} * 60));
    ShowUpgradeButton(level, remaining);
}

// Two captions share the button, and the one not in use is blanked. Only the talent being upgraded
// offers the finish. The others say Upgrade even while it runs, though pressing one then leads to
// the finish popup.
void PopupTalentUpgradesScript::ShowUpgradeButton(int level, std::int64_t remaining) {
    const PlayerProfile& profile = *GameManagerScript::profile;
    if (profile.currentTalentUpgrade != selectedTalent) {
        SetText(buttonCaptionText, "Upgrade");
        SetText(finishCaptionText, "");
        ShowObject(orbIcon, false);
        SetText(orbPriceText, " ");
        return;
    }
    std::int32_t orbs = PopupFinishTalentUpgradeScript::CalculateOrbCost(
        remaining, PopupFinishTalentUpgradeScript::FinishExponent(*gameManager));
    // In the talent tutorial the first level is shown as free to finish, whatever time is left.
    if (level == 0 && !profile.talentTutorialShown) orbs = 0;
    SetText(buttonCaptionText, " ");
    SetText(finishCaptionText, "FINISH UPGRADE");
    ShowObject(orbIcon, true);
    SetText(orbPriceText, orbs < 1 ? std::string("FREE") : std::to_string(orbs));
}

void PopupTalentUpgradesScript::GreyUpgradeButtonWhenNothingToBuy(bool nothingToBuy) {
    if (!upgradeButton) return;
    if (nothingToBuy) {
        // Kept grey every frame: a screen laid over the page and taken off again gives back
        // whatever it found.
        upgradeGreyedForTalent = true;
        if (upgradeButton->interactable()) upgradeButton->SetInteractable(false);
        return;
    }
    // The button is released once, on the first frame with something to buy after it was greyed
    // here. Later frames leave it alone, so a lock set by a tutorial page lasts.
    if (!upgradeGreyedForTalent) return;
    upgradeGreyedForTalent = false;
    upgradeButton->SetInteractable(true);
}

void PopupTalentUpgradesScript::SyncUpgradeButtonTouch() {
    if (!upgradeButton) return;
    if (auto image = upgradeButton->gameObject().GetComponent<engine::Image>()) {
        image->SetRaycastTarget(upgradeButton->interactable());
    }
}

void PopupTalentUpgradesScript::Update() {
    if (isOpen && gameManager && GameManagerScript::profile) {
        SyncUpgradeButtonTouch();
        CheckPopupsOnTop();
        ShowTalentLocks();
        ShowTalentTree();
        ShowSelectedTalent();
        // Closing waits for this point, so the press that asked for it has long returned. The
        // landscape hidden by PopupInitialize comes back here.
        if (closing) {
            closing = false;
            gameManager->ShowCurrentLandscape();
            PopupCleanup();
        } else if (selectionHighlight) {
            // The position is copied each frame, so the highlight stays on the button even if the
            // tree moves.
            const TalentSlot& slot = talents[static_cast<std::size_t>(selectedTalent)];
            if (slot.button)
                selectionHighlight->transform().SetPosition(slot.button->transform().position());
        }
    }
    GenericPopupScript::Update();
}

// Decides what a press means from the selection, the running upgrade and the coins. The cost is
// stored before the branches because the use-orbs callback pays it later, when this call has
// returned.
void PopupTalentUpgradesScript::ButtonPressedUpgradeTalent() {
    PlayerProfile* profile = GameManagerScript::profile.get();
    if (!gameManager || !profile) return;
    const int t = selectedTalent;
    // A locked talent shows what it requires; its button buys nothing.
    if (!gameManager->IsTalentRequirementMet(t)) return;
    const TalentLevel* next = NextTalentLevel(gameManager->talentTable, *profile, t);
    if (!next) return;
    pendingCost = profile->infiniteHearts
                      ? PopupUpgradeCurrentTalentScript::GetWatchAdDiscount(next->coinCost)
                      : next->coinCost;

    if (profile->currentTalentUpgrade == TALENT_TYPE_NONE) {
        if (profile->coins < pendingCost) {
            // With 300 coins and a cost of 500 the popup is asked for 200, while the callback
            // later takes the full 500.
            OpenUseOrbsPopup(pendingCost - profile->coins);
        } else if (profile->talentTutorialShown) {
            gameManager->StartPopup(gameManager->upgradeCurrentTalentPopup, true, t);
        } else {
            // The first upgrade, inside the talent tutorial, starts without the question.
            if (OpenTutorialPopup(*gameManager)) {
                ForceTutorialNextIfOpen(*gameManager);
                gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
            }
            // Paid here because this path skips the confirm popup, and UpgradeCurrentTalent itself
            // takes no coins.
            profile->coins -= pendingCost;
            UpgradeCurrentTalent();
        }
        return;
    }
    // Finishing is offered even when another talent is selected, because a second upgrade cannot
    // start beside the first. The tutorial page moves on only if the selected talent is the
    // running one.
    const bool same = profile->currentTalentUpgrade == t;
    if (same && OpenTutorialPopup(*gameManager)) {
        ForceTutorialNextIfOpen(*gameManager);
        gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
    }
    OpenFinishPopup(same);
}

void PopupTalentUpgradesScript::OpenFinishPopup(bool sameTalent) {
    engine::Handle<PopupTalentUpgradesScript> self(this);
    gameManager->StartPopup(gameManager->finishTalentUpgradePopup, true, sameTalent ? 1 : 0,
                            [self](engine::Transform& closed) {
                                if (self) self->popupUseOrbsToFinishUpgradeCallback(closed);
                            });
}

void PopupTalentUpgradesScript::OpenUseOrbsPopup(std::int32_t shortfall) {
    const ObjectHandle& useOrbs = gameManager->orbsToCoinsPopup;
    const auto popup = useOrbs ? useOrbs->GetComponent<PopupUseOrbsToBuyGoldScript>()
                               : engine::Handle<PopupUseOrbsToBuyGoldScript>();
    // Without the popup's script nothing opens and no coins are taken.
    if (!popup) return;
    // The popup prices the shortfall as it opens: the currency and completion go first.
    popup->SetCurrencyType(CURRENCY_TYPE_COINS);
    engine::Handle<PopupTalentUpgradesScript> self(this);
    popup->SetUsedOrbsCallback([self](bool success) {
        if (self) self->BoughtTalentUpgradeCallback(success);
    });
    gameManager->StartPopup(useOrbs, true, shortfall);
}

// The start is the session's server time, or 0 when there is no session.
void PopupTalentUpgradesScript::UpgradeCurrentTalent() {
    PlayerProfile* profile = GameManagerScript::profile.get();
    if (!profile) return;
    profile->currentTalentUpgrade = selectedTalent;
    profile->currentTalentUpgradeStartTime =
        GameManagerScript::session ? GameManagerScript::session->serverTimeNow : 0;
}

// A failed purchase leaves the coins and the upgrade as they were. Starting uses selectedTalent as
// it is now, so it must still be the talent that pendingCost was worked out for.
void PopupTalentUpgradesScript::BoughtTalentUpgradeCallback(bool success) {
    PlayerProfile* profile = GameManagerScript::profile.get();
    if (!success || !profile) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_SELECTION_AFTER_QUESTION);
    profile->coins -= pendingCost;
    UpgradeCurrentTalent();
}

// Looks for the popup's script from the closed transform upwards, so that transform may be a part
// inside the popup. Closing without confirming changes nothing.
void PopupTalentUpgradesScript::popupUseOrbsToFinishUpgradeCallback(
    engine::Transform& closedPopup) {
    PlayerProfile* profile = GameManagerScript::profile.get();
    const auto finish =
        closedPopup.gameObject().GetComponentInParent<PopupFinishTalentUpgradeScript>();
    if (!profile || !finish || !finish->confirmed) return;
    // Only marks the upgrade for instant completion: currentTalentUpgrade stays set, and
    // CheckPopupsOnTop goes on asking whether it is complete.
    profile->currentTalentUpgradeInstantUpgrade = 1;
    profile->SetOrbs(profile->GetOrbs() - finish->orbPrice);
}

void PopupTalentUpgradesScript::ButtonPressedQuit() {
    if (gameManager) {
        gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
        ForceTutorialNextIfOpen(*gameManager);
    }
    closing = true;
}
