#include <gtest/gtest.h>

#include <string>

#include "core/scene_toggle.h"
#include "engine/ui_rect_transform.h"
#include "fishing/image_array_script.h"
#include "tests/ui/popup_world.h"
#include "ui/popup_lakes_builder.h"
#include "ui/popup_lakes_script.h"

namespace {

using ui_test::PopupWorld;

// The popup world with the lakes popup in it, the manager pointed at it, and a player of
// `curLevel` (level shown = curLevel + 1) fishing `currentLake`.
struct LakesWorld {
    explicit LakesWorld(int curLevel, int currentLake = 0) {
        popup = BuildLakesPopup(*w.popups);
        w.manager->lakesPopup = popup->gameObject().handle();
        profile().curLevel = curLevel;
        profile().currentLake = currentLake;
        profile().shownLake = currentLake;
        profile().currentSpot = 0;
        profile().lakeUnlocked.fill(0);
        profile().lakeUnlocked[0] = 1;
    }

    static PlayerProfile& profile() { return *GameManagerScript::profile; }
    static SessionRecord& session() { return *GameManagerScript::session; }

    void Open() {
        w.manager->ButtonPressedLakes();
        w.Frames(1);
    }
    // As the map's buttons send them.
    void Press(const std::string& handler) {
        popup->gameObject().SendMessage(handler);
        w.Frames(1);
    }
    void Frames(int count) { w.Frames(count); }
    std::string Text(const engine::Handle<engine::Text>& text) const {
        return text ? text->text() : "<none>";
    }

    PopupWorld w;
    engine::Handle<PopupLakesScript> popup;
};

std::size_t At(int lake) {
    return static_cast<std::size_t>(lake);
}

TEST(PopupLakes, OpeningFreesTheLevelsLakesAndOffersOnlyTheFirstLockedReachableOne) {
    {
        // Level 8 reaches the second lake, which is free.
        LakesWorld lakes(7);
        lakes.Open();
        ASSERT_TRUE(lakes.popup->isOpen);
        EXPECT_EQ(LakesWorld::profile().lakeUnlocked[1], 1);
        for (int lake = 1; lake < 10; ++lake) {
            EXPECT_FALSE(IsShown(lakes.popup->buyButtons[At(lake)]->gameObject().handle())) << lake;
        }
        EXPECT_EQ(lakes.Text(lakes.popup->lakeNameTexts[2]), "Unlock at Level 20");
        EXPECT_FALSE(lakes.popup->lakeButtons[2]->interactable());
        EXPECT_TRUE(lakes.popup->lakeButtons[1]->interactable());
        EXPECT_FALSE(IsShown(lakes.popup->lockGroups[1]));
        EXPECT_TRUE(IsShown(lakes.popup->unlockedMarkers[1]));
    }
    {
        // Level 70 reaches the eighth lake, which must be bought.
        LakesWorld lakes(69);
        lakes.Open();
        const PopupLakesScript& p = *lakes.popup;
        for (int lake = 0; lake <= 6; ++lake) {
            EXPECT_EQ(LakesWorld::profile().lakeUnlocked[At(lake)], 1) << lake;
        }
        EXPECT_EQ(LakesWorld::profile().lakeUnlocked[7], 0);
        EXPECT_TRUE(IsShown(p.buyButtons[7]->gameObject().handle()));
        EXPECT_TRUE(IsShown(p.orbsPriceIcons[7]));
        EXPECT_FALSE(IsShown(p.gemsPriceIcons[7]));
        EXPECT_EQ(lakes.Text(p.priceTexts[7]), "100");
        EXPECT_TRUE(IsShown(p.unlockImages[7]));
        EXPECT_FALSE(IsShown(p.lockImages[7]));
        EXPECT_EQ(lakes.Text(p.lakeNameTexts[7]), "Redclay");
        for (int lake : {8, 9}) {
            EXPECT_FALSE(IsShown(p.buyButtons[At(lake)]->gameObject().handle())) << lake;
            EXPECT_TRUE(IsShown(p.lockImages[At(lake)])) << lake;
        }
        EXPECT_EQ(lakes.Text(p.lakeNameTexts[8]), "Unlock at Level 80");
        EXPECT_EQ(lakes.Text(p.unlockTexts[9]), "Unlock at Level 90");
        // The level is said once, by the name under the card; the card shows its lock alone.
        EXPECT_FALSE(IsShown(p.unlockTexts[9]->gameObject().handle()));
        // The pin stands over the chosen lake's card, clear of it.
        const engine::Rect pin = p.selectionMarker->screenRect();
        const engine::Rect chosen = p.lakeButtons[At(p.selectedLake)]
                                        ->gameObject()
                                        .GetComponent<engine::RectTransform>()
                                        ->screenRect();
        EXPECT_NEAR(pin.center().x, chosen.center().x, 0.5f);
        EXPECT_GE(pin.min.y, chosen.max().y);
        // Every lake lies in the map's window, the eighth and beyond too: none needs scrolling to.
        const engine::Rect window = p.mapViewport->screenRect();
        for (int lake = 0; lake < PopupLakesScript::kLakeCount; ++lake) {
            const engine::Rect r = p.lakeButtons[At(lake)]
                                       ->gameObject()
                                       .GetComponent<engine::RectTransform>()
                                       ->screenRect();
            EXPECT_TRUE(window.Contains(r.min) && window.Contains(r.max())) << lake;
        }
        EXPECT_FALSE(IsShown(p.moreLeftArrow));
        EXPECT_FALSE(IsShown(p.moreRightArrow));
        EXPECT_EQ(lakes.Text(p.titleText), "CHOOSE A LAKE");
    }
}

TEST(PopupLakes, ALowerLakeAsksForFishSizesAndTheNewLakeWaitsForTheUploadBeforeReloading) {
    LakesWorld lakes(69, 6);
    lakes.Open();
    PopupLakesScript& p = *lakes.popup;

    // A locked lake takes the selection but not the next button, and a second tap does nothing.
    lakes.Press("ButtonPressedLake8");
    EXPECT_EQ(p.selectedLake, 7);
    EXPECT_FALSE(p.nextButton->interactable());
    lakes.Press("ButtonPressedLake8");
    EXPECT_EQ(p.currentStep, CHANGE_LAKE_STEP_CHOOSE_LAKE);

    // A different open lake only moves the selection; the same one again moves on.
    lakes.Press("ButtonPressedLake4");
    EXPECT_EQ(p.selectedLake, 3);
    EXPECT_TRUE(p.nextButton->interactable());
    EXPECT_EQ(p.currentStep, CHANGE_LAKE_STEP_CHOOSE_LAKE);
    lakes.Press("ButtonPressedLake4");
    ASSERT_EQ(p.currentStep, CHANGE_LAKE_STEP_CHOOSE_FISH_SIZE);
    EXPECT_TRUE(IsShown(p.fishSizePage));
    EXPECT_FALSE(IsShown(p.lakePage));
    EXPECT_FALSE(IsShown(p.nextButton->gameObject().handle()));
    EXPECT_EQ(lakes.Text(p.titleText), "Going to Milfoil Bend!");
    EXPECT_EQ(lakes.Text(p.currentLakeFishText), "13 to 16\nPounds");
    EXPECT_EQ(lakes.Text(p.highestLakeFishText), "16 to 23\nPounds");

    lakes.Press("ButtonPressedHighestLakeFish");
    ASSERT_EQ(p.currentStep, CHANGE_LAKE_STEP_CHOOSE_SPOT);
    EXPECT_EQ(lakes.Text(p.titleText), "CHOOSE A SPOT");
    EXPECT_EQ(p.spotMapImages->imageIndex, 3);

    lakes.Press("ButtonPressedSpot2");
    EXPECT_TRUE(IsShown(p.spotMarker->gameObject().handle()));
    EXPECT_EQ(p.spotMarker->anchoredPosition(), p.spotPositions[2]->anchoredPosition());
    lakes.Press("ButtonPressedSpot2");

    PlayerProfile& profile = LakesWorld::profile();
    EXPECT_EQ(profile.currentLake, 3);
    EXPECT_EQ(profile.currentSpot, 2);
    EXPECT_EQ(profile.fishSizeChoice, CHOOSE_FISH_TYPE_HIGHEST_LAKE);
    // The old landscape holds until the server knows.
    EXPECT_EQ(profile.shownLake, 3);
    ASSERT_TRUE(p.isOpen);
    EXPECT_TRUE(IsShown(p.waitingIndicator));
    EXPECT_FALSE(IsShown(p.quitButton->gameObject().handle()));
    EXPECT_TRUE(LakesWorld::session().statsUploadPending);

    // A failed upload is asked for again, and the popup keeps waiting.
    LakesWorld::session().statsUploadPending = false;
    LakesWorld::session().statsUploadResult = -1;
    lakes.Frames(1);
    EXPECT_TRUE(LakesWorld::session().statsUploadPending);
    EXPECT_EQ(LakesWorld::session().statsUploadResult, 0);
    lakes.Frames(5);
    EXPECT_TRUE(p.isOpen);
    // Taps while it waits change nothing.
    lakes.Press("ButtonPressedLake1");
    EXPECT_EQ(p.selectedLake, 3);

    LakesWorld::session().statsUploadPending = false;
    LakesWorld::session().statsUploadResult = 1;
    lakes.Frames(1);
    EXPECT_FALSE(p.isOpen);
    EXPECT_EQ(profile.shownLake, -1);
}

TEST(PopupLakes, TheHighestLakeGoesStraightToItsSpotsAndASpotChangeAloneClosesAtOnce) {
    LakesWorld lakes(69, 6);
    lakes.Open();
    PopupLakesScript& p = *lakes.popup;
    // The lake fished is selected at opening: one tap on it moves on.
    lakes.Press("ButtonPressedLake7");
    ASSERT_EQ(p.currentStep, CHANGE_LAKE_STEP_CHOOSE_SPOT);
    // The lake page is gone: a stray lake press no longer counts.
    lakes.Press("ButtonPressedLake7");
    EXPECT_TRUE(p.isOpen);
    EXPECT_FALSE(p.confirming);
    lakes.Press("ButtonPressedSpot1");
    lakes.Press("ButtonPressedSpot1");
    lakes.Frames(1);
    EXPECT_FALSE(p.isOpen);
    EXPECT_EQ(LakesWorld::profile().currentSpot, 1);
    EXPECT_EQ(LakesWorld::profile().currentLake, 6);
    EXPECT_EQ(LakesWorld::profile().shownLake, 6);
    EXPECT_FALSE(LakesWorld::session().statsUploadPending);
}

TEST(PopupLakes, BuyingTheSelectedLakeSpendsItsOrbsUnlocksItAndMovesOn) {
    LakesWorld lakes(69, 0);
    lakes.Open();
    PopupLakesScript& p = *lakes.popup;
    PlayerProfile& profile = LakesWorld::profile();
    lakes.Press("ButtonPressedLake8");
    ASSERT_EQ(p.selectedLake, 7);

    profile.SetOrbs(99);
    p.ButtonPressedBuyLake(7);
    EXPECT_EQ(profile.GetOrbs(), 99);
    EXPECT_EQ(profile.lakeUnlocked[7], 0);
    EXPECT_FALSE(p.changed);
    EXPECT_EQ(p.currentStep, CHANGE_LAKE_STEP_CHOOSE_LAKE);

    profile.SetOrbs(150);
    // A lake past the one on sale and a stray index cost nothing.
    p.ButtonPressedBuyLake(8);
    p.ButtonPressedBuyLake(-3);
    p.ButtonPressedBuyLake(10);
    EXPECT_EQ(profile.GetOrbs(), 150);

    p.ButtonPressedBuyLake(7);
    EXPECT_EQ(profile.GetOrbs(), 50);
    EXPECT_EQ(profile.lakeUnlocked[7], 1);
    EXPECT_TRUE(p.changed);
    EXPECT_FALSE(IsShown(p.buyButtons[7]->gameObject().handle()));
    EXPECT_TRUE(IsShown(p.unlockedMarkers[7]));
    // It was selected: the purchase counts as the second tap, and it is the best lake now.
    EXPECT_EQ(p.currentStep, CHANGE_LAKE_STEP_CHOOSE_SPOT);
    EXPECT_EQ(p.chosenLake, 7);
    EXPECT_TRUE(LakesWorld::session().statsUploadPending);

    // Closing owes the server the purchase: it waits, then reloads the landscape.
    lakes.Press("ButtonPressedQuit");
    EXPECT_TRUE(p.isOpen);
    EXPECT_TRUE(IsShown(p.waitingIndicator));
    LakesWorld::session().statsUploadPending = false;
    LakesWorld::session().statsUploadResult = 1;
    lakes.Frames(1);
    EXPECT_FALSE(p.isOpen);
    EXPECT_EQ(profile.shownLake, -1);
    EXPECT_EQ(profile.currentLake, 0);
}

TEST(PopupLakes, OutOfRangeProfileValuesAreReadAsTheFirstLakeAndSpot) {
    LakesWorld lakes(0);
    PlayerProfile& profile = LakesWorld::profile();
    profile.currentLake = 42;
    profile.currentSpot = 9;
    profile.fishSizeChoice = -4;
    lakes.w.Open(*lakes.popup, false, 77);
    lakes.Frames(1);
    PopupLakesScript& p = *lakes.popup;
    ASSERT_TRUE(p.isOpen);
    EXPECT_EQ(p.selectedLake, 0);
    EXPECT_EQ(p.chosenLake, 0);
    EXPECT_EQ(p.selectedSpot, 0);
    EXPECT_EQ(p.fishSizeChoice, CHOOSE_FISH_TYPE_CURRENT_LAKE);
    EXPECT_EQ(lakes.Text(p.bassSizeText), "BASS SIZE: 2 lb to 5 lb");

    lakes.Press("ButtonPressedLake1");
    lakes.Press("ButtonPressedLake1");
    lakes.Press("ButtonPressedSpot0");
    lakes.Press("ButtonPressedSpot0");
    EXPECT_EQ(profile.currentLake, 0);
    EXPECT_EQ(profile.currentSpot, 0);
    EXPECT_EQ(profile.fishSizeChoice, CHOOSE_FISH_TYPE_CURRENT_LAKE);
}

TEST(PopupLakes, TheStartupOpeningGoesToTheSpotsAndTheSpotsHintShowsOnce) {
    LakesWorld lakes(9, 1);
    lakes.w.manager->lakesOpenedAtStartup = true;
    lakes.w.manager->chooseSpotsPending = true;
    lakes.Open();
    PopupLakesScript& p = *lakes.popup;
    EXPECT_EQ(p.currentStep, CHANGE_LAKE_STEP_CHOOSE_SPOT);
    EXPECT_TRUE(IsShown(p.spotPage));
    EXPECT_FALSE(lakes.w.manager->lakesOpenedAtStartup);
    EXPECT_FALSE(lakes.w.manager->chooseSpotsPending);
    EXPECT_TRUE(IsShown(p.spotsHintImage));
    // Once the spot map stands, the marker shows the spot fished.
    lakes.Frames(30);
    EXPECT_TRUE(IsShown(p.spotMarker->gameObject().handle()));
    EXPECT_EQ(p.spotMarker->anchoredPosition(), p.spotPositions[0]->anchoredPosition());

    lakes.Press("ButtonPressedQuit");
    lakes.Frames(1);
    EXPECT_FALSE(p.isOpen);
    lakes.Open();
    EXPECT_EQ(p.currentStep, CHANGE_LAKE_STEP_CHOOSE_LAKE);
    EXPECT_FALSE(IsShown(p.spotsHintImage));
}

TEST(PopupLakes, TheStartAtHighestFlagOpensAtTheBestReachableLake) {
    LakesWorld lakes(69, 2);
    lakes.w.manager->lakesStartAtHighest = true;
    lakes.Open();
    EXPECT_FALSE(lakes.w.manager->lakesStartAtHighest);
    // Ignoring locks: the eighth lake is reachable though not bought.
    EXPECT_EQ(lakes.popup->selectedLake, 7);
    EXPECT_EQ(lakes.popup->lakeAtOpening, 7);
    EXPECT_EQ(lakes.w.manager->GetPlayersHighestUnlockedLake(false), 6);
}

}  // namespace
