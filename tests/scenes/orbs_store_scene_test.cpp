// The orbs store as the main scene builds it: the movie tab offers a video once the wait since
// the last one is over, the exchange trades coins for orbs once per feedback, and the help page
// takes the store's place while it shows, the store coming back as it was when the page is read.
#include <gtest/gtest.h>

#include "core/duration_formatter.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "core/tutorial_type.h"
#include "engine/ui_button.h"
#include "scene_world.h"
#include "server/server_script.h"
#include "ui/popup_tutorial_main.h"
#include "ui/popup_upgrades.h"
#include "ui/tutorial_access.h"

namespace {

using scenes_test::MainSceneWorld;

// Each instance builds a main scene of its own, with the loading and splash objects switched off,
// and holds the store's component. Profile and Session go through GameManagerScript's statics, not
// through this struct's members, so set their values after constructing it and before calling
// Open.
struct StoreScene {
    StoreScene() {
        for (SceneName screen : {SceneName::LoadingScreen, SceneName::SplashImage1,
                                 SceneName::SplashImage2, SceneName::SplashStatusText}) {
            scene.Object(screen)->SetActive(false);
        }
        store = scene.manager->orbsStorePopup->GetComponent<PopupUpgrades>();
    }
    // Opens the store on `tab` and lets it scale in.
    void Open(int tab) {
        // The last argument is the popup's launch value, which here picks the tab.
        scene.manager->StartPopup(scene.manager->orbsStorePopup, true, tab);
        scene.Run(0.5);
        // A failed ASSERT returns from Open only; the calling test is marked failed but runs on.
        ASSERT_TRUE(store->isOpen);
    }
    // A null handle counts as not shown, and so does an object that is active itself under an
    // inactive parent.
    static bool Shown(const engine::Handle<engine::SceneObject>& o) {
        return o && o->activeInHierarchy();
    }
    static PlayerProfile& Profile() { return *GameManagerScript::profile; }
    static SessionRecord& Session() { return *GameManagerScript::session; }

    MainSceneWorld scene;
    engine::Handle<PopupUpgrades> store;
};

TEST(OrbsStoreScene, TheMovieTabOffersAVideoOnlyOnceTheWaitSinceTheLastOneIsOver) {
    constexpr std::int64_t kNow = 1'000'000;
    constexpr std::int32_t kWait = 600;
    // The limit is strict: with a wait of 600, the button is still withheld at 600 seconds and
    // appears at 601. The last row separates the wait from the supply of videos: the button shows
    // without a video but can't be pressed.
    const struct {
        const char* what;
        std::int64_t sinceLast;
        bool videoThere;
        bool offered;
    } cases[] = {
        {"a second to wait", kWait - 1, true, false},
        {"exactly the wait", kWait, true, false},
        {"a second past it", kWait + 1, true, true},
        {"past it without a video", kWait + 1, false, true},
    };
    for (const auto& c : cases) {
        // A new scene for each row, so no popup state carries over from the row before.
        StoreScene s;
        s.Session().orbsAdCooldownSeconds = kWait;
        s.Session().serverTimeNow = kNow;
        s.Profile().adWatchedGemsTime = kNow - c.sinceLast;
        // This source stays off in every row, so the mediation alone decides whether a video is
        // there.
        s.scene.fake.adNetwork->available = false;
        s.scene.fake.adMediation->available = c.videoThere;
        s.Open(PopupUpgrades::kMovieTab);
        const PopupUpgrades& p = *s.store;
        EXPECT_EQ(StoreScene::Shown(p.watchButton->gameObject().handle()), c.offered) << c.what;
        EXPECT_EQ(StoreScene::Shown(p.cooldownText->gameObject().handle()), !c.offered) << c.what;
        // The text counts down what is left: 600 - 599 gives 1 second in the first row, and 0 in
        // the second.
        if (!c.offered) {
            EXPECT_EQ(p.cooldownText->text(),
                      "Next movie in:\n" + DurationFormatter::FormatDuration(kWait - c.sinceLast))
                << c.what;
            continue;
        }
        EXPECT_EQ(p.watchButton->IsInteractable(), c.videoThere) << c.what;
        EXPECT_EQ(StoreScene::Shown(p.videoReadyImage), c.videoThere) << c.what;
        EXPECT_EQ(StoreScene::Shown(p.noVideoNotice), !c.videoThere) << c.what;
    }
}

TEST(OrbsStoreScene, TheExchangeTradesOnlyWhatTheCoinsCoverAndRestsUntilItsFeedbackEnds) {
    StoreScene s;
    // 1000 coins at the top levels, a fifth of it at level 10; offered from the fifth level.
    GameSettingsReply& settings = s.scene.manager->mainServer->messageGameSettings;
    settings.coinsToOrbsPrice = 1000;
    settings.coinsToOrbsLevel = 5;
    s.Profile().curLevel = 10;
    // Enough for one trade at 200, which leaves 50.
    s.Profile().SetCoins(250);
    s.Profile().SetOrbs(1);
    s.Open(PopupUpgrades::kExchangeTab);
    PopupUpgrades& p = *s.store;
    EXPECT_TRUE(StoreScene::Shown(p.exchangeTabButton));
    // A fifth of 1000. It is an ASSERT because the sums below rest on this price.
    ASSERT_EQ(p.exchangePrice, 200);
    const int price = p.exchangePrice;
    // Set to a nonzero value first, so that the 0 expected after the trade shows that the trade
    // reset it.
    s.Session().statsUploadResult = 1;
    p.ButtonPressedConvertCoinsToGems();
    EXPECT_EQ(s.Profile().GetCoins(), 250 - price);
    // The 1 orb held before plus 10 from the trade.
    EXPECT_EQ(s.Profile().GetOrbs(), 11);
    EXPECT_TRUE(StoreScene::Shown(p.exchangeSuccess));
    EXPECT_EQ(s.Session().statsUploadResult, 0) << "coins and orbs go up to the server";
    // A second press before the feedback has ended does nothing.
    p.ButtonPressedConvertCoinsToGems();
    EXPECT_EQ(s.Profile().GetOrbs(), 11);
    // The extra 0.2 seconds carries the clock clearly past the end of the feedback.
    s.scene.Run(p.feedbackSeconds + 0.2);
    EXPECT_FALSE(StoreScene::Shown(p.exchangeSuccess));
    EXPECT_TRUE(p.exchangeButton->IsInteractable());
    // Too few coins now: nothing changes but the notice.
    s.Profile().SetCoins(price - 1);
    p.ButtonPressedConvertCoinsToGems();
    EXPECT_EQ(s.Profile().GetCoins(), price - 1);
    EXPECT_EQ(s.Profile().GetOrbs(), 11);
    EXPECT_TRUE(StoreScene::Shown(p.exchangeNotEnoughCoins));
}

TEST(OrbsStoreScene, TheHelpPageHidesTheStoreWhileItShowsAndTheStoreComesBackAfterIt) {
    StoreScene s;
    MainSceneWorld& scene = s.scene;
    GameManagerScript& manager = *scene.manager;
    auto store = manager.orbsStorePopup->GetComponent<PopupUpgrades>();
    auto tutorial = manager.tutorialPopup->GetComponent<PopupTutorialMain>();
    // Both counts are taken before the store opens, as the baseline for the end of the test.
    const int popupsBefore = manager.openPopupCount;
    const int screensBefore = manager.GetButtonStackCount();
    manager.ButtonPressedUpgradeOrbs();
    scene.Run(0.5);
    ASSERT_TRUE(store->isOpen);

    manager.orbsStorePopup->Find("Panel/HelpButton")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    scene.Run(0.5);
    ASSERT_TRUE(tutorial->isOpen);
    EXPECT_EQ(OpenTutorialKind(manager), TUTORIAL_TYPE_HELP_BUY_GEMS);
    // Hidden is not closed: the object goes inactive here, and the store's isOpen is checked again
    // once the help has gone.
    EXPECT_FALSE(manager.orbsStorePopup->activeInHierarchy()) << "the store hides under its help";

    // At most four taps, so a help page that never closes fails the ASSERT below instead of
    // looping forever.
    for (int page = 0; page < 4 && tutorial->isOpen; ++page) {
        scene.Tap(*manager.tutorialPopup->Find("NextButton"));
        scene.Run(0.5);
    }
    ASSERT_FALSE(tutorial->isOpen);
    EXPECT_TRUE(manager.orbsStorePopup->activeInHierarchy()) << "the store is back";
    EXPECT_TRUE(store->isOpen);

    store->ButtonPressedQuit();
    scene.Run(0.5);
    EXPECT_FALSE(store->isOpen);
    // activeSelf reads the popup's own flag, so an inactive parent can't make this pass.
    EXPECT_FALSE(manager.orbsStorePopup->activeSelf());
    // Opening, hiding, returning and quitting must balance out: a popup or screen counted twice,
    // or never released, leaves one of these two counts off its baseline.
    EXPECT_EQ(manager.openPopupCount, popupsBefore);
    EXPECT_EQ(manager.GetButtonStackCount(), screensBefore);
}

}  // namespace
