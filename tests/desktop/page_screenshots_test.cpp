// The pages of the game as a player sees them in the window, each captured, saved under
// screenshots/ and checked for what it must show: a round (title page, the fishing screen, a cast
// in flight, the strike below the water, the fight, the results page), one popup of each kind and
// the bonus rounds played with taps, in play.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/autoplay.h"
#include "core/bonus_round_type.h"
#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "core/game_state.h"
#include "core/scene_lookup.h"
#include "core/scene_names.h"
#include "core/session_record.h"
#include "core/tutorial_type.h"
#include "engine/camera.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "profile/player_profile.h"
#include "profile/talent_definition.h"
#include "tests/desktop/page_shots.h"
#include "tests/desktop/pointer_bridge.h"
#include "tests/desktop/windowed_game.h"
#include "ui/bonus_round_popup_script.h"
#include "ui/bouncing_bobber_script.h"
#include "ui/popup_bobbing_bobber_bonus_script.h"
#include "ui/popup_skeeter_swat_bonus_script.h"
#include "ui/popup_talent_upgrades_script.h"
#include "ui/popup_tutorial_main.h"
#include "ui/popup_upgrades.h"
#include "ui/skeeter_swat_pieces.h"

namespace desktoptest {
namespace {

constexpr int kFramesToTheLake = 60 * 40;
constexpr int kFramesForACatch = 60 * 300;
// A page settles (slides in, fades up) within this many frames.
constexpr int kSettleFrames = 45;
constexpr int kResultsSettleFrames = 150;
// A page made of a few flat colours is not drawn as a game.
constexpr int kMinColours = 400;

class PageScreenshotTest : public WindowedGameTest {
  protected:
    void SetUp() override {
        WindowedGameTest::SetUp();
        if (Stopped()) return;
        player = std::make_unique<app::Autoplay>(*host);
        bridge = std::make_unique<PointerBridge>(host->world().touchFeed(), mouse, *frontEnd);
        traceStart = trace.str().size();
    }

    // Whether the trace has `line` since the test began (the set-up's first session wrote some).
    bool Traced(const std::string& line) const {
        return trace.str().find(line, traceStart) != std::string::npos;
    }

    bool PlayUntil(const std::function<bool()>& done, int limit) {
        return RunUntil(done, limit, [this] {
            player->BeforeFrame();
            bridge->Forward();
        });
    }
    bool Settle(int frames = kSettleFrames) {
        bridge->Lift();
        for (int i = 0; i < frames; ++i) {
            if (!Frame()) return false;
        }
        return true;
    }
    bool AtTheLake() {
        return PlayUntil(
                   [this] {
                       return Traced("popup close=TitlePagePopup") &&
                              GameManagerScript::gameState == GAME_STATE_FISHING_RUN;
                   },
                   kFramesToTheLake) &&
               Settle(90);  // the fish give themselves away
    }
    // Captures and saves the page; checks it is not a few flat colours.
    desktop::CapturedFrame Shoot(const std::string& name, bool documented = false) {
        std::optional<desktop::CapturedFrame> frame = frontEnd->CaptureFrame();
        if (!frame) {
            ADD_FAILURE() << name << ": nothing captured";
            return {};
        }
        EXPECT_TRUE(SavePage(*frame, name, documented)) << name;
        EXPECT_GT(DistinctColours(*frame), kMinColours) << name << " is a few flat colours";
        return *frame;
    }
    engine::Handle<engine::SceneObject> Scene(SceneName name) const {
        return FindSceneObject(host->world(), name);
    }
    engine::Handle<engine::SceneObject> Screen(FishingScreenName name) const {
        return host->world().Find(FishingScreenObjectName(name));
    }
    // The fish below the water is well inside the underwater camera's picture.
    bool FishInView() const {
        const GameManagerScript& m = *host->manager();
        if (!m.underwaterFish || !m.underwaterCamera || !m.underwaterFish->activeInHierarchy()) {
            return false;
        }
        const auto camera = m.underwaterCamera->GetComponent<engine::Camera>();
        if (!camera || !camera->isActiveAndEnabled()) return false;
        const glm::vec3 at = camera->WorldToViewportPoint(m.underwaterFish->transform().position());
        return at.z > 0.0f && at.x > 0.15f && at.x < 0.85f && at.y > 0.2f && at.y < 0.8f;
    }
    engine::Rect RectOf(const engine::SceneObject& object) const {
        return object.GetComponent<engine::RectTransform>()->screenRect();
    }
    void ExpectButtonsInked(const desktop::CapturedFrame& frame, const engine::SceneObject& root,
                            const std::string& page) {
        const std::vector<std::string> bare = ButtonsWithoutInk(frame, root);
        std::string list;
        for (const std::string& b : bare) list += b + "\n";
        EXPECT_TRUE(bare.empty()) << page << ": buttons showing neither icon nor label:\n" << list;
    }

    std::unique_ptr<app::Autoplay> player;
    std::unique_ptr<PointerBridge> bridge;
    std::size_t traceStart = 0;
};

bool InState(GAME_STATE state) {
    return GameManagerScript::gameState == state;
}

TEST_F(PageScreenshotTest, ARoundIsDrawnPageByPage) {
    ASSERT_TRUE(PlayUntil([this] { return Traced("popup open=TitlePagePopup"); }, kFramesToTheLake))
        << trace.str();
    ASSERT_TRUE(Settle());
    {
        const desktop::CapturedFrame title = Shoot("title");
        ExpectButtonsInked(title, *Scene(SceneName::TitlePagePopup), "title");
    }

    ASSERT_TRUE(AtTheLake()) << trace.str();
    {
        const desktop::CapturedFrame fishing = Shoot("fishing", true);
        ExpectButtonsInked(fishing, *Scene(SceneName::FishingHud), "fishing");
        // The coin counter's figures are written on its plate.
        const auto coins = Screen(FishingScreenName::HeaderItem1);
        ASSERT_TRUE(coins);
        EXPECT_GT(MarkedPixels(fishing, RectOf(*coins)), 40) << "no figures on the coin counter";
        // Sky above, water below: the world is drawn, not a flat band.
        const float w = static_cast<float>(fishing.width), h = static_cast<float>(fishing.height);
        const glm::vec3 sky = MeanColour(fishing, {{w * 0.02f, h * 0.79f}, {w * 0.15f, h * 0.02f}});
        const glm::vec3 water = MeanColour(fishing, {{w * 0.1f, h * 0.35f}, {w * 0.3f, h * 0.1f}});
        EXPECT_GT(glm::length(sky - water), 30.0f) << "sky and water look alike";
    }

    ASSERT_TRUE(PlayUntil([] { return InState(GAME_STATE_CAST_RUN); }, kFramesForACatch))
        << trace.str();
    ASSERT_TRUE(Settle(12));
    Shoot("cast");

    ASSERT_TRUE(PlayUntil([] { return InState(GAME_STATE_STRIKE_RUN); }, kFramesForACatch))
        << trace.str();
    // The fish comes at the lure: shot while it is in the picture.
    ASSERT_TRUE(RunUntil([this] { return FishInView(); }, 600)) << trace.str();
    {
        const desktop::CapturedFrame strike = Shoot("strike");
        // Below the water everything lies in its green murk.
        const glm::vec3 mean = MeanColour(
            strike,
            {{0.0f, 0.0f}, {static_cast<float>(strike.width), static_cast<float>(strike.height)}});
        EXPECT_GT(mean.g, mean.b) << "the strike is not under water";
    }

    ASSERT_TRUE(PlayUntil([] { return InState(GAME_STATE_FIGHT_FISH_RUN); }, kFramesForACatch))
        << trace.str();
    PlayUntil([this] { return FishInView() && !InState(GAME_STATE_FIGHT_FISH_INIT); }, 600);
    {
        const desktop::CapturedFrame fight = Shoot("fight", true);
        const auto area = Screen(FishingScreenName::FightFishArea);
        ASSERT_TRUE(area);
        EXPECT_TRUE(area->activeInHierarchy() || !InState(GAME_STATE_FIGHT_FISH_RUN));
    }

    ASSERT_TRUE(
        PlayUntil([this] { return Traced("popup open=HookSetResultsPopup"); }, kFramesForACatch))
        << trace.str();
    // The fish drops onto the page and the sums count up before the page stands still.
    ASSERT_TRUE(Settle(kResultsSettleFrames));
    {
        const desktop::CapturedFrame results = Shoot("results");
        const auto popup =
            host->world().Find(FishingScreenObjectName(FishingScreenName::HookSetResultsPopup));
        ASSERT_TRUE(popup);
        ExpectButtonsInked(results, *popup, "results");
    }

    // SHARE on the catch: the picture is what the window drew, without the page's buttons,
    // saved in the data folder, and the window says where.
    const auto share = host->world().Find("ShareButton");
    ASSERT_TRUE(share && share->activeInHierarchy());
    host->world().touchFeed().Press(0, RectOf(*share).center());
    bridge->Forward();
    ASSERT_TRUE(Frame());
    bridge->Lift();
    const std::string saved = host->platform()->device->DataFolder() + "/Brindlecove.png";
    ASSERT_TRUE(RunUntil([this] { return host->platform()->sharing->ShareCount() > 0; }, 240))
        << trace.str();
    EXPECT_EQ(host->platform()->sharing->LastShared(), saved);
    EXPECT_TRUE(Traced("screenshot shared=1 path=" + saved)) << trace.str();
    const std::optional<desktop::CapturedFrame> picture = LoadPicture(saved);
    ASSERT_TRUE(picture) << saved;
    EXPECT_TRUE(SavePage(*picture, "shared_catch"));
    EXPECT_EQ(picture->width, frontEnd->pixelSize().x);
    EXPECT_GT(DistinctColours(*picture), kMinColours) << "the shared picture is not the game";
    const auto& alert = host->platform()->alert->Current();
    ASSERT_TRUE(alert) << "the window never said where the picture went";
    EXPECT_NE(alert->message.find(saved), std::string::npos);
    // The alert dims the game behind it: saved to be looked at, not counted for colours.
    const std::optional<desktop::CapturedFrame> told = frontEnd->CaptureFrame();
    ASSERT_TRUE(told);
    EXPECT_TRUE(SavePage(*told, "share_saved"));
    EXPECT_TRUE(share->activeInHierarchy()) << "the share button came back after the picture";
}

// A bobber of the nibbling-bobbers round shows its catch.
bool BobberCaught(const GameManagerScript& m) {
    if (!m.bobbingBobberBonusPopup) return false;
    const auto popup = m.bobbingBobberBonusPopup->GetComponent<PopupBobbingBobberBonusScript>();
    if (!popup) return false;
    for (const auto& bobber : popup->bobbers) {
        if (bobber && bobber->caught &&
            bobber->state == BouncingBobberScript::STATE_SHOW_FISH_SCORE_RUN) {
            return true;
        }
    }
    return false;
}

// A mosquito of the skeeter-swatting round waits to be swatted.
bool MosquitoUp(const GameManagerScript& m) {
    if (!m.skeeterSwatBonusPopup) return false;
    const auto popup = m.skeeterSwatBonusPopup->GetComponent<PopupSkeeterSwatBonusScript>();
    return popup && popup->mosquitoArea &&
           !popup->mosquitoArea->GetComponentsInChildren<MosquitoScript>().empty();
}

struct PopupPage {
    const char* name;
    SceneName popup;
    std::function<void(GameManagerScript&)> open;
};

void PrintTo(const PopupPage& page, std::ostream* out) {
    *out << page.name;
}

class PopupScreenshotTest : public PageScreenshotTest,
                            public testing::WithParamInterface<PopupPage> {};

TEST_P(PopupScreenshotTest, EachKindOfPopupIsDrawnWithItsButtons) {
    const PopupPage& page = GetParam();
    ASSERT_TRUE(AtTheLake()) << trace.str();
    if (page.open) {
        page.open(*host->manager());
    } else {
        SDL_Event back{};
        back.type = SDL_KEYDOWN;
        back.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&back);
    }
    const std::string opened = "popup open=" + SceneObjectName(page.popup);
    ASSERT_TRUE(RunUntil([&] { return Traced(opened); }, 240)) << trace.str();
    ASSERT_TRUE(Settle());
    const desktop::CapturedFrame frame = Shoot(std::string("popup_") + page.name);
    ExpectButtonsInked(frame, *Scene(page.popup), page.name);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PopupScreenshotTest,
    testing::Values(PopupPage{"talents", SceneName::TalentUpgradesPopup,
                              [](GameManagerScript& m) { m.ButtonPressedTalents(); }},
                    PopupPage{"achievements", SceneName::AchievementsPopup,
                              [](GameManagerScript& m) { m.ButtonPressedAchievements(); }},
                    PopupPage{"lakes", SceneName::LakesPopup,
                              [](GameManagerScript& m) { m.ButtonPressedLakes(); }},
                    PopupPage{"leaderboards", SceneName::ContestTopPlayersPopup,
                              [](GameManagerScript& m) { m.ButtonPressedContestScores(); }},
                    PopupPage{"frenzy", SceneName::StartFishFrenzyPopup,
                              [](GameManagerScript& m) { m.ButtonPressedStartFishFrenzy(); }},
                    PopupPage{"gear", SceneName::BuyGearPopup,
                              [](GameManagerScript& m) { m.ButtonPressedUpgradeLure(); }},
                    PopupPage{"orbs_store", SceneName::OrbsStorePopup,
                              [](GameManagerScript& m) { m.ButtonPressedUpgradeOrbs(); }},
                    // The store's help stands in for the store while it shows.
                    PopupPage{"orbs_store_help", SceneName::TutorialPopup,
                              [](GameManagerScript& m) {
                                  m.ButtonPressedUpgradeOrbs();
                                  if (auto store = m.orbsStorePopup->GetComponent<PopupUpgrades>())
                                      store->ButtonPressedHelp();
                              }},
                    PopupPage{"quit", SceneName::QuitGamePopup, nullptr},
                    PopupPage{"settings", SceneName::SettingsPopup,
                              [](GameManagerScript& m) { m.ButtonPressedSettings(); }},
                    PopupPage{"out_of_casts", SceneName::OutOfCastsPopup,
                              [](GameManagerScript& m) {
                                  GameManagerScript::profile->SetCastsRemaining(0);
                                  m.StartPopup(m.outOfCastsPopup, true, -1);
                              }},
                    // The two dialogs over the talents page: finishing an upgrade early, and
                    // one that has ended.
                    PopupPage{"talent_finish", SceneName::FinishTalentUpgradePopup,
                              [](GameManagerScript& m) {
                                  m.ButtonPressedTalents();
                                  GameManagerScript::profile->currentTalentUpgrade =
                                      TALENT_TYPE_MASTER_ANGLER;
                                  GameManagerScript::profile->SetCurrentTalentUpgradeStartTime(
                                      GameManagerScript::session->serverTimeNow);
                                  m.StartPopup(m.finishTalentUpgradePopup, true, 0);
                              }},
                    PopupPage{"talent_upgraded", SceneName::TalentUpgradeCompletePopup,
                              [](GameManagerScript& m) {
                                  m.ButtonPressedTalents();
                                  GameManagerScript::profile->currentTalentUpgrade =
                                      TALENT_TYPE_MASTER_ANGLER;
                                  m.StartPopup(m.talentUpgradeCompletePopup, true, -1);
                              }}),
    [](const testing::TestParamInfo<PopupPage>& info) { return std::string(info.param.name); });

// A round played with taps, as the scripted player plays it: shot while play is under way (a
// mosquito up, or a bobber showing its catch).
struct ActionRoundPage {
    const char* name;
    BonusRoundType type;
    SceneName popup;
};

void PrintTo(const ActionRoundPage& page, std::ostream* out) {
    *out << page.name;
}

class ActionRoundScreenshotTest : public PageScreenshotTest,
                                  public testing::WithParamInterface<ActionRoundPage> {};

TEST_P(ActionRoundScreenshotTest, EachTapRoundIsDrawnInPlay) {
    const ActionRoundPage& page = GetParam();
    ASSERT_TRUE(AtTheLake()) << trace.str();
    host->manager()->RequestBonusRound(static_cast<int>(page.type));
    const std::string opened = "popup open=" + SceneObjectName(page.popup);
    ASSERT_TRUE(PlayUntil([&] { return Traced(opened); }, 240)) << trace.str();
    const auto popup = Scene(page.popup);
    ASSERT_TRUE(popup);
    const auto round = popup->GetComponent<BonusRoundPopupScript>();
    ASSERT_TRUE(round);
    // Well into play: a mosquito up after the first swats, or a bobber showing its catch.
    ASSERT_TRUE(PlayUntil(
        [&] {
            return (round->coinsWon > 0 && MosquitoUp(*host->manager())) ||
                   BobberCaught(*host->manager());
        },
        60 * 40))
        << trace.str();
    const desktop::CapturedFrame play = Shoot(std::string("round_") + page.name);
    ExpectButtonsInked(play, *popup, page.name);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, ActionRoundScreenshotTest,
    testing::Values(ActionRoundPage{"skeeters", BonusRoundType::TYPE_SWATTIN_SKEETERS,
                                    SceneName::SkeeterSwatBonusPopup},
                    ActionRoundPage{"bobbers", BonusRoundType::TYPE_BOBBIN_BOBBER,
                                    SceneName::BobbingBobberBonusPopup}),
    [](const testing::TestParamInfo<ActionRoundPage>& info) {
        return std::string(info.param.name);
    });

// The tutorial as a new player meets it: the welcome, the hook set and fight lessons and the
// talents lesson, each page's panel whole on the screen and its pointer beside its words.
class TutorialScreenshotTest : public PageScreenshotTest {
  protected:
    bool StartsAsReturningPlayer() const override { return false; }

    engine::Handle<engine::SceneObject> Tutorial() const { return host->manager()->tutorialPopup; }
    bool Press(const engine::Handle<engine::SceneObject>& object) {
        if (!object || !object->activeInHierarchy()) return false;
        object->GetComponent<engine::Button>()->onClick.Invoke();
        return true;
    }
    bool PressNext() { return Press(Tutorial()->Find("NextButton")) && Settle(); }
    // Opens one kind of lesson in place of whatever shows, as its moment would.
    bool Open(TUTORIAL_TYPE kind) {
        if (Tutorial()->activeInHierarchy()) {
            Tutorial()->GetComponent<PopupTutorialMain>()->PopupCleanup();
            if (!Settle(5)) return false;
        }
        host->manager()->StartPopup(Tutorial(), false, kind);
        return Settle();
    }
};

TEST_F(TutorialScreenshotTest, TheFirstLessonsAreDrawnPageByPage) {
    ASSERT_TRUE(RunUntil([this] { return Traced("popup open=TitlePagePopup"); }, kFramesToTheLake))
        << trace.str();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(Scene(SceneName::TitlePagePopup)->Find("TitleContent/PlayButton")));
    ASSERT_TRUE(RunUntil([this] { return Tutorial()->activeInHierarchy(); }, 600)) << trace.str();
    ASSERT_TRUE(Settle());
    Shoot("tutorial_welcome");
    if (PressNext()) Shoot("tutorial_welcome_2");

    Tutorial()->GetComponent<PopupTutorialMain>()->PopupCleanup();
    ASSERT_TRUE(Settle(5));
    GameManagerScript::profile->SetCoins(500);
    host->manager()->ButtonPressedTalents();
    ASSERT_TRUE(Settle());
    Shoot("tutorial_talents");
    for (int page = 2; page <= 4 && PressNext(); ++page) {
        Shoot("tutorial_talents_" + std::to_string(page));
    }
    Tutorial()->GetComponent<PopupTutorialMain>()->PopupCleanup();
    Scene(SceneName::TalentUpgradesPopup)
        ->GetComponent<PopupTalentUpgradesScript>()
        ->PopupCleanup();
    ASSERT_TRUE(Settle(5));

    ASSERT_TRUE(Open(TUTORIAL_TYPE_SET_HOOK_1));
    Shoot("tutorial_set_hook");
    if (PressNext()) Shoot("tutorial_set_hook_2");
    ASSERT_TRUE(Open(TUTORIAL_TYPE_FIGHT_FISH));
    Shoot("tutorial_fight");
    if (PressNext()) Shoot("tutorial_fight_2");
    if (PressNext()) Shoot("tutorial_fight_3");
}

}  // namespace
}  // namespace desktoptest
