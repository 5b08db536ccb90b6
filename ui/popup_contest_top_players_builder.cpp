#include "ui/popup_contest_top_players_builder.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <utility>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/ui_graphic.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll_view.h"
#include "engine/ui_text.h"
#include "engine/world.h"
#include "ui/popup_parts.h"
#include "ui/widget_parts.h"

namespace {

using Area = PopupContestTopPlayersScript::LeadersArea;
using engine::Handle;
using engine::SceneObject;
using ui_parts::Element;
using ui_parts::Label;

constexpr glm::vec4 kPanelColor{0.1f, 0.2f, 0.3f, 1.0f};
constexpr glm::vec4 kRowColor{0.16f, 0.3f, 0.42f, 1.0f};
constexpr glm::vec4 kOwnRowColor{0.25f, 0.42f, 0.3f, 1.0f};
using popup_parts::kCoinColor;
using popup_parts::kOrbColor;
constexpr glm::vec4 kArrowColor{1.0f, 1.0f, 1.0f, 0.8f};
constexpr glm::vec2 kRowSize{900.0f, 56.0f};
// Eleven whole rows: at rest no row hangs half out of the window, over the arrow below it.
constexpr glm::vec2 kListWindow{900.0f, kRowSize.y * 11.0f};
constexpr int kRowTextSize = 30;

const char* AreaName(Area area) {
    switch (area) {
        case Area::TOURNAMENT:
            return "Tournament";
        case Area::MONTHLY:
            return "Monthly";
        default:
            return "AllTime";
    }
}

// An image that draws but never takes a finger from the page's buttons.
Handle<SceneObject> Mark(SceneObject& parent, std::string name, glm::vec2 offset, glm::vec2 size,
                         glm::vec4 color) {
    Handle<SceneObject> object = Element(parent, std::move(name), offset, size);
    Handle<engine::Image> image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return object;
}

// One line of a list: its place, name and weight, and in the tournament the prize marks. It hangs
// from the top of the list, so a row placed where the template stands covers it exactly.
void FillRow(SceneObject& row, Area area) {
    Handle<engine::RectTransform> rect = engine::RectTransform::Ensure(row);
    rect->SetSizeDelta(kRowSize);
    ui_parts::PinToTop(row);
    Handle<engine::Image> stripe = row.AddComponent<engine::Image>();
    stripe->SetColor(kRowColor);
    stripe->SetRaycastTarget(false);
    Label(row, "RankText", "", {-380.0f, 0.0f}, {120.0f, kRowSize.y}, kRowTextSize);
    Label(row, "NameText", "", {-90.0f, 0.0f}, {440.0f, kRowSize.y}, kRowTextSize);
    Label(row, "WeightText", "", {250.0f, 0.0f}, {220.0f, kRowSize.y}, kRowTextSize);
    if (area != Area::TOURNAMENT) return;
    const char* names[] = {"PrizeImage", "PrizeImage2", "PrizeImage3", "PrizeImage4"};
    const glm::vec4 colors[] = {kOrbColor, kOrbColor, kCoinColor, kCoinColor};
    for (int i = 0; i < 4; ++i) {
        Mark(row, names[i], {380.0f + 22.0f * static_cast<float>(i), 0.0f}, {18.0f, 36.0f},
             colors[i])
            ->SetActive(false);
    }
}

// The player's own line: place, name and weight over a stripe of their own.
void OwnRow(SceneObject& area, PopupContestTopPlayersScript::AreaView& view, float y) {
    Handle<SceneObject> row = Mark(area, "PlayerRow", {0.0f, y}, kRowSize, kOwnRowColor);
    view.rankText =
        Label(*row, "PlayerRankText", "", {-380.0f, 0.0f}, {120.0f, kRowSize.y}, kRowTextSize);
    view.nameText =
        Label(*row, "PlayerNameText", "", {-90.0f, 0.0f}, {440.0f, kRowSize.y}, kRowTextSize);
    view.weightText =
        Label(*row, "PlayerWeightText", "", {250.0f, 0.0f}, {220.0f, kRowSize.y}, kRowTextSize);
}

// The list: a window, the content that holds the rows, and the first row's template.
void List(SceneObject& area, Area which, PopupContestTopPlayersScript::AreaView& view, float y) {
    view.scrollView = Element(area, "ScrollView", {0.0f, y}, kListWindow);
    view.listContent = Element(*view.scrollView, "ListContent", {0.0f, 0.0f}, kRowSize);
    ui_parts::PinToTop(*view.listContent);
    view.rowTemplate = Element(*view.listContent, "RowTemplate", {0.0f, 0.0f}, kRowSize);
    FillRow(*view.rowTemplate, which);
    // The template only tells where the rows go and how they look: the copies are what shows.
    // The list's window turns on whatever of its content lies in sight, so the template stays
    // active and draws nothing instead.
    for (const auto& graphic : view.rowTemplate->GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->SetEnabled(false);
    }
    view.rowTemplatePath = LeaderboardRowTemplatePath(which);
    view.scrollView->AddComponent<engine::ScrollView>()->content = view.listContent;
    view.moreBelowArrow = Mark(area, "MoreBelowArrow", {0.0f, y - kListWindow.y / 2.0f - 30.0f},
                               {80.0f, 40.0f}, kArrowColor);
    view.moreBelowArrow->SetActive(false);
}

// The tournament's prizes: a label, an orb icon, a coin icon and an amount for the winner and
// each tier.
void PrizeTable(SceneObject& area, PopupContestTopPlayersScript& popup) {
    Handle<SceneObject> table = Element(area, "PrizeTable", {0.0f, 330.0f}, {900.0f, 220.0f});
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        const float y = 80.0f - 54.0f * static_cast<float>(i);
        const auto index = static_cast<std::size_t>(i);
        popup.prizeLabelTexts[index] =
            Label(*table, "PrizeLabel" + n, "", {-220.0f, y}, {420.0f, 50.0f}, kRowTextSize);
        popup.prizeIcons[2 * index] =
            Mark(*table, "PrizeOrbIcon" + n, {60.0f, y}, {40.0f, 40.0f}, kOrbColor);
        popup.prizeIcons[2 * index + 1] =
            Mark(*table, "PrizeCoinIcon" + n, {60.0f, y}, {40.0f, 40.0f}, kCoinColor);
        popup.prizeAmountTexts[index] =
            Label(*table, "PrizeAmount" + n, "", {260.0f, y}, {300.0f, 50.0f}, kRowTextSize);
    }
}

}  // namespace

std::string LeaderboardRowTemplatePath(Area area) {
    return std::string("Popups/ContestTopPlayers/") + AreaName(area) + "Row";
}

Handle<PopupContestTopPlayersScript> BuildContestTopPlayersPopup(SceneObject& parent) {
    engine::World& world = parent.world();
    for (Area area : {Area::TOURNAMENT, Area::MONTHLY, Area::ALL_TIME}) {
        world.resources().RegisterTemplate(LeaderboardRowTemplatePath(area),
                                           [area](SceneObject& row) { FillRow(row, area); });
    }

    Handle<SceneObject> root = ui_parts::PopupRoot(parent, SceneName::ContestTopPlayersPopup);
    Handle<PopupContestTopPlayersScript> popup = root->AddComponent<PopupContestTopPlayersScript>();
    Handle<SceneObject> panel = ui_parts::Panel(*root, {1040.0f, 1800.0f}, kPanelColor);

    popup->titleText = Label(*panel, "Title", "", {-60.0f, 820.0f}, {760.0f, 90.0f}, 56);
    popup->subtitleText = Label(*panel, "Subtitle", "", {-60.0f, 740.0f}, {760.0f, 60.0f}, 36);
    ui_parts::MessageButton(*panel, *root, "QuitButton", "CLOSE", {410.0f, 800.0f},
                            {180.0f, 100.0f}, "ButtonPressedQuit", ui_parts::kButtonColor);
    Handle<engine::Button> switchButton = ui_parts::MessageButton(
        *panel, *root, "SwitchAreaButton", "", {-200.0f, -780.0f}, {580.0f, 160.0f},
        "ButtonPressedSwitchArea", ui_parts::kButtonColor);
    popup->switchButton = switchButton->gameObject().handle();
    popup->switchButtonLabel =
        switchButton->gameObject().GetComponentInChildren<engine::Text>(true);
    // Its three lines stand beside the icon, clear of the plate's edges.
    popup->switchButtonLabel->SetFontSize(28);

    popup->loadingIndicator =
        Mark(*panel, "LoadingIndicator", {0.0f, 0.0f}, {320.0f, 120.0f}, kRowColor);
    Label(*popup->loadingIndicator, "LoadingText", "Loading...", {0.0f, 0.0f}, {320.0f, 120.0f},
          44);

    popup->contentObject = Element(*panel, "Content", {0.0f, -20.0f}, {1000.0f, 1360.0f});
    for (Area area : {Area::TOURNAMENT, Area::MONTHLY, Area::ALL_TIME}) {
        const auto index = static_cast<std::size_t>(area);
        Handle<SceneObject> object =
            Element(*popup->contentObject, std::string(AreaName(area)) + "Area", {0.0f, 0.0f},
                    {1000.0f, 1360.0f});
        popup->areaObjects[index] = object;
        PopupContestTopPlayersScript::AreaView& view = popup->views[index];
        view.headerText = Label(*object, "HeaderText", "", {0.0f, 590.0f}, {900.0f, 110.0f}, 40);
        if (area == Area::TOURNAMENT) PrizeTable(*object, *popup);
        if (area == Area::MONTHLY) {
            popup->monthlyFeaturedText =
                Label(*object, "FeaturedText", "", {0.0f, 440.0f}, {900.0f, 60.0f}, kRowTextSize);
        }
        OwnRow(*object, view, 160.0f);
        List(*object, area, view, -200.0f);
    }
    return popup;
}
