/*
 * Runs the shop page where orbs buy the next level of lures, attractant or sonar. The tab buttons
 * only change currentTab and quit only sets closing; Update acts on both while the popup is open.
 * A purchase takes two steps: ButtonPressedBuyUpgade remembers the price and opens the
 * confirmation, then BoughtGearCallback raises the level and takes the orbs. Both steps work on
 * currentTab and on the shared GameManagerScript::profile, and do nothing without a profile.
 */
#include "ui/popup_buy_gear_script.h"

#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "core/tutorial_type.h"
#include "engine/hidden_string.h"
#include "ui/tutorial_access.h"

namespace {

const char* GearItemName(UpgradeType tab) {
    switch (tab) {
        case ATTRACTANT:
            return "attractant";
        case SONAR:
            return "sonar";
        default:
            return "lure";
    }
}

// Image i belongs to entry i: with shown at 2, images[2] is turned on and the others off. When
// ofThisTab is false, or shown is outside the list, the whole row is hidden, which is how changing
// tabs clears the old picture.
void ShowOnly(const std::vector<engine::Handle<engine::SceneObject>>& images, bool ofThisTab,
              std::int32_t shown) {
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i]) images[i]->SetActive(ofThisTab && static_cast<std::int32_t>(i) == shown);
    }
}

}  // namespace

PopupBuyGearScript::PopupBuyGearScript() {
    RegisterMessage("ButtonPressedLures", [this] { ButtonPressedLures(); });
    RegisterMessage("ButtonPressedAttractant", [this] { ButtonPressedAttractant(); });
    RegisterMessage("ButtonPressedSonar", [this] { ButtonPressedSonar(); });
    RegisterMessage("ButtonPressedBuyUpgade", [this] { ButtonPressedBuyUpgade(); });
    RegisterMessage("ButtonPressedHelp", [this] { ButtonPressedHelp(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
}

void PopupBuyGearScript::Awake() {
    GenericPopupScript::Awake();
    // The callback may be called after this popup is gone, so it holds a handle, tested at each
    // call, instead of a bare this.
    engine::Handle<PopupBuyGearScript> self(this);
    boughtCallback = [self](bool success) {
        if (self) self->BoughtGearCallback(success);
    };
}

void PopupBuyGearScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    closing = false;
    currentTab = lastBuiltTab = LURE;
    if (gameManager) {
        // Take has to run before Hide, or the snapshot would record the hidden screen and Restore
        // would bring that back on closing.
        savedScreen = FishingScreenSnapshot::Take(*gameManager);
        FishingScreenSnapshot::Hide(*gameManager);
    }
    RefreshGearPage(currentTab);
    if (gameManager && OpenTutorialPopup(*gameManager)) {
        ForceTutorialNextIfOpen(*gameManager);
        gameManager->buyGearPending = false;
    }
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupBuyGearScript::Update() {
    if (isOpen && gameManager) {
        const bool orbsPopupOpen =
            gameManager->watchedAdForOrbsPopup && gameManager->watchedAdForOrbsPopup->activeSelf();
        if (!orbsPopupOpen) gameManager->PopupCheckForWatchedAdForOrbs();
        // By default the page is rebuilt on every open frame, so a level just bought shows without
        // BoughtGearCallback touching the texts. With the flag set, only a tab that differs from
        // lastBuiltTab triggers a rebuild.
        if (!rebuildOnlyOnTabChange) {
            RefreshGearPage(currentTab);
        } else if (currentTab != lastBuiltTab) {
            RefreshGearPage(currentTab);
            lastBuiltTab = currentTab;
        }
        if (closing) {
            closing = false;
            savedScreen.Restore(*gameManager);
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}

void PopupBuyGearScript::RefreshGearPage(UpgradeType tab) {
    if (!gameManager || !GameManagerScript::profile) return;
    // The tab indexes the upgrade table and the text arrays below, so a value out of range falls
    // back to lures. The arrays must keep the order of the UpgradeType values.
    if (tab < LURE || tab >= MAX_NUM_UPGRADE_TYPES) tab = LURE;
    const UpgradeDefinition& kind = gameManager->upgradeTable[static_cast<std::size_t>(tab)];
    const std::int32_t level = GearLevel(*GameManagerScript::profile, tab);
    const std::int32_t shown = ShownGearEntry(kind, level);
    const bool more = level < kind.levelCount;

    ShowOnly(lureImages, tab == LURE, shown);
    ShowOnly(attractantImages, tab == ATTRACTANT, shown);
    ShowOnly(sonarImages, tab == SONAR, shown);

    static const char* const kTitles[] = {"Lures", "Fish Attractant", "Sonar"};
    static const char* const kSecondLines[] = {
        "Better lures make hook sets and fights easier",
        "Attractant brings more fish into the lake",
        "Sonar finds you bigger fish",
    };
    SetText(titleText, kTitles[tab]);
    SetText(secondLineText, kSecondLines[tab]);
    // Lures carry the note from level 0 on, the other kinds only after their first level is
    // bought. At the top level, say 5 of 5, more is false, so the note and the buy button both go.
    const bool note = tab == LURE ? more : (level > 0 && more);
    SetText(nextLevelText, note ? engine::HiddenString("Next Level:").Reveal() : std::string());

    const bool lure = tab == LURE;
    for (const auto& t : {lureNameText, lureDescriptionText}) {
        if (t) t->gameObject().SetActive(lure);
    }
    for (const auto& t : {gearNameText, gearDescriptionText}) {
        if (t) t->gameObject().SetActive(!lure);
    }
    const auto entry = static_cast<std::size_t>(shown);
    const std::string name = entry < kind.names.size() ? kind.names[entry] : std::string();
    const std::string description =
        entry < kind.descriptions.size() ? kind.descriptions[entry] : std::string();
    SetText(lure ? lureNameText : gearNameText, name);
    SetText(lure ? lureDescriptionText : gearDescriptionText, description);
    SetText(priceText, entry < kind.prices.size() ? std::to_string(kind.prices[entry]) : "");
    ShowObject(buyButton, more);
}

void PopupBuyGearScript::SelectTab(UpgradeType tab) {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
    currentTab = tab;
}

void PopupBuyGearScript::ButtonPressedLures() {
    SelectTab(LURE);
}
void PopupBuyGearScript::ButtonPressedAttractant() {
    SelectTab(ATTRACTANT);
}
void PopupBuyGearScript::ButtonPressedSonar() {
    SelectTab(SONAR);
}

void PopupBuyGearScript::ButtonPressedBuyUpgade() {
    const PlayerProfile* profile = GameManagerScript::profile.get();
    if (!gameManager || !profile) return;
    // An empty price means that no further level is for sale. The price is stored before the
    // confirmation opens because BoughtGearCallback charges lastPrice, not a price it looks up
    // again.
    const std::optional<std::int32_t> price =
        NextGearPrice(gameManager->upgradeTable, *profile, currentTab);
    if (!price) return;
    lastPrice = *price;
    if (profile->GetOrbs() >= *price) {
        gameManager->StartPopup(gameManager->upgradeCurrentGearPopup, true, -1);
    }
}

void PopupBuyGearScript::ButtonPressedHelp() {
    if (!gameManager) return;
    static const int kPages[] = {TUTORIAL_TYPE_UPGRADE_GEAR_HELP_LURE,
                                 TUTORIAL_TYPE_UPGRADE_GEAR_HELP_ATTRACTANT,
                                 TUTORIAL_TYPE_UPGRADE_GEAR_HELP_SONAR};
    gameManager->StartPopup(gameManager->tutorialPopup, false, kPages[currentTab]);
}

void PopupBuyGearScript::ButtonPressedQuit() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    closing = true;
}

void PopupBuyGearScript::BoughtGearCallback(bool success) {
    PlayerProfile* profile = GameManagerScript::profile.get();
    if (!success || !gameManager || !profile) return;
    // The price was taken when the buy was pressed; a level that filled up since (a second
    // confirmation) buys nothing more.
    const std::optional<std::int32_t> price =
        NextGearPrice(gameManager->upgradeTable, *profile, currentTab);
    // With 50 orbs and a price of 30, the first call leaves 20; a second finds 20 below 30 and
    // stops, so this purchase cannot take the balance below zero.
    if (!price || profile->GetOrbs() < lastPrice) return;
    GameManagerScript::DebugLog(engine::HiddenString("Bought gear").Reveal());
    switch (currentTab) {
        case ATTRACTANT:
            ++profile->attractantLevel;
            gameManager->RespawnFish(true);
            break;
        case SONAR:
            ++profile->sonarLevel;
            break;
        default:
            ++profile->lureLevel;
            // This test must come before currentLure is overwritten: going from 0 to 1 sets the
            // pending flag, while going from 1 to 2 only changes the lure shown.
            if (profile->currentLure == 0) gameManager->changeLuresPending = true;
            profile->currentLure = profile->lureLevel;
            gameManager->ShowCurrentLure();
            break;
    }
    gameManager->PlaySound(AUDIO_CLIP_SELECTION_AFTER_QUESTION);
    profile->SetOrbs(profile->GetOrbs() - lastPrice);
    // Saved for every kind: the statistics upload that follows may fail, and the level must
    // not be lost with it.
    gameManager->SaveUserID();
    Trace("purchase", {{"item", GearItemName(currentTab)},
                       {"currency", "orbs"},
                       {"price", std::to_string(lastPrice)}});
}
