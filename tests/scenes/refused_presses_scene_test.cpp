// Presses that cannot do what they offer, in the main scene as it is built: each either opens
// the page that explains what is missing or sits on a button that looks switched off.
#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "core/game_state.h"
#include "engine/ui_button.h"
#include "fishing/lake_unlocks.h"
#include "scene_world.h"
#include "ui/popup_achievements_script.h"
#include "ui/popup_lakes_script.h"
#include "ui/popup_talent_upgrades_script.h"
#include "ui/popup_use_orbs_to_buy_gold_script.h"

namespace {

using scenes_test::MainSceneWorld;

struct PressScene {
    PressScene() {
        for (SceneName screen : {SceneName::LoadingScreen, SceneName::SplashImage1,
                                 SceneName::SplashImage2, SceneName::SplashStatusText}) {
            scene.Object(screen)->SetActive(false);
        }
        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
        Profile().talentTutorialShown = true;
        // The exchange rate the server's settings bring.
        GameManagerScript::session->coinsPerExchange = 100;
        talents = scene.manager->talentUpgradesPopup->GetComponent<PopupTalentUpgradesScript>();
        useOrbs = scene.manager->orbsToCoinsPopup->GetComponent<PopupUseOrbsToBuyGoldScript>();
    }
    static PlayerProfile& Profile() { return *GameManagerScript::profile; }
    void OpenTalents() {
        scene.manager->ButtonPressedTalents();
        scene.Run(0.5);
        ASSERT_TRUE(talents->isOpen);
    }
    // A button that is off shows it: its face wears the disabled tint.
    static void ExpectGreyed(const engine::Button& button, const char* what) {
        EXPECT_FALSE(button.IsInteractable()) << what;
        ASSERT_TRUE(button.targetGraphic()) << what;
        EXPECT_EQ(button.targetGraphic()->tint(), button.colors().disabled) << what;
    }

    MainSceneWorld scene;
    engine::Handle<PopupTalentUpgradesScript> talents;
    engine::Handle<PopupUseOrbsToBuyGoldScript> useOrbs;
};

TEST(RefusedPresses, AnUpgradeShortOfCoinsOffersTheExchangeForTheShortfall) {
    PressScene s;
    s.Profile().SetCoins(30);
    s.OpenTalents();
    ASSERT_EQ(s.talents->SelectedTalent(), TALENT_TYPE_HEARTY_FISHERMAN);
    s.scene.Tap(s.talents->upgradeButton->gameObject());
    s.scene.Run(0.5);
    EXPECT_TRUE(s.useOrbs->isOpen) << "the press answers with the exchange";
    EXPECT_EQ(s.useOrbs->needed, s.talents->PendingCost() - 30);
}

TEST(RefusedPresses, ATalentWithNothingToBuyGreysItsUpgradeButton) {
    PressScene s;
    s.Profile().SetCoins(1000000);
    s.OpenTalents();
    // Still locked: it needs another talent first.
    s.talents->SelectTalent(TALENT_TYPE_HOOKSET_SPECIALIST);
    s.scene.Run(0.1);
    PressScene::ExpectGreyed(*s.talents->upgradeButton, "a locked talent");
    s.scene.Tap(s.talents->upgradeButton->gameObject());
    s.scene.Run(0.3);
    EXPECT_EQ(s.Profile().currentTalentUpgrade, TALENT_TYPE_NONE);
    EXPECT_EQ(s.Profile().GetCoins(), 1000000);

    s.talents->SelectTalent(TALENT_TYPE_HEARTY_FISHERMAN);
    s.scene.Run(0.1);
    EXPECT_TRUE(s.talents->upgradeButton->IsInteractable()) << "an open talent is for sale";
}

TEST(RefusedPresses, ClaimIsGreyedUntilTheAchievementIsComplete) {
    PressScene s;
    s.scene.manager->ButtonPressedAchievements();
    s.scene.Run(0.5);
    const auto achievements =
        s.scene.manager->achievementsPopup->GetComponent<PopupAchievementsScript>();
    ASSERT_TRUE(achievements->isOpen);
    ASSERT_FALSE(achievements->claimable);
    PressScene::ExpectGreyed(*achievements->claimButton, "CLAIM of an achievement in progress");
}

TEST(RefusedPresses, LakesOutOfReachAndNextToALockedLakeAreGreyed) {
    PressScene s;
    // Level 7: lake 2 (index 1) opens at level 8, so it is out of reach; lake 8 is never free.
    s.Profile().curLevel = 7;
    s.scene.manager->StartPopup(s.scene.manager->lakesPopup, true, 0);
    s.scene.Run(0.5);
    const auto lakes = s.scene.manager->lakesPopup->GetComponent<PopupLakesScript>();
    ASSERT_TRUE(lakes->isOpen);
    const LakeCatalog& catalog = s.scene.manager->lakeDefinitions;
    for (int lake = 1; lake < PopupLakesScript::kLakeCount; ++lake) {
        if (IsLakeReachable(catalog, s.Profile(), lake)) continue;
        PressScene::ExpectGreyed(*lakes->lakeButtons[static_cast<std::size_t>(lake)],
                                 "a lake out of reach");
    }
    EXPECT_TRUE(lakes->nextButton->IsInteractable()) << "the current lake is open";
    // A reachable lake not bought yet may be chosen, but NEXT goes grey until an open lake is
    // chosen again.
    s.Profile().curLevel = 69;
    lakes->RefreshLakeMap();
    const int forSale = FirstLakeForSale(catalog, s.Profile());
    ASSERT_GT(forSale, 0);
    lakes->SelectLake(forSale, true);
    s.scene.Run(0.1);
    PressScene::ExpectGreyed(*lakes->nextButton, "NEXT with a locked lake chosen");
    lakes->SelectLake(0, true);
    s.scene.Run(0.1);
    EXPECT_TRUE(lakes->nextButton->IsInteractable());
}

}  // namespace
