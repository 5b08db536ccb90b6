// Every page of the main scene on a 540×960 portrait screen (and a larger one of that shape),
// opened as the game opens it and left to settle: nothing of it lies off the screen, no two texts
// are written over each other, no plate or pointer covers part of a text, nothing hangs off its
// panel, and every button's label fits on it beside its icon. This world has no server, so a
// leaderboard shows as it waits for its rows, and once more with rows laid in as a reply would
// bring them; the pages whose content only a reply brings (a battle's opponent) are seen in the
// window tests instead.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/fishing_screen_names.h"
#include "core/fishing_tutorial_type.h"
#include "core/game_manager_script.h"
#include "core/game_state.h"
#include "core/scene_names.h"
#include "core/session_record.h"
#include "core/tutorial_type.h"
#include "core/ui_area.h"
#include "engine/ui_button.h"
#include "profile/player_profile.h"
#include "profile/rewarded_ad_types.h"
#include "profile/talent_definition.h"
#include "scene_world.h"
#include "server/server_script.h"
#include "tests/scenes/page_layout.h"
#include "ui/popup_contest_top_players_script.h"
#include "ui/popup_tutorial_main.h"

namespace {

using scenes_test::LayoutFaults;
using scenes_test::SceneWorld;

// The main scene on a phone-shaped screen, opened as a returning player opens it: the server
// has answered (this world has none, so the test says so), the title page is passed, and the
// player stands at the water.
struct PortraitScene : SceneWorld {
    PortraitScene(int width, int height, bool newPlayer = false) {
        world.SetScreenSize(width, height);
        scenes::BuildMainScene(world, services.platform, {});
        world.Step(kFrame);
        manager = Object(SceneName::GameManagerObject)->GetComponent<GameManagerScript>();
        PlayerProfile& profile = *GameManagerScript::profile;
        if (!newPlayer) {
            profile.welcomeTutorialShown = true;
            profile.enterNicknameShown = true;
            profile.talentTutorialShown = true;
            for (int step = 0; step < PlayerProfile::kTutorialStepCount; ++step) {
                MarkTutorialStepDone(profile, static_cast<FISHING_TUTORIAL_TYPE>(step));
            }
        }
        SessionRecord& session = *GameManagerScript::session;
        session.connectionStatus = SessionRecord::CONNECTION_STATUS::STATUS_CONNECTED;
        session.connectionState =
            SessionRecord::CONNECTION_STATE::STATE_CONNECTED_WAITING_FOR_SPLASH_SCREEN_TO_END;
        RunUntil([this] { return manager->titlePagePopup->activeInHierarchy(); }, 20.0);
    }

    // Presses PLAY on the title page and waits at the water.
    bool ToTheWater() {
        const auto play = manager->titlePagePopup->Find("TitleContent/PlayButton");
        if (!play) return false;
        play->GetComponent<engine::Button>()->onClick.Invoke();
        return RunUntil([] { return GameManagerScript::gameState == GAME_STATE_FISHING_RUN; },
                        10.0) &&
               (Run(1.0), true);
    }

    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0.0; t < seconds && !done(); t += kFrame) world.Step(kFrame);
        return done();
    }

    engine::Handle<GameManagerScript> manager;
};

struct Page {
    const char* name;
    // The object whose controls and texts are checked.
    std::function<engine::Handle<engine::SceneObject>(PortraitScene&)> open;
};

void PrintTo(const Page& page, std::ostream* out) {
    *out << page.name;
}

using Opened = engine::Handle<engine::SceneObject>;

using Held = GameManagerScript::ObjectHandle GameManagerScript::*;

// Opens the popup the manager holds in `held` as the game's own callers do.
std::function<Opened(PortraitScene&)> Popup(Held held, bool dimmer, int launch) {
    return [held, dimmer, launch](PortraitScene& s) {
        const Opened popup = (*s.manager).*held;
        s.manager->StartPopup(popup, dimmer, launch);
        return popup;
    };
}

// Presses a button of the fishing screen and returns the popup it opens.
std::function<Opened(PortraitScene&)> Press(SceneName button, Held opens) {
    return [button, opens](PortraitScene& s) {
        s.Object(button)->GetComponent<engine::Button>()->onClick.Invoke();
        return (*s.manager).*opens;
    };
}

using M = GameManagerScript;
const Page kPages[] = {
    {"FishingScreen", [](PortraitScene& s) { return s.Object(SceneName::FishingHud); }},
    {"TitlePage", [](PortraitScene& s) { return s.manager->titlePagePopup; }},
    {"Talents", Press(SceneName::TalentButton, &M::talentUpgradesPopup)},
    // The two dialogs the talents page opens over itself while an upgrade runs and as it ends.
    {"TalentFinish",
     [](PortraitScene& s) {
         Press(SceneName::TalentButton, &M::talentUpgradesPopup)(s);
         s.Run(1.0);
         GameManagerScript::profile->currentTalentUpgrade = TALENT_TYPE_MASTER_ANGLER;
         GameManagerScript::profile->SetCurrentTalentUpgradeStartTime(
             GameManagerScript::session->serverTimeNow);
         return Popup(&M::finishTalentUpgradePopup, true, 0)(s);
     }},
    {"TalentUpgraded",
     [](PortraitScene& s) {
         Press(SceneName::TalentButton, &M::talentUpgradesPopup)(s);
         s.Run(1.0);
         GameManagerScript::profile->currentTalentUpgrade = TALENT_TYPE_MASTER_ANGLER;
         return Popup(&M::talentUpgradeCompletePopup, true, -1)(s);
     }},
    {"UpgradeTalent",
     [](PortraitScene& s) {
         Press(SceneName::TalentButton, &M::talentUpgradesPopup)(s);
         s.Run(1.0);
         return Popup(&M::upgradeCurrentTalentPopup, true, TALENT_TYPE_HEARTY_FISHERMAN)(s);
     }},
    // Upgrade with too few coins: the talents page offers orbs for the rest.
    {"UseOrbs",
     [](PortraitScene& s) {
         // The exchange's rates, which the server's settings would bring.
         GameManagerScript::session->coinsPerExchange = 100;
         GameManagerScript::session->orbsPerExchange = 1;
         Press(SceneName::TalentButton, &M::talentUpgradesPopup)(s);
         s.Run(1.0);
         return Press(SceneName::TalentUpgradeButton, &M::orbsToCoinsPopup)(s);
     }},
    {"UpgradeGear",
     [](PortraitScene& s) {
         Popup(&M::buyGearPopup, false, 0)(s);
         s.Run(1.0);
         return Popup(&M::upgradeCurrentGearPopup, true, -1)(s);
     }},
    {"WatchedAdForOrbs", Popup(&M::watchedAdForOrbsPopup, true, GAVE_ORBS_POPUP_TYPE_FROM_AD)},
    {"Exciter", Popup(&M::exciterPopup, false, 0)},
    {"ServerConnectFailed", Popup(&M::serverConnectFailedPopup, false, 1)},
    {"FindFriend", Popup(&M::findFriendPopup, false, -1)},
    {"FriendReminder", Popup(&M::friendReminderPopup, false, -1)},
    {"BattleBegins", Popup(&M::battleBeginsPopup, false, 0)},
    {"BattleComplete", Popup(&M::battleCompletePopup, false, 0)},
    {"BattleResults", Popup(&M::battleResultsPopup, false, 0)},
    {"BattlePageDaily", Popup(&M::battlePageDaily, false, 0)},
    {"BattlePageQuick", Popup(&M::battlePageQuick, false, 0)},
    {"BattlePageQuickDaily", Popup(&M::battlePageQuickDaily, false, 0)},
    {"FirstBattlePageQuick", Popup(&M::firstBattlePageQuick, false, 0)},
    {"FirstBattlePageDaily", Popup(&M::firstBattlePageDaily, false, 0)},
    {"BobbingBobberBonus", Popup(&M::bobbingBobberBonusPopup, false, -1)},
    {"TargetTimeBonus", Popup(&M::targetTimeBonusPopup, false, -1)},
    {"SkeeterSwatBonus", Popup(&M::skeeterSwatBonusPopup, false, -1)},
    {"BigSpinBonus", Popup(&M::bigSpinBonusPopup, false, -1)},
    {"PressYerLuckBonus", Popup(&M::pressYerLuckBonusPopup, false, -1)},
    {"Lakes", Popup(&M::lakesPopup, false, 0)},
    {"Leaders", Press(SceneName::DailyContestButton, &M::contestTopPlayersPopup)},
    // The tournament's list as a reply would bring it: a dozen anglers, the player sixth.
    {"LeadersListed",
     [](PortraitScene& s) {
         const Opened page = Press(SceneName::DailyContestButton, &M::contestTopPlayersPopup)(s);
         s.Run(1.0);
         ContestTopPlayersReply& reply = s.manager->mainServer->messageContestTopPlayers;
         reply.tournamentNumber = 7;
         reply.entrantCount = reply.rowCount = 12;
         reply.playerRank = 6;
         reply.tournamentRows.clear();
         for (int place = 1; place <= reply.rowCount; ++place) {
             reply.tournamentRows.push_back(
                 {place, "Angler " + std::to_string(place), 400 - 16 * place});
         }
         using Popup = PopupContestTopPlayersScript;
         auto& state = page->GetComponent<Popup>()->State(Popup::LeadersArea::TOURNAMENT);
         state.receiveState = Popup::ReceiveState::RECEIVE_STATE_DATA_RECEIVED;
         state.built = false;
         return page;
     }},
    {"Settings", Popup(&M::settingsPopup, false, 0)},
    {"Achievements", Popup(&M::achievementsPopup, false, 0)},
    {"Gear", Popup(&M::buyGearPopup, false, 0)},
    {"OrbsStore", Popup(&M::orbsStorePopup, true, 0)},
    {"OutOfCasts",
     [](PortraitScene& s) {
         GameManagerScript::profile->SetCastsRemaining(0);
         return Popup(&M::outOfCastsPopup, true, -1)(s);
     }},
    {"HeartsReplenished", Popup(&M::heartsReplenishedPopup, false, 0)},
    {"Gift", Popup(&M::giftPopup, true, 1)},
    {"LevelUp", Popup(&M::levelUpPopup, false, -1)},
    {"QuitGame", Popup(&M::quitGamePopup, false, 0)},
    {"ServerMessage", Popup(&M::serverMessagePopup, false, -1)},
    {"FirstFishToday", Popup(&M::firstFishTodayPopup, false, 0)},
    {"LakeUnlocked", Popup(&M::lakeUnlockedPopup, false, -1)},
    {"StartFishFrenzy", Popup(&M::startFishFrenzyPopup, false, -1)},
    {"CancelFishFrenzy", Popup(&M::cancelFishFrenzyPopup, false, 0)},
    {"CatchemRewards", Popup(&M::catchemRewardsPopup, false, -1)},
    {"EnterNickname", Popup(&M::enterNicknamePopup, false, -1)},
    {"ChooseBonusRound", Popup(&M::chooseBonusRoundPopup, false, -1)},
    {"ContestResults", Popup(&M::contestResultsPopup, false, 0)},
    {"FishingTripComplete", Popup(&M::fishingTripCompletePopup, false, -1)},
    // A fish landed, the biggest of its kind yet, with its bonuses and a perfect hook set.
    {"ResultsCatch",
     [](PortraitScene& s) {
         s.manager->phaseSucceeded = true;
         s.manager->currentFishSize = 80;
         s.manager->perfectAnglerAward = true;
         GameManagerScript::profile->lureLevel = 1;
         s.manager->StartPopup(s.manager->hookSetResultsPopup, false, -1);
         return s.manager->hookSetResultsPopup;
     }},
    {"ResultsMiss", Popup(&M::hookSetResultsPopup, false, -1)},
};

std::string Faults(const std::vector<std::string>& faults) {
    std::string said;
    for (const std::string& fault : faults) said += "  " + fault + "\n";
    return said;
}

class PageLayoutTest : public testing::TestWithParam<Page> {};

// No kind of the tutorial runs to more pages than this.
constexpr int kMostPages = 8;

TEST_P(PageLayoutTest, NothingOffScreenNoTextOverAnother) {
    // The phone-sized window the game opens in, a larger screen of the same shape and a taller
    // phone's.
    for (const glm::ivec2 size :
         {glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(720, 1440)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        PortraitScene scene(size.x, size.y);
        ASSERT_TRUE(scene.manager->titlePagePopup->activeInHierarchy()) << "no title page";
        if (std::string(GetParam().name) != "TitlePage") {
            ASSERT_TRUE(scene.ToTheWater()) << "never reached the water";
        }
        const Opened page = GetParam().open(scene);
        ASSERT_TRUE(page);
        scene.Run(2.0);
        ASSERT_TRUE(page->activeInHierarchy()) << "the page did not open";
        const std::vector<std::string> faults = LayoutFaults(scene.world, *page);
        EXPECT_TRUE(faults.empty()) << Faults(faults);
    }
}

INSTANTIATE_TEST_SUITE_P(MainScene, PageLayoutTest, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<Page>& info) {
                             return std::string(info.param.name);
                         });

// The tutorial's pages as a new player meets them, each page of a kind in turn: the panel, its
// texts and NEXT on the screen, and the pointer beside the words it points at, never over them.
class TutorialLayoutTest : public testing::TestWithParam<TUTORIAL_TYPE> {};

TEST_P(TutorialLayoutTest, EveryPageOnScreenAndItsPointerBesideItsWords) {
    PortraitScene scene(540, 960, true);
    GameManagerScript& manager = *scene.manager;
    // PLAY opens the welcome; any other kind opens in its place, as its moment would open it.
    scene.ToTheWater();
    ASSERT_TRUE(manager.tutorialPopup->activeInHierarchy()) << "no welcome";
    if (GetParam() != TUTORIAL_TYPE_WELCOME) {
        manager.tutorialPopup->GetComponent<PopupTutorialMain>()->PopupCleanup();
        // The lake's name has come and gone by the time any later lesson shows.
        scene.Run(3.0);
        if (GetParam() == TUTORIAL_TYPE_UPGRADE_TALENT_PRE) {
            // The talents page opens its lesson over itself.
            GameManagerScript::profile->SetCoins(500);
            manager.ButtonPressedTalents();
        } else {
            manager.StartPopup(manager.tutorialPopup, false, GetParam());
        }
    }
    const auto next = manager.tutorialPopup->Find("NextButton");
    ASSERT_TRUE(next);
    for (int page = 1; page <= kMostPages && manager.tutorialPopup->activeInHierarchy(); ++page) {
        scene.Run(1.5);
        if (!manager.tutorialPopup->activeInHierarchy()) break;
        const std::vector<std::string> faults = LayoutFaults(scene.world, *manager.tutorialPopup);
        EXPECT_TRUE(faults.empty()) << "page " << page << ":\n" << Faults(faults);
        const auto button = next->GetComponent<engine::Button>();
        // A page that waits for a press elsewhere is the last one shown here.
        if (!next->activeInHierarchy() || !button->interactable()) break;
        button->onClick.Invoke();
    }
}

INSTANTIATE_TEST_SUITE_P(
    NewPlayer, TutorialLayoutTest,
    testing::Values(TUTORIAL_TYPE_WELCOME, TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE,
                    TUTORIAL_TYPE_PRESS_ROD_BUTTON_POST, TUTORIAL_TYPE_FIND_A_FISH,
                    TUTORIAL_TYPE_HOW_TO_CAST, TUTORIAL_TYPE_SET_HOOK_1, TUTORIAL_TYPE_SET_HOOK_2,
                    TUTORIAL_TYPE_FIGHT_FISH, TUTORIAL_TYPE_TRY_AGAIN_SET_HOOK_1,
                    TUTORIAL_TYPE_TRY_AGAIN_FIGHT_FISH, TUTORIAL_TYPE_PRESS_TALENT_BUTTON,
                    TUTORIAL_TYPE_UPGRADE_TALENT_PRE, TUTORIAL_TYPE_PRESS_DAILY_CONTEST,
                    TUTORIAL_TYPE_PRESS_LAKES_BUTTON, TUTORIAL_TYPE_BUY_GEMS_BUTTON,
                    TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY),
    [](const testing::TestParamInfo<TUTORIAL_TYPE>& info) {
        return std::to_string(static_cast<int>(info.param));
    });

}  // namespace
