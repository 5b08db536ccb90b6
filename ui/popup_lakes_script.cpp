/*
 * Walks the player through up to three steps: a lake, a fish size if that lake lies below the
 * highest unlocked one, and a spot. PopupInitialize settles the selection and opens a page; button
 * messages change the selection, and ShowChangeLakeStep swaps pages and sets the step that later
 * presses are checked against. The profile's lake, spot and fish size are written only at the last
 * confirmation. Closing is left to MyUpdate, which runs on each Update while the popup is open
 * and, after a change, first waits for the statistics upload to succeed.
 */
#include "ui/popup_lakes_script.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "core/session_record.h"
#include "core/weight_text.h"
#include "engine/hidden_string.h"
#include "fishing/image_array_script.h"
#include "fishing/lake_unlocks.h"
#include "profile/player_profile.h"
#include "ui/tutorial_access.h"

namespace {

using engine::HiddenString;

constexpr glm::vec4 kLockedNameColor{1.0f, 1.0f, 1.0f, 1.0f};

// A part the scene has not linked is skipped, here and in Write, so callers need no test of their
// own.
void SetInteractable(const engine::Handle<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void Write(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The index must already be bounded: a negative one would turn into a huge unsigned value.
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// A spot read from the profile: anything but 0..2 is the first spot.
int BoundSpot(int spot) {
    return spot >= 0 && spot < PopupLakesScript::kSpotCount ? spot : 0;
}

// Maps anything but the highest-lake choice to the current lake, so a stray number in the profile
// cannot spread.
int BoundFishSizeChoice(int choice) {
    return choice == CHOOSE_FISH_TYPE_HIGHEST_LAKE ? CHOOSE_FISH_TYPE_HIGHEST_LAKE
                                                   : CHOOSE_FISH_TYPE_CURRENT_LAKE;
}

}  // namespace

PopupLakesScript::PopupLakesScript() {
    // Lake messages count from 1, so ButtonPressedLake1 selects index 0. The lambda copies the
    // index, because the loop variable is gone when the message arrives.
    for (int lake = 0; lake < kLakeCount; ++lake) {
        RegisterMessage("ButtonPressedLake" + std::to_string(lake + 1),
                        [this, lake] { SelectLake(lake, true); });
    }
    for (int spot = 0; spot < kSpotCount; ++spot) {
        RegisterMessage("ButtonPressedSpot" + std::to_string(spot),
                        [this, spot] { SelectSpot(spot, true); });
    }
    // Every lake after the first has its own buy button on the map.
    for (int lake = 1; lake < kLakeCount; ++lake) {
        RegisterMessage("ButtonPressedBuyLake" + std::to_string(lake),
                        [this, lake] { ButtonPressedBuyLake(lake); });
    }
    RegisterMessage("ButtonPressedCurrentLakeFish", [this] { ButtonPressedCurrentLakeFish(); });
    RegisterMessage("ButtonPressedHighestLakeFish", [this] { ButtonPressedHighestLakeFish(); });
    RegisterMessage("ButtonPressedNext", [this] { ButtonPressedNext(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
    RegisterMessage("SpotMapDoneScaling", [this] { SpotMapDoneScaling(); });
}

void PopupLakesScript::Awake() {
    GenericPopupScript::Awake();
    // Lake 0 has no lock group. For the others the names searched here must match the children the
    // builder creates.
    for (int lake = 1; lake < kLakeCount; ++lake) {
        const auto& group = lockGroups[At(lake)];
        if (!group) continue;
        lockImages[At(lake)] = group->Find("LockImage");
        unlockImages[At(lake)] = group->Find("UnlockImage");
        if (engine::Handle<engine::SceneObject> text = group->Find("UnlockText")) {
            unlockTexts[At(lake)] = text->GetComponent<engine::Text>();
        }
    }
    for (int lake = 1; lake < kLakeCount; ++lake) Write(lakeNameTexts[At(lake)], "");
    // The first lake is always open to the player and RefreshLakeMap starts at lake 1, so its name
    // and colour are written once, here.
    if (const LakeCatalog* lakes = Lakes(); lakes && lakeNameTexts[0]) {
        lakeNameTexts[0]->SetText((*lakes)[0].lakeShortName);
        lakeNameTexts[0]->SetColor(ReachableColor());
    }
    if (mapContent && mapViewport) {
        // Half of what the map has over its window is how far it can shift from the centre to
        // either side: a map of 1960 in a window of 980 gives 490, equal widths give 0.
        scrollLimit = (mapContent->size().x - mapViewport->size().x) * 0.5f;
    }
}

// Null only while there is no game manager, so code that has tested gameManager may use the result
// directly.
const LakeCatalog* PopupLakesScript::Lakes() const {
    return gameManager ? &gameManager->lakeDefinitions : nullptr;
}

glm::vec4 PopupLakesScript::ReachableColor() const {
    // The scene may give the colour in 0..255 steps; anything above 1 is full.
    return glm::min(reachableNameColor, glm::vec4(1.0f));
}

void PopupLakesScript::PlayClip(int clip) {
    if (gameManager) gameManager->PlaySound(clip);
}

void PopupLakesScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    PlayerProfile* profile = GameManagerScript::profile.get();
    // The popup object is reused, so flags from the last closing have to go; left set, they would
    // close this opening or make it wait for an upload.
    changed = quitting = confirming = false;
    selectedLake = lakeAtOpening = BoundLakeIndex(launchRecord.param);

    SetShown(quitButton, true);
    SetShown(nextButton, true);
    SetShown(waitingIndicator, false);
    if (hudButton) {
        // Remembered because the button is forced on while the popup is open; MyUpdate puts the
        // old state back before it closes.
        hudButtonWasInteractable = hudButton->interactable();
        hudButton->SetInteractable(true);
    }
    ShowFishingScreen(false);
    SetShown(extraText, false);

    // Runs before the map is drawn, so lakes opened by the player's level already show as
    // unlocked.
    UnlockLakesByLevel();
    RefreshLakeMap();
    selectedSpot = BoundSpot(profile ? profile->currentSpot : 0);

    currentArea = AREA_LAKE;
    // A one-time request: clearing the flag makes the next opening begin on the lake page again.
    // The spot page then works with the chosenLake set further down.
    if (gameManager && gameManager->lakesOpenedAtStartup) {
        gameManager->lakesOpenedAtStartup = false;
        currentArea = AREA_SPOTS;
    }
    // The lesson that points at the lakes button moves on once the popup it asked for is up.
    if (gameManager && OpenTutorialPopup(*gameManager)) {
        ForceTutorialNextIfOpen(*gameManager);
        if (profile) profile->lakesTutorialShown = true;
    }

    SetShown(spotMarker, false);
    SetShown(spotsHintImage, false);
    if (gameManager && gameManager->chooseSpotsPending) {
        gameManager->chooseSpotsPending = false;
        SetShown(spotsHintImage, true);
    }

    if (gameManager && gameManager->lakesStartAtHighest) {
        gameManager->lakesStartAtHighest = false;
        // All three move together. ButtonPressedNext compares the confirmed lake with
        // lakeAtOpening, so confirming this lake does not by itself count as a change.
        chosenLake = selectedLake = lakeAtOpening =
            gameManager->GetPlayersHighestUnlockedLake(true);
    } else {
        chosenLake = BoundLakeIndex(profile ? profile->currentLake : 0);
    }
    SetInteractable(nextButton, profile && IsLakeUnlocked(*profile, chosenLake));
    fishSizeChoice = BoundFishSizeChoice(profile ? profile->fishSizeChoice : 0);

    if (mapContent) {
        glm::vec2 position = mapContent->anchoredPosition();
        // Shifting the map right brings its left half into view, so lakes 0 to 4 take the positive
        // limit and later ones the negative. With a limit of 0 the map stays centred either way.
        position.x = selectedLake < 5 ? scrollLimit : -scrollLimit;
        mapContent->SetAnchoredPosition(position);
    }

    // Fills the lake page's texts and places the pin before the first regular update. It needs
    // currentArea, selectedLake and the map's position, which are settled by now.
    MyUpdate();
    ShowChangeLakeStep(currentArea);
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
    // Taking the popup's buttons back made every one pressable; the next button keeps its say.
    SetInteractable(nextButton, profile && IsLakeUnlocked(*profile, chosenLake));
    // The lake buttons were made pressable along with the rest, so a second refresh locks those of
    // unreachable lakes again.
    RefreshLakeMap();
}

void PopupLakesScript::PopupCleanup() {
    GenericPopupScript::PopupCleanup();
}

void PopupLakesScript::UnlockLakesByLevel() {
    const LakeCatalog* lakes = Lakes();
    if (lakes && GameManagerScript::profile)
        UnlockFreeLakesByLevel(*lakes, *GameManagerScript::profile);
}

// Works in two passes: the first puts each lake after the first into its locked look, the second
// lifts that for reachable ones. Nothing from an earlier state survives, so it can be called again
// after any change to the profile.
void PopupLakesScript::RefreshLakeMap() {
    const LakeCatalog* lakes = Lakes();
    const PlayerProfile* profile = GameManagerScript::profile.get();
    if (!lakes || !profile) return;
    for (int lake = 1; lake < kLakeCount; ++lake) {
        const std::size_t k = At(lake);
        const LakeDefinition& definition = (*lakes)[k];
        SetShown(lockGroups[k], true);
        SetShown(lockImages[k], true);
        SetShown(unlockImages[k], false);
        SetShown(buyButtons[k], false);
        SetShown(orbsPriceIcons[k], false);
        SetShown(gemsPriceIcons[k], false);
        SetShown(unlockedMarkers[k], false);
        SetInteractable(lakeButtons[k], false);
        Write(priceTexts[k], std::to_string(definition.unlockPrice));
        const std::string atLevel =
            HiddenString("Unlock at Level ").Reveal() + std::to_string(definition.unlockLevel);
        // The card keeps the words but shows only its lock: the name line under it says them.
        Write(unlockTexts[k], atLevel);
        SetShown(unlockTexts[k], false);
        Write(lakeNameTexts[k], atLevel);
        if (lakeNameTexts[k]) lakeNameTexts[k]->SetColor(kLockedNameColor);
    }
    // One index for the whole map, so at most one buy button shows, even when several reachable
    // lakes are still locked.
    const int forSale = FirstLakeForSale(*lakes, *profile);
    for (int lake = 1; lake < kLakeCount; ++lake) {
        if (!IsLakeReachable(*lakes, *profile, lake)) continue;
        const std::size_t k = At(lake);
        // A screen laid over the popup keeps its buttons locked; the pop gives them back.
        SetInteractable(lakeButtons[k], stackDepth == 0);
        SetShown(lockImages[k], false);
        SetShown(unlockTexts[k], false);
        Write(lakeNameTexts[k], (*lakes)[k].lakeShortName);
        if (lakeNameTexts[k]) lakeNameTexts[k]->SetColor(ReachableColor());
        if (IsLakeUnlocked(*profile, lake)) {
            SetShown(unlockedMarkers[k], true);
            // The lock and unlock images are children of the group, so hiding it covers them as
            // well.
            SetShown(lockGroups[k], false);
            continue;
        }
        SetShown(unlockImages[k], true);
        if (lake != forSale) continue;
        SetShown(buyButtons[k], true);
        const CURRENCY_TYPE currency = (*lakes)[k].unlockCurrency;
        if (currency == CURRENCY_TYPE_ORBS) SetShown(orbsPriceIcons[k], true);
        if (currency == CURRENCY_TYPE_GEMS) SetShown(gemsPriceIcons[k], true);
    }
}

// The first press on a lake selects it, a second on the same lake acts as the next button. With
// lake 2 selected, pressing 4 only moves the selection; pressing 4 again goes on. The lake
// selected at opening therefore needs a single press.
void PopupLakesScript::SelectLake(int lake, bool playSound) {
    // Only the lake page has lake buttons: a late press must not confirm a later step.
    if (Busy() || !IsLakeIndex(lake) || currentStep != CHANGE_LAKE_STEP_CHOOSE_LAKE) return;
    if (playSound) PlayClip(AUDIO_CLIP_NEW_SELECT);
    const int previous = selectedLake;
    selectedLake = lake;
    const LakeCatalog* lakes = Lakes();
    const PlayerProfile* profile = GameManagerScript::profile.get();
    if (lakes && profile && IsLakeUnlocked(*profile, lake) &&
        IsLakeReachable(*lakes, *profile, lake)) {
        SetInteractable(nextButton, true);
        if (previous == lake) ButtonPressedNext();
    } else {
        // A reachable lake that is not unlocked can still be selected, so its description and bass
        // size can be read, but the player cannot go on with it.
        SetInteractable(nextButton, false);
    }
}

// Follows the same rule as the lakes: a new spot moves the marker, and a press on the spot already
// selected confirms it.
void PopupLakesScript::SelectSpot(int spot, bool playSound) {
    if (Busy() || spot < 0 || spot >= kSpotCount || currentStep != CHANGE_LAKE_STEP_CHOOSE_SPOT) {
        return;
    }
    if (playSound) PlayClip(AUDIO_CLIP_NEW_SELECT);
    const int previous = selectedSpot;
    selectedSpot = spot;
    PlaceSpotMarker(spot);
    if (previous == spot) ButtonPressedNext();
}

void PopupLakesScript::PlaceSpotMarker(int spot) {
    const auto& position = spotPositions[At(BoundSpot(spot))];
    if (!spotMarker || !position) return;
    SetShown(spotMarker, true);
    // Works as a plain copy because the marker and the spot buttons share a parent.
    spotMarker->SetAnchoredPosition(position->anchoredPosition());
}

void PopupLakesScript::SpotMapDoneScaling() {
    const PlayerProfile* profile = GameManagerScript::profile.get();
    PlaceSpotMarker(profile ? profile->currentSpot : 0);
}

void PopupLakesScript::ButtonPressedCurrentLakeFish() {
    ChooseFishSize(CHOOSE_FISH_TYPE_CURRENT_LAKE);
}

void PopupLakesScript::ButtonPressedHighestLakeFish() {
    ChooseFishSize(CHOOSE_FISH_TYPE_HIGHEST_LAKE);
}

// A press both chooses and goes on. The next button was hidden when this page opened and has to
// come back here for the spot step. The choice stays in a member until the last step writes it to
// the profile.
void PopupLakesScript::ChooseFishSize(int choice) {
    if (Busy() || currentStep != CHANGE_LAKE_STEP_CHOOSE_FISH_SIZE) return;
    fishSizeChoice = BoundFishSizeChoice(choice);
    PlayClip(AUDIO_CLIP_PAGE_CLOSE);
    SetShown(nextButton, true);
    ButtonPressedNext();
}

// Moves one step forward, or at the spot step stores the result. It is reached from the next
// button, from a second press on a lake or spot, and from a fish size choice, so each step checks
// its own conditions here.
void PopupLakesScript::ButtonPressedNext() {
    // The test also covers Lakes(), which is dereferenced below without a check of its own.
    if (Busy() || !gameManager) return;
    PlayerProfile* profile = GameManagerScript::profile.get();
    if (!profile) return;
    switch (currentStep) {
        case CHANGE_LAKE_STEP_CHOOSE_LAKE: {
            // The button may stand pressable from an earlier lake: only an open lake goes on.
            if (!IsLakeUnlocked(*profile, selectedLake) ||
                !IsLakeReachable(*Lakes(), *profile, selectedLake)) {
                return;
            }
            chosenLake = selectedLake;
            // The spot step begins at the profile's spot, the same one SpotMapDoneScaling marks
            // once the map stands.
            selectedSpot = BoundSpot(profile->currentSpot);
            PlayClip(AUDIO_CLIP_PAGE_CLOSE);
            SetShown(spotsHintImage, false);
            // With lake 4 as the highest unlocked, choosing lake 2 asks for a fish size first,
            // while choosing lake 4 goes straight to the spots, since both ranges would be the
            // same.
            if (chosenLake < gameManager->GetPlayersHighestUnlockedLake(false)) {
                SetShown(nextButton, false);
                ShowChangeLakeStep(AREA_FISH_SIZE);
            } else {
                ShowChangeLakeStep(AREA_SPOTS);
            }
            return;
        }
        case CHANGE_LAKE_STEP_CHOOSE_FISH_SIZE:
            ShowChangeLakeStep(AREA_SPOTS);
            return;
        case CHANGE_LAKE_STEP_CHOOSE_SPOT:
            break;
        default:
            return;
    }
    // The first write of these choices to the profile: quitting at an earlier step leaves its
    // lake, spot and fish size as they were.
    profile->currentLake = BoundLakeIndex(chosenLake);
    profile->currentSpot = BoundSpot(selectedSpot);
    profile->fishSizeChoice = BoundFishSizeChoice(fishSizeChoice);
    gameManager->SaveUserID();
    // Only ever sets the flag, because a purchase in this opening may have set it already. A new
    // spot on the same lake does not count, and the popup then closes without waiting.
    if (lakeAtOpening != profile->currentLake) changed = true;
    PlayClip(AUDIO_CLIP_PAGE_CLOSE);
    confirming = true;
    if (changed) {
        // The old landscape stays until the server has heard of the new lake.
        profile->shownLake = profile->currentLake;
        WaitForUpload();
    }
}

void PopupLakesScript::ButtonPressedQuit() {
    if (Busy()) return;
    quitting = true;
    PlayClip(AUDIO_CLIP_PAGE_CLOSE);
    // Without confirming, a change can only come from a purchase, which still has to be uploaded
    // before the popup closes.
    if (changed) WaitForUpload();
}

// Does not block: it swaps the buttons for the indicator and asks for the upload, and MyUpdate
// checks the result on later updates and does the closing.
void PopupLakesScript::WaitForUpload() {
    if (!IsShown(waitingIndicator)) {
        SetShown(nextButton, false);
        SetShown(quitButton, false);
        SetShown(waitingIndicator, true);
    }
    if (GameManagerScript::session) {
        GameManagerScript::session->RequestStatsUpload(false, false, false, false);
    }
}

void PopupLakesScript::ButtonPressedBuyLake(int lake) {
    if (!IsLakeIndex(lake)) return;
    lakeBeingBought = lake;
    if (Busy()) return;
    const LakeCatalog* lakes = Lakes();
    PlayerProfile* profile = GameManagerScript::profile.get();
    if (!lakes || !profile) return;
    lakeBeingBoughtPrice = (*lakes)[At(lake)].unlockPrice;
    // A refused purchase ends here, before anything is unlocked, uploaded or marked as changed.
    if (!BuyLakeWithOrbs(*lakes, *profile, lake)) return;
    BoughtLakeCallbackOrbs(true);
    // Makes a later quit or confirmation wait until the upload has gone through.
    changed = true;
    RefreshLakeMap();
}

void PopupLakesScript::BoughtLakeCallbackOrbs(bool success) {
    if (!success) return;
    UnlockCurrentLake();
    if (GameManagerScript::session) {
        GameManagerScript::session->RequestStatsUpload(false, false, false, false);
    }
    PlayClip(AUDIO_CLIP_SELECTION_AFTER_QUESTION);
}

void PopupLakesScript::UnlockCurrentLake() {
    PlayerProfile* profile = GameManagerScript::profile.get();
    if (!profile || !IsLakeIndex(lakeBeingBought)) return;
    // Has to come before SelectLake, which enables the next button only for an unlocked lake.
    profile->lakeUnlocked[At(lakeBeingBought)] = 1;
    // If the bought lake was already selected, this counts as the second press and goes on to the
    // next step; otherwise the lake just becomes the selection.
    SelectLake(lakeBeingBought, false);
    RefreshLakeMap();
}

void PopupLakesScript::ShowPage(const engine::Handle<engine::SceneObject>& page) {
    for (const auto& each : {lakePage, fishSizePage, spotPage}) SetShown(each, each == page);
}

// Weights are in ounces, and the whole-number division by 16 drops the rest: 40 to 200 ounces
// reads as 2 to 12 pounds.
std::string PopupLakesScript::WeightRange(const LakeDefinition& lake) const {
    return std::to_string(lake.minWeight / 16) + HiddenString(" to ").Reveal() +
           std::to_string(lake.maxWeight / 16) + HiddenString("\nPounds").Reveal();
}

// Sets two values that must agree: currentStep decides which presses count, currentArea whether
// MyUpdate refreshes the lake page. An unknown area returns before either changes.
void PopupLakesScript::ShowChangeLakeStep(int area) {
    const LakeCatalog* lakes = Lakes();
    switch (area) {
        case AREA_SPOTS:
            ShowPage(spotPage);
            if (spotMapImages) spotMapImages->SetImage(BoundLakeIndex(chosenLake));
            Write(titleText, HiddenString("CHOOSE A SPOT").Reveal());
            currentStep = CHANGE_LAKE_STEP_CHOOSE_SPOT;
            break;
        case AREA_FISH_SIZE:
            ShowPage(fishSizePage);
            if (lakes) {
                Write(titleText, HiddenString("Going to ").Reveal() +
                                     GetLake(*lakes, chosenLake).lakeShortName + "!");
                Write(currentLakeFishText, WeightRange(GetLake(*lakes, chosenLake)));
                Write(highestLakeFishText,
                      WeightRange(
                          GetLake(*lakes, gameManager->GetPlayersHighestUnlockedLake(false))));
            }
            Write(descriptionText, "");
            Write(bassSizeText, "");
            currentStep = CHANGE_LAKE_STEP_CHOOSE_FISH_SIZE;
            break;
        case AREA_LAKE:
            ShowPage(lakePage);
            Write(titleText, HiddenString("CHOOSE A LAKE").Reveal());
            currentStep = CHANGE_LAKE_STEP_CHOOSE_LAKE;
            break;
        default:
            return;
    }
    currentArea = area;
}

// Runs on each update of the lake page, so SelectLake only has to change selectedLake; texts and
// pin follow from here.
void PopupLakesScript::UpdateLakePage(const LakeCatalog& lakes, const PlayerProfile& /*profile*/) {
    const LakeDefinition& lake = GetLake(lakes, selectedLake);
    Write(descriptionText, lake.lakeDescription);
    // The first lake's smallest bass weighs an ounce under its catalog minimum.
    const int low = BoundLakeIndex(selectedLake) == 0 ? lake.minWeight - 1 : lake.minWeight;
    Write(bassSizeText, HiddenString("BASS SIZE: ").Reveal() + OuncesToString(low, false) +
                            HiddenString(" to ").Reveal() + OuncesToString(lake.maxWeight, false));

    const auto& button = lakeButtons[At(BoundLakeIndex(selectedLake))];
    if (selectionMarker && button) {
        const auto rect = button->gameObject().GetComponent<engine::RectTransform>();
        if (rect) {
            const glm::vec2 at = rect->anchoredPosition();
            // Puts the pin 30 above the button's top edge: for a button 170 high that is 85 + 30 =
            // 115 above its centre.
            selectionMarker->SetAnchoredPosition({at.x, at.y + rect->size().y * 0.5f + 30.0f});
        }
    }
    if (!mapContent) return;
    const float x = mapContent->anchoredPosition().x;
    const float h = scrollLimit;
    // A map that fits its window has no more on either side.
    if (h <= 0.0f) {
        SetShown(moreLeftArrow, false);
        SetShown(moreRightArrow, false);
        return;
    }
    // Near an end of the map only the arrow to the other side stays. With a limit of 490 and a
    // margin of 20, x = 0 shows both arrows, x = -480 only the left and x = 480 only the right.
    if (-h + arrowMargin < x && x < h - arrowMargin) {
        SetShown(moreLeftArrow, true);
        SetShown(moreRightArrow, true);
    } else if (x < h - arrowMargin) {
        SetShown(moreLeftArrow, true);
        SetShown(moreRightArrow, false);
    } else {
        SetShown(moreLeftArrow, false);
        SetShown(moreRightArrow, true);
    }
}

void PopupLakesScript::MyUpdate() {
    if (!gameManager) return;
    // An orbs video watched from here pays out over the popup (a second opening is dropped).
    gameManager->PopupCheckForWatchedAdForOrbs();
    const LakeCatalog* lakes = Lakes();
    const PlayerProfile* profile = GameManagerScript::profile.get();
    if (lakes && profile && currentArea == AREA_LAKE) UpdateLakePage(*lakes, *profile);
    // Until the player has confirmed or quit, an update ends here and the popup stays open.
    if (!Busy()) return;
    if (changed) {
        SessionRecord* session = GameManagerScript::session.get();
        // Without a session there is no upload to wait for.
        const int result = session ? session->statsUploadResult : 1;
        // A result of 1 lets the popup close, -1 asks for the upload again, and other values keep
        // waiting. A missing session counts as 1, so the pointer is set inside this branch.
        if (result != 1) {
            if (result == -1) session->RequestStatsUpload(false, false, false, false);
            return;
        }
        if (GameManagerScript::profile) GameManagerScript::profile->shownLake = -1;
    }
    // Takes back what PopupInitialize did to the screen behind and to the HUD button, before the
    // popup closes.
    ShowFishingScreen(true);
    if (hudButton) hudButton->SetInteractable(hudButtonWasInteractable);
    PopupCleanup();
}

void PopupLakesScript::Update() {
    if (isOpen) MyUpdate();
    GenericPopupScript::Update();
}
