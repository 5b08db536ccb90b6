// The use-orbs popup as the main scene builds it, opened over the lakes popup: the lake on sale
// is paid and unlocked once the exchange is made, and only when the balance covers it; opened
// over anything else it completes its opener's purchase through the callback.
#include <gtest/gtest.h>

#include <cstddef>

#include "core/currency_type.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "fishing/lake_unlocks.h"
#include "scene_world.h"
#include "ui/popup_lakes_script.h"
#include "ui/popup_use_orbs_to_buy_gold_script.h"

namespace {

using scenes_test::MainSceneWorld;

constexpr int kCoinsPerOrb = 100;

struct UseOrbsScene {
    UseOrbsScene() {
        for (SceneName screen : {SceneName::LoadingScreen, SceneName::SplashImage1,
                                 SceneName::SplashImage2, SceneName::SplashStatusText}) {
            scene.Object(screen)->SetActive(false);
        }
        lakes = scene.manager->lakesPopup->GetComponent<PopupLakesScript>();
        useOrbs = scene.manager->orbsToCoinsPopup->GetComponent<PopupUseOrbsToBuyGoldScript>();
        GameManagerScript::session->coinsPerExchange = kCoinsPerOrb;
        // Every lake within reach and the free ones open: the first on sale is priced in orbs.
        Profile().curLevel = 69;
        UnlockFreeLakesByLevel(Catalog(), Profile());
        lakeOnSale = FirstLakeForSale(Catalog(), Profile());
    }
    PlayerProfile& Profile() { return *GameManagerScript::profile; }
    const LakeCatalog& Catalog() { return scene.manager->lakeDefinitions; }
    const LakeDefinition& OnSale() { return Catalog()[static_cast<std::size_t>(lakeOnSale)]; }
    void OpenLakes(int lakeBeingBought) {
        scene.manager->StartPopup(scene.manager->lakesPopup, true, 0);
        scene.Run(0.3);
        ASSERT_TRUE(lakes->isOpen);
        lakes->lakeBeingBought = lakeBeingBought;
    }
    void OpenUseOrbs(int currency, int needed) {
        useOrbs->SetCurrencyType(currency);
        scene.manager->StartPopup(scene.manager->orbsToCoinsPopup, true, needed);
        scene.Run(0.3);
        ASSERT_TRUE(useOrbs->isOpen);
    }
    bool LakeOpen(int lake) { return Profile().lakeUnlocked[static_cast<std::size_t>(lake)] == 1; }

    MainSceneWorld scene;
    engine::Handle<PopupLakesScript> lakes;
    engine::Handle<PopupUseOrbsToBuyGoldScript> useOrbs;
    int lakeOnSale = -1;
};

TEST(UseOrbsPopupScene, OverTheLakesPopupTheLakeOnSaleIsPaidAfterTheExchangeAndUnlocked) {
    UseOrbsScene s;
    ASSERT_GE(s.lakeOnSale, 1);
    ASSERT_EQ(s.OnSale().unlockCurrency, CURRENCY_TYPE_ORBS);
    const int price = s.OnSale().unlockPrice;
    // 250 coins short at 100 coins an orb: 3 orbs, and the lake's own price after them.
    s.Profile().SetOrbs(price + 3);
    s.Profile().SetCoins(10);
    s.OpenLakes(s.lakeOnSale);
    s.OpenUseOrbs(CURRENCY_TYPE_ORBS, 250);
    EXPECT_EQ(s.useOrbs->orbCost, 3);
    GameManagerScript::session->statsUploadResult = 0;
    s.useOrbs->ButtonPressedUseOrbs();
    EXPECT_EQ(s.Profile().GetOrbs(), 0);
    EXPECT_EQ(s.Profile().GetCoins(), 10 + 3 * kCoinsPerOrb);
    EXPECT_TRUE(s.LakeOpen(s.lakeOnSale));
    // A second press pays nothing more.
    s.useOrbs->ButtonPressedUseOrbs();
    EXPECT_EQ(s.Profile().GetCoins(), 10 + 3 * kCoinsPerOrb);
    // It waits for the server before it closes.
    s.scene.Run(0.2);
    EXPECT_TRUE(s.useOrbs->isOpen);
    GameManagerScript::session->statsUploadResult = 1;
    s.scene.Run(0.2);
    EXPECT_FALSE(s.useOrbs->isOpen);
    EXPECT_TRUE(s.lakes->isOpen) << "the lakes popup stays under it";
}

TEST(UseOrbsPopupScene, OverTheLakesPopupNothingIsSpentWhenTheLakeCannotBePaidOrIsNotOnSale) {
    const struct {
        const char* what;
        int orbsOverTheExchange;  // orbs held beyond the exchange's 3
        bool lakeOnSale;
    } cases[] = {
        {"one orb short of the lake", -1, true},
        {"no lake being bought", 1000, false},
    };
    for (const auto& c : cases) {
        UseOrbsScene s;
        ASSERT_GE(s.lakeOnSale, 1);
        const int orbs = 3 + (c.lakeOnSale ? s.OnSale().unlockPrice : 0) + c.orbsOverTheExchange;
        s.Profile().SetOrbs(orbs);
        s.Profile().SetCoins(10);
        // A lake already open is not on sale.
        s.OpenLakes(c.lakeOnSale ? s.lakeOnSale : 0);
        s.OpenUseOrbs(CURRENCY_TYPE_ORBS, 250);
        s.useOrbs->ButtonPressedUseOrbs();
        EXPECT_EQ(s.Profile().GetOrbs(), orbs) << c.what;
        EXPECT_EQ(s.Profile().GetCoins(), 10) << c.what;
        EXPECT_FALSE(s.LakeOpen(s.lakeOnSale)) << c.what;
        s.scene.Run(0.2);
        EXPECT_FALSE(s.useOrbs->isOpen) << c.what << ": it closes at once";
    }
}

TEST(UseOrbsPopupScene, OverAnyOtherPopupItCompletesTheOpenersPurchaseOnce) {
    UseOrbsScene s;
    int completions = 0;
    s.Profile().SetOrbs(5);
    s.Profile().SetCoins(0);
    s.useOrbs->SetUsedOrbsCallback([&completions](bool success) {
        if (success) ++completions;
    });
    s.OpenUseOrbs(CURRENCY_TYPE_COINS, 200);
    s.useOrbs->ButtonPressedUseOrbs();
    s.useOrbs->ButtonPressedUseOrbs();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(s.Profile().GetOrbs(), 3);
    EXPECT_EQ(s.Profile().GetCoins(), 200);
    EXPECT_FALSE(s.LakeOpen(s.lakeOnSale)) << "no lake is bought without the lakes popup";
}

}  // namespace
