// The gear popups as the main scene builds them: the gear button opens the buy-gear popup, its
// tabs show the next level of each kind, and a confirmed purchase pays, puts the new lure on the
// line and waits for the server before the confirmation closes.
#include <gtest/gtest.h>

#include <string>

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/ui_button.h"
#include "profile/shop_scene_names.h"
#include "scene_world.h"
#include "tests/ui/popup_world.h"
#include "ui/popup_buy_gear_script.h"
#include "ui/popup_upgrade_current_gear_script.h"

namespace {

using scenes_test::MainSceneWorld;
using ui_test::TraceLog;

// Builds the main scene afresh for a test, switches its start-up screens off and picks up the
// buy-gear and confirmation scripts from the manager's popup objects. A popup test sets levels and
// balances on the static profile, calls Open to go through the gear button, then uses Press for
// the tabs and buttons inside the popup. OK and Quit on the confirmation are called directly on
// its script. Scene time moves only through Run, so a test runs the scene before it reads what
// needs frames, and it plays the server's answer by writing the session's statsUploadResult.
struct GearScene {
    GearScene() {
        for (SceneName screen : {SceneName::LoadingScreen, SceneName::SplashImage1,
                                 SceneName::SplashImage2, SceneName::SplashStatusText}) {
            scene.Object(screen)->SetActive(false);
        }
        buyGear = scene.manager->buyGearPopup->GetComponent<PopupBuyGearScript>();
        confirm =
            scene.manager->upgradeCurrentGearPopup->GetComponent<PopupUpgradeCurrentGearScript>();
    }
    PlayerProfile& Profile() { return *GameManagerScript::profile; }
    // The path is relative to the buy-gear popup's own object, as in "Panel/BuyButton". The click
    // event is invoked directly, with no pointer input involved.
    void Press(const std::string& path) {
        scene.manager->buyGearPopup->Find(path)->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // A failed ASSERT in here returns from Open only; the test that called it carries on.
    void Open() {
        scene.Object(SceneName::GearButton)->GetComponent<engine::Button>()->onClick.Invoke();
        scene.Run(0.3);
        ASSERT_TRUE(buyGear->isOpen);
    }
    // An empty handle counts as not shown, and an object that is on under a parent that is off
    // does too.
    bool Shown(const engine::Handle<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }

    MainSceneWorld scene;
    engine::Handle<PopupBuyGearScript> buyGear;
    engine::Handle<PopupUpgradeCurrentGearScript> confirm;
};

TEST(GearPopupsScene, EachTabShowsItsNextLevelItsPriceAndItsNote) {
    struct Case {
        const char* tab;
        std::int32_t level;
        std::string price;
        bool note;
        bool buyButton;
    };
    // The level is the one already owned, so the price belongs to the entry after it: a lure level
    // of 0 offers a price of 5. Note and buy button vary separately: the first attractant has a
    // button but no note, while lure level 9 has a price and neither.
    const Case cases[] = {
        {"LuresTab", 0, "5", true, true},       {"LuresTab", 9, "300", false, false},
        {"AttractantTab", 0, "5", false, true}, {"AttractantTab", 2, "50", true, true},
        {"SonarTab", 5, "150", false, false},
    };
    for (const Case& c : cases) {
        GearScene g;
        // All three kinds get the same level, so the tab pressed next is the only thing that
        // selects the kind. It is set before Open so the popup already opens on these levels.
        g.Profile().lureLevel = g.Profile().attractantLevel = g.Profile().sonarLevel = c.level;
        g.Open();
        g.Press(std::string("Panel/") + c.tab);
        g.scene.Run(0.1);
        const PopupBuyGearScript& p = *g.buyGear;
        EXPECT_EQ(p.priceText->text(), c.price) << c.tab << c.level;
        // Only the presence of a note is compared, not its wording.
        EXPECT_EQ(!p.nextLevelText->text().empty(), c.note) << c.tab << c.level;
        EXPECT_EQ(g.Shown(p.buyButton), c.buyButton) << c.tab << c.level;
        const bool lure = std::string(c.tab) == "LuresTab";
        // Lures have a name text of their own, while attractant and sonar share the other one, so
        // exactly one of the two may be visible.
        EXPECT_EQ(g.Shown(p.lureNameText->gameObject().handle()), lure);
        EXPECT_EQ(g.Shown(p.gearNameText->gameObject().handle()), !lure);
        // Only the picture of the entry on show.
        const auto& images =
            lure ? p.lureImages
                 : (std::string(c.tab) == "SonarTab" ? p.sonarImages : p.attractantImages);
        int shown = 0;
        // Walks the whole list for the kind, so a picture left on beside the right one would make
        // the count 2.
        for (const auto& image : images) shown += g.Shown(image) ? 1 : 0;
        EXPECT_EQ(shown, 1) << c.tab;
    }
}

TEST(GearPopupsScene, ABuyWithExactlyThePriceConfirmsPaysAndPutsTheNewLureOnTheLine) {
    GearScene g;
    // The balance equals the price, the edge where a purchase must still go through: 5 - 5 leaves
    // 0.
    g.Profile().SetOrbs(5);
    g.Profile().currentLure = 0;
    g.Open();
    // Created before OK is pressed, because the purchase line is written during that call.
    TraceLog trace;
    g.Press("Panel/BuyButton");
    g.scene.Run(0.2);
    ASSERT_TRUE(g.confirm->isOpen);
    EXPECT_EQ(g.confirm->priceText->text(), "5");

    // No frame is run between this call and the checks below, so payment, level, current lure and
    // models must all change inside it.
    g.confirm->ButtonPressedOk();
    EXPECT_EQ(g.Profile().GetOrbs(), 0);
    EXPECT_EQ(g.Profile().lureLevel, 1);
    EXPECT_EQ(g.Profile().currentLure, 1);
    // Set here because the line held lure 0 before the purchase; the test that starts from lure 1
    // expects it to stay false.
    EXPECT_TRUE(g.scene.manager->changeLuresPending);
    EXPECT_TRUE(g.scene.manager->lureModels[1]->activeSelf());
    EXPECT_FALSE(g.scene.manager->lureModels[0]->activeSelf());
    EXPECT_TRUE(trace.Has("purchase item=lure currency=orbs price=5"));
    // A second OK buys nothing more.
    g.confirm->ButtonPressedOk();
    EXPECT_EQ(g.Profile().lureLevel, 1);

    // A quit after OK still waits for the server; the upload's success closes it.
    g.confirm->ButtonPressedQuit();
    // The popup looks at the result while the scene runs, so each write is followed by a Run: 0
    // keeps it open, 1 lets it close.
    GameManagerScript::session->statsUploadResult = 0;
    g.scene.Run(0.2);
    EXPECT_TRUE(g.confirm->isOpen);
    GameManagerScript::session->statsUploadResult = 1;
    g.scene.Run(0.1);
    EXPECT_FALSE(g.confirm->isOpen);
    EXPECT_TRUE(g.buyGear->isOpen) << "the buy-gear popup stays under it";
    // The new lure is on the line after a restart too.
    EXPECT_EQ(ui_test::SavedProfile(g.scene.settings).currentLure, 1);
}

TEST(GearPopupsScene, TooFewOrbsOpenNothingAndSpendNothing) {
    GearScene g;
    // One orb short of the price of 5, the nearest balance that must be refused.
    g.Profile().SetOrbs(4);
    g.Open();
    g.Press("Panel/BuyButton");
    g.scene.Run(0.2);
    EXPECT_FALSE(g.confirm->isOpen);
    EXPECT_EQ(g.Profile().GetOrbs(), 4);
    EXPECT_EQ(g.Profile().lureLevel, 0);
}

TEST(GearPopupsScene, BuyingAnotherLureWhileABoughtOneIsOnSwitchesWithoutTheTip) {
    GearScene g;
    // With level 2 owned, the purchase gives level 3 for 50 orbs: 500 - 50 = 450. The current lure
    // goes from 1 straight to the new 3, not to the next in the cycle.
    g.Profile().lureLevel = 2;
    g.Profile().currentLure = 1;
    g.Profile().SetOrbs(500);
    g.Open();
    g.Press("Panel/BuyButton");
    g.scene.Run(0.2);
    g.confirm->ButtonPressedOk();
    EXPECT_EQ(g.Profile().currentLure, 3);
    EXPECT_FALSE(g.scene.manager->changeLuresPending);
    EXPECT_EQ(g.Profile().GetOrbs(), 450);
}

TEST(GearPopupsScene, AttractantRefillsTheLakeAndQuitPutsTheFishingScreenBack) {
    GearScene g;
    // Puts the fishing screen up first; otherwise the checks that opening hides it and quitting
    // restores it would prove nothing.
    g.scene.manager->ShowUIArea(true, UI_AREA_MAIN_GAME);
    g.Profile().SetOrbs(50);
    g.Open();
    EXPECT_FALSE(g.scene.manager->fishingHud->activeSelf());
    EXPECT_FALSE(g.scene.manager->sideAreaShown);
    g.Press("Panel/AttractantTab");
    // No frame passes after the tab press, so the switch to attractant has to take effect at once
    // for this to buy the right kind.
    g.Press("Panel/BuyButton");
    g.scene.Run(0.2);
    TraceLog trace;
    g.confirm->ButtonPressedOk();
    EXPECT_EQ(g.Profile().attractantLevel, 1);
    EXPECT_EQ(g.Profile().GetOrbs(), 45);
    EXPECT_TRUE(trace.Has("purchase item=attractant currency=orbs price=5"));
    g.confirm->ButtonPressedQuit();
    GameManagerScript::session->statsUploadResult = 1;
    g.scene.Run(0.1);
    g.Press("Panel/QuitButton");
    g.scene.Run(0.1);
    EXPECT_FALSE(g.buyGear->isOpen);
    EXPECT_TRUE(g.scene.manager->fishingHud->activeSelf());
    EXPECT_TRUE(g.scene.manager->sideAreaShown);
}

TEST(GearPopupsScene, TheChangeLureButtonCyclesTheOwnedLuresWithOneSpinAtATime) {
    GearScene g;
    GameManagerScript& m = *g.scene.manager;
    // Level 2 means lures 0, 1 and 2 are owned, so three clicks go 0, 1, 2 and back to 0.
    g.Profile().lureLevel = 2;
    g.Profile().currentLure = 0;
    auto button = FindFishingScreenObject(g.scene.world, FishingScreenName::ChangeLureButton)
                      ->GetComponent<engine::Button>();
    ASSERT_TRUE(button);
    ASSERT_EQ(m.lureModels.size(), static_cast<std::size_t>(kLureModelCount));
    // Read before the first click, since the spin turns this object and must bring it back to this
    // angle.
    const glm::vec3 rest = m.lureSpinObject->transform().eulerAngles();
    button->onClick.Invoke();
    EXPECT_EQ(g.Profile().currentLure, 1);
    EXPECT_TRUE(m.lureSpinRunning);
    button->onClick.Invoke();  // within the spin: the lure changes, no second spin
    EXPECT_EQ(g.Profile().currentLure, 2);
    button->onClick.Invoke();
    EXPECT_EQ(g.Profile().currentLure, 0);
    // The choice is already in the saved settings before any frame has run.
    EXPECT_EQ(ui_test::SavedProfile(g.scene.settings).currentLure, 0);
    g.scene.Run(0.5);
    EXPECT_FALSE(m.lureSpinRunning);
    const glm::vec3 after = m.lureSpinObject->transform().eulerAngles();
    EXPECT_NEAR(after.y, rest.y, 1e-3f);
    for (int i = 0; i < kLureModelCount; ++i) {
        EXPECT_EQ(m.lureModels[static_cast<std::size_t>(i)]->activeSelf(), i == 0) << i;
    }
}

TEST(GearPopupsScene, TheHudCountersShowTheBalancesAndCountUpOnceAllowed) {
    GearScene g;
    GameManagerScript& m = *g.scene.manager;
    ASSERT_TRUE(m.coinCounter);
    ASSERT_TRUE(m.orbCounter);
    // A player past the welcome has the header with its counters.
    g.Profile().welcomeTutorialShown = true;
    m.ShowUIArea(true, UI_AREA_MAIN_GAME);
    g.Profile().SetCoins(1234);
    g.Profile().SetOrbs(7);
    // Takes both balances over as they stand, so 1234 and 7 appear without being counted up to.
    m.InitializeCurrencyDisplay();
    g.scene.Run(0.05);
    EXPECT_EQ(m.coinCounter->displayedValue, 1234);
    EXPECT_EQ(m.orbCounter->displayedValue, 7);
    m.AllowCurrencyCounting(true);
    EXPECT_TRUE(m.coinCounter->countingAllowed);
    EXPECT_TRUE(m.orbCounter->countingAllowed);
    // The counter steps towards a new balance, the first step at once.
    g.Profile().SetOrbs(10);
    // Update is called by hand to get exactly one step: from 7 towards 10 gives 8. The second call
    // follows with no scene time passed, so the value must hold.
    m.orbCounter->Update();
    EXPECT_EQ(m.orbCounter->displayedValue, 8);
    EXPECT_EQ(m.orbCounter->valueText->text(), "8");
    m.orbCounter->Update();
    EXPECT_EQ(m.orbCounter->displayedValue, 8) << "the next step waits its interval";
}

}  // namespace
