// The whole game headless against the embedded local server: a new player logs in, a finger
// taps the title page's play button where it shows on screen, and the game opens at the
// player's lake with the fishing screen's texts filled in from the profile and the catalog.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/game_host.h"
#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "core/game_state.h"
#include "engine/ui_button.h"
#include "engine/ui_raycast.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "fishing/lake_definition.h"
#include "tests/app/temp_folder.h"

namespace {

// Boot logo, handshake and splash take a few seconds of game time at 60 frames a second; each
// wait below gives up well past what it needs.
constexpr int kFramesToTitlePage = 60 * 30;
constexpr int kFramesToFishing = 60 * 10;

using app_test::TempFolder;
using Handle = engine::Handle<engine::SceneObject>;

std::string TextOf(const engine::World& world, FishingScreenName name) {
    const Handle object = FindFishingScreenObject(world, name);
    if (!object) return "<missing>";
    const auto text = object->GetComponent<engine::Text>();
    return text ? text->text() : "<no text>";
}

struct LakeGame {
    explicit LakeGame(const TempFolder& folder) : host({folder.path(), {}}) {
        std::string error;
        started = host.Start(error);
        EXPECT_TRUE(started) << error;
    }

    // Frames until `done` holds, at most `frames` of them; answers whether it came to hold.
    template <class Done>
    bool StepUntil(int frames, Done done) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            host.Step();
        }
        return done();
    }

    engine::Handle<GameManagerScript> manager() const { return host.manager(); }

    // The title page's play button, once a finger at its middle reaches it.
    Handle TappablePlayButton() {
        const auto game = manager();
        if (!game || !game->titlePagePopup || !game->titlePagePopup->activeInHierarchy()) return {};
        const Handle button = game->titlePagePopup->Find("TitleContent/PlayButton");
        if (!button || !button->GetComponent<engine::Button>()->interactable()) return {};
        const auto hit = engine::RaycastUI(host.world(), MiddleOf(*button));
        if (!hit) return {};
        const Handle hitObject = hit->gameObject().handle();
        return hitObject == button || hitObject->IsChildOf(*button) ? button : Handle{};
    }

    // The play button once it has stopped moving: the page scales in as it opens, and a finger
    // that comes up off the button it went down on clicks nothing.
    Handle SettledPlayButton() {
        const Handle button = TappablePlayButton();
        const std::optional<glm::vec2> last = lastMiddle;
        lastMiddle = button ? std::optional(MiddleOf(*button)) : std::nullopt;
        return button && last == lastMiddle ? button : Handle{};
    }

    static glm::vec2 MiddleOf(const engine::SceneObject& object) {
        return object.GetComponent<engine::RectTransform>()->screenRect().center();
    }

    void Tap(const engine::SceneObject& target) {
        host.world().touchFeed().Press(0, MiddleOf(target));
        host.Step();
        host.world().touchFeed().Release(0);
        host.Step();
    }

    app::GameHost host;
    bool started = false;
    std::optional<glm::vec2> lastMiddle;
};

TEST(LakeHud, TappingPlayOnTheTitlePageOpensThePlayersLakeWithTheHudFilled) {
    TempFolder folder("lake-hud");
    LakeGame game(folder);
    ASSERT_TRUE(game.started);

    ASSERT_TRUE(game.StepUntil(kFramesToTitlePage, [&] {
        return game.host.ConnectedAndLoggedIn() && game.SettledPlayButton();
    })) << "the title page never offered its play button";
    ASSERT_FALSE(game.manager()->titlePageDismissed);
    // Past the welcome page, which would come first and hold the lake back.
    GameManagerScript::profile->tutorialDone[TUTORIAL_TYPE_WELCOME] = true;
    game.Tap(*game.SettledPlayButton());
    EXPECT_TRUE(game.manager()->titlePageDismissed) << "the tap did not reach the play button";

    ASSERT_TRUE(game.StepUntil(kFramesToFishing,
                               [&] {
                                   return GameManagerScript::gameState == GAME_STATE_FISHING_RUN &&
                                          !game.manager()->titlePagePopup;
                               }))
        << "the game is in state " << static_cast<int>(GameManagerScript::gameState);
    // One more frame: the HUD is refreshed after the state machine.
    game.host.Step();

    const GameManagerScript& manager = *game.manager();
    const PlayerProfile& profile = *GameManagerScript::profile;
    const engine::World& world = game.host.world();
    const std::string lakeName = GetLake(manager.lakeDefinitions, profile.currentLake).lakeName;
    EXPECT_FALSE(lakeName.empty());
    EXPECT_EQ(TextOf(world, FishingScreenName::LakeNameText), lakeName);
    EXPECT_EQ(TextOf(world, FishingScreenName::LevelText), std::to_string(profile.curLevel + 1));
    EXPECT_EQ(
        TextOf(world, FishingScreenName::CastsText),
        std::to_string(profile.GetCastsRemaining()) + " / " + std::to_string(profile.MaxCasts()));
    // A new player's casts are free until the first fish: the bar of hearts is full.
    EXPECT_EQ(profile.GetCastsRemaining(), profile.MaxCasts());
    EXPECT_EQ(TextOf(world, FishingScreenName::FishCaughtText),
              "Fish Caught: " + std::to_string(profile.todaysBassCount));
    // The experience bar fills its frame as far as the level's experience goes, never past it.
    const float bar = manager.experienceBar->GetComponent<engine::RectTransform>()->size().x;
    const float frame = manager.experienceBarFrame->GetComponent<engine::RectTransform>()->size().x;
    EXPECT_GE(bar, 1.0f);
    EXPECT_LE(bar, frame);
    EXPECT_TRUE(manager.currentLandscape) << "the lake's shore stands around the water";
    EXPECT_TRUE(manager.strikeFishModel) << "the fish for the next strike is ready";
}

}  // namespace
