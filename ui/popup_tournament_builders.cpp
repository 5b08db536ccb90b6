/*
 * Assembles the contest result page and the trip summary in code, each as a panel of texts,
 * pictures and buttons under a popup root. Both builders work in the same order: they create the
 * widgets, add the popup script to the root, then store in the script the handles of the widgets
 * that change. Fixed labels are not handed over, since nothing has to reach them later. Each
 * button gets the panel as its place, the root that carries the script, and the name of a message.
 */
#include "ui/popup_tournament_builders.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "ui/popup_parts.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;

using popup_parts::AddButton;
using popup_parts::AddText;
using popup_parts::kButtonSize;
using popup_parts::Panel;
using popup_parts::Picture;
using popup_parts::PopupRoot;
using popup_parts::SavingIndicator;

using popup_parts::kCoinColor;
using popup_parts::kOrbColor;
constexpr glm::vec4 kBadgeColor{0.9f, 0.25f, 0.2f, 1.0f};
// The alpha of 0.3 lets the panel show through the white marks.
constexpr glm::vec4 kSparkleColor{1.0f, 1.0f, 1.0f, 0.3f};

}  // namespace

Handle<PopupContestResultsScript> BuildContestResultsPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::ContestResultsPopup);
    Handle<SceneObject> panel = Panel(*root, {940.0f, 1180.0f});
    Handle<SceneObject> sparkle1 =
        Picture(*panel, "Celebration1", {-380.0f, 480.0f}, {90.0f, 90.0f}, kSparkleColor);
    Handle<SceneObject> sparkle2 =
        Picture(*panel, "Celebration2", {380.0f, 480.0f}, {90.0f, 90.0f}, kSparkleColor);
    Handle<engine::Text> title = AddText(*panel, "Title", "", {0.0f, 490.0f}, {700.0f, 90.0f}, 46);
    AddText(*panel, "RankLabel", "You placed", {0.0f, 390.0f}, {700.0f, 60.0f}, 34);
    Handle<engine::Text> rank = AddText(*panel, "Rank", "", {0.0f, 300.0f}, {700.0f, 120.0f}, 96);
    // The coin and orb marks share one spot beside the prize text, so showing both would draw one
    // over the other. The script receives both handles and can switch each on its own.
    Handle<SceneObject> coin =
        Picture(*panel, "CoinPrize", {-200.0f, 170.0f}, {80.0f, 80.0f}, kCoinColor);
    Handle<SceneObject> orb =
        Picture(*panel, "OrbPrize", {-200.0f, 170.0f}, {80.0f, 80.0f}, kOrbColor);
    Handle<engine::Text> prize = AddText(*panel, "Prize", "", {40.0f, 170.0f}, {400.0f, 90.0f}, 60);
    Handle<SceneObject> doubled =
        Picture(*panel, "DoubledBadge", {300.0f, 200.0f}, {120.0f, 60.0f}, kBadgeColor);
    // A child of the badge, so its offset counts from the badge and it shows and hides along with
    // it.
    AddText(*doubled, "DoubledLabel", "x2", {0.0f, 0.0f}, {120.0f, 60.0f}, 34);

    // Two columns of three rows: the player's figures at x -220 and the featured angler's at 220,
    // with rows at 50, -20 and -90. At 400 wide the columns run from -420 to -20 and from 20 to
    // 420, which leaves a gap of 40 between them. A wider text would need the columns moved apart.
    AddText(*panel, "PlayerLabel", "Your catch", {-220.0f, 50.0f}, {400.0f, 60.0f}, 32);
    Handle<engine::Text> playerWeight =
        AddText(*panel, "PlayerWeight", "", {-220.0f, -20.0f}, {400.0f, 70.0f}, 40);
    Handle<engine::Text> playerCount =
        AddText(*panel, "PlayerCount", "", {-220.0f, -90.0f}, {400.0f, 60.0f}, 34);
    Handle<engine::Text> featuredName =
        AddText(*panel, "FeaturedName", "", {220.0f, 50.0f}, {400.0f, 60.0f}, 32);
    Handle<engine::Text> featuredWeight =
        AddText(*panel, "FeaturedWeight", "", {220.0f, -20.0f}, {400.0f, 70.0f}, 40);
    Handle<engine::Text> featuredCount =
        AddText(*panel, "FeaturedCount", "", {220.0f, -90.0f}, {400.0f, 60.0f}, 34);

    Handle<engine::Button> watchAd =
        AddButton(*panel, *root, "WatchAdButton", "Double it!", {0.0f, -260.0f}, {420.0f, 110.0f},
                  "ButtonPressedWatchAd");
    Handle<engine::Button> collect = AddButton(*panel, *root, "QuitButton", "Collect",
                                               {0.0f, -440.0f}, kButtonSize, "ButtonPressedQuit");
    // Same position as the collect button, so the indicator can take the button's place while the
    // script waits. Move one and the other has to follow.
    Handle<SceneObject> saving = SavingIndicator(*panel, {0.0f, -440.0f});

    // The script's handles are still empty when AddComponent returns and are filled one by one
    // below, so its constructor cannot use them.
    Handle<PopupContestResultsScript> popup = root->AddComponent<PopupContestResultsScript>();
    popup->rankText = rank;
    popup->prizeAmountText = prize;
    popup->titleText = title;
    popup->playerWeightText = playerWeight;
    popup->playerCountText = playerCount;
    popup->featuredNameText = featuredName;
    popup->featuredWeightText = featuredWeight;
    popup->featuredFishCountText = featuredCount;
    popup->waitingIndicator = saving;
    // The field holds the button's scene object, not its Button component, so the script can
    // switch the whole object on and off.
    popup->quitButtonObject = collect->gameObject().handle();
    popup->orbPrizeImage = orb;
    popup->coinPrizeImage = coin;
    popup->celebrationEffect1 = sparkle1;
    popup->celebrationEffect2 = sparkle2;
    popup->watchAdButtonObject = watchAd->gameObject().handle();
    popup->doubledBadge = doubled;
    return popup;
}

Handle<PopupFishingTripCompleteScript> BuildFishingTripCompletePopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::FishingTripCompletePopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 900.0f});
    AddText(*panel, "Title", "Fishing Trip Complete!", {0.0f, 340.0f}, {820.0f, 100.0f}, 54);
    Handle<engine::Text> tournament =
        AddText(*panel, "Tournament", "", {0.0f, 230.0f}, {820.0f, 70.0f}, 38);
    // The count stands at x -200 and the weight at 200, each 380 wide, so they run from -390 to
    // -10 and from 10 to 390. Each figure sits 80 below its label.
    AddText(*panel, "CountLabel", "Bass caught", {-200.0f, 120.0f}, {380.0f, 60.0f}, 32);
    Handle<engine::Text> count =
        AddText(*panel, "Count", "", {-200.0f, 40.0f}, {380.0f, 80.0f}, 54);
    AddText(*panel, "WeightLabel", "Total weight", {200.0f, 120.0f}, {380.0f, 60.0f}, 32);
    Handle<engine::Text> weight =
        AddText(*panel, "Weight", "", {200.0f, 40.0f}, {380.0f, 80.0f}, 46);
    Handle<engine::Text> message =
        AddText(*panel, "Message", "", {0.0f, -100.0f}, {820.0f, 90.0f}, 40);
    Handle<engine::Button> next = AddButton(*panel, *root, "NextButton", "Next", {0.0f, -320.0f},
                                            kButtonSize, "ButtonPressedNext");
    // Shares the spot of the NEXT button, as on the contest page, so the two are meant to take
    // turns.
    Handle<SceneObject> saving = SavingIndicator(*panel, {0.0f, -320.0f});

    Handle<PopupFishingTripCompleteScript> popup =
        root->AddComponent<PopupFishingTripCompleteScript>();
    popup->waitingIndicator = saving;
    popup->nextButtonObject = next->gameObject().handle();
    popup->weightText = weight;
    popup->countText = count;
    popup->tournamentText = tournament;
    popup->messageText = message;
    return popup;
}
