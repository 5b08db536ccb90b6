/*
 * Assembles the lakes popup in code: a root with one panel, three pages in the same place for
 * lake, fish size and spot, and the shared buttons below them. The script component is added
 * before the pages, because each page helper stores the handles it creates in that script's
 * fields. Buttons reach the script through messages sent to the root, while the lock pictures are
 * looked up later by child name. Parts that depend on the player's state or step start inactive,
 * and the script shows them.
 */
#include "ui/popup_lakes_builder.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <utility>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "fishing/image_array_script.h"
#include "ui/popup_parts.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using ui_parts::Element;
using ui_parts::Label;
using ui_parts::MessageButton;

constexpr glm::vec2 kViewportSize{980.0f, 900.0f};
// The lakes lie on the map in rows, all of them in sight at once on a portrait screen.
constexpr int kLakesPerRow = 5;
// Five columns of 196 fill the viewport's width of 980 and two rows of 450 fill its height of 900,
// so these sizes and the lakes per row have to change together.
constexpr glm::vec2 kLakeSpacing{196.0f, 450.0f};
constexpr glm::vec2 kLakeButtonSize{170.0f, 170.0f};
constexpr glm::vec4 kMapColor{0.1f, 0.35f, 0.25f, 1.0f};
constexpr glm::vec4 kLakeColor{0.2f, 0.5f, 0.85f, 1.0f};
constexpr glm::vec4 kLockColor{0.15f, 0.15f, 0.15f, 0.85f};
constexpr glm::vec4 kMarkerColor{1.0f, 1.0f, 1.0f, 1.0f};
using popup_parts::kOrbColor;
constexpr glm::vec4 kGemColor{0.3f, 0.9f, 0.95f, 1.0f};
constexpr glm::vec4 kHintColor{1.0f, 0.95f, 0.4f, 0.9f};

Handle<SceneObject> Picture(SceneObject& parent, std::string name, glm::vec2 offset, glm::vec2 size,
                            glm::vec4 color) {
    Handle<SceneObject> object = Element(parent, std::move(name), offset, size);
    Handle<engine::Image> image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    // Pictures let touches through. The lock group and the spot marker lie over buttons, and as
    // raycast targets they would take the presses meant for those buttons.
    image->SetRaycastTarget(false);
    return object;
}

// A lake on the map around `at`: its button with the name below, the lock group over it (lake 0
// has none), the unlocked marker and, for a lake that may be bought, the buy button with its price.
void AddLake(SceneObject& map, SceneObject& root, const Handle<PopupLakesScript>& popup, int lake,
             glm::vec2 at) {
    const std::size_t k = static_cast<std::size_t>(lake);
    // Object names and lake messages count from 1 while the arrays count from 0: index 0 gives
    // Lake1Button and ButtonPressedLake1, which the script maps back to index 0.
    const std::string n = std::to_string(lake + 1);
    // Raised 70 above the cell's centre, the button spans -15 to 155 in height, which leaves the
    // name (-78 to -22) and the buy button (-178 to -102) clear below it.
    const glm::vec2 face = at + glm::vec2(0.0f, 70.0f);
    popup->lakeButtons[k] = MessageButton(map, root, "Lake" + n + "Button", "", face,
                                          kLakeButtonSize, "ButtonPressedLake" + n, kLakeColor);
    popup->lakeNameTexts[k] =
        Label(map, "Lake" + n + "NameText", "", at + glm::vec2(0.0f, -50.0f), {190.0f, 56.0f}, 24);
    // An offset of 65 plus half of 40 makes 85, half the button's side, so the marker fits into
    // the button's top right corner.
    popup->unlockedMarkers[k] =
        Picture(map, "Lake" + n + "UnlockedMarker", face + glm::vec2(65.0f, 65.0f), {40.0f, 40.0f},
                {0.3f, 0.85f, 0.35f, 1.0f});
    popup->unlockedMarkers[k]->SetActive(false);
    // Entry 0 of the lock and buy arrays stays unset, which is why the script's loops over them
    // start at lake 1.
    if (lake == 0) return;

    // The script's Awake finds the children by the names LockImage, UnlockImage and UnlockText, so
    // a rename has to be made in both places. The two images share one position, and
    // RefreshLakeMap shows at most one of them.
    Handle<SceneObject> group =
        Picture(map, "Lake" + n + "LockGroup", face, kLakeButtonSize, kLockColor);
    Picture(*group, "LockImage", {0.0f, 25.0f}, {70.0f, 70.0f}, kMarkerColor)
        ->GetComponent<engine::Image>()
        ->SetSprite(ui_parts::IconSprite("lock"));
    Picture(*group, "UnlockImage", {0.0f, 25.0f}, {70.0f, 70.0f}, {0.9f, 0.8f, 0.3f, 1.0f})
        ->GetComponent<engine::Image>()
        ->SetSprite(ui_parts::IconSprite("unlock"));
    Label(*group, "UnlockText", "", {0.0f, -50.0f}, {160.0f, 60.0f}, 20)
        ->gameObject()
        .SetActive(false);
    popup->lockGroups[k] = group;

    Handle<engine::Button> buy =
        MessageButton(map, root, "BuyLake" + n + "Button", "BUY", at + glm::vec2(0.0f, -140.0f),
                      {170.0f, 76.0f}, "ButtonPressedBuyLake" + n);
    // Icons and price hang under the buy button's object, so they appear and vanish with it. Both
    // currency icons take the same place; RefreshLakeMap shows the one matching the lake's
    // currency.
    Handle<SceneObject> price = buy->gameObject().handle();
    popup->orbsPriceIcons[k] =
        Picture(*price, "OrbsIcon", {-55.0f, 0.0f}, {40.0f, 40.0f}, kOrbColor);
    popup->gemsPriceIcons[k] =
        Picture(*price, "GemsIcon", {-55.0f, 0.0f}, {40.0f, 40.0f}, kGemColor);
    popup->priceTexts[k] = Label(*price, "PriceText", "", {25.0f, 0.0f}, {100.0f, 70.0f}, 28);
    // Stays hidden until RefreshLakeMap finds that this lake is the one for sale.
    price->SetActive(false);
    popup->buyButtons[k] = buy;
}

void AddLakePage(SceneObject& main, SceneObject& root, const Handle<PopupLakesScript>& popup) {
    Handle<SceneObject> page = Element(main, "LakePage", {0.0f, 100.0f}, {980.0f, 1300.0f});
    // Covers -300 to 600 of the page's height and leaves the part below to the description (-500
    // to -340) and the size line (-575 to -505).
    Handle<SceneObject> viewport = Element(*page, "MapViewport", {0.0f, 150.0f}, kViewportSize);
    // The map is the viewport's size: nothing of it lies out of sight, so it never scrolls.
    Handle<SceneObject> map =
        Picture(*viewport, "MapContent", {0.0f, 0.0f}, kViewportSize, kMapColor);
    for (int lake = 0; lake < PopupLakesScript::kLakeCount; ++lake) {
        const int column = lake % kLakesPerRow;
        const int row = lake / kLakesPerRow;
        // Positions count from the middle of the grid: lake 0 lands at (-392, 225) and lake 7,
        // column 2 of row 1, at (0, -225). The 2.0 and 0.5 centre exactly five columns and two
        // rows.
        const glm::vec2 at{kLakeSpacing.x * (static_cast<float>(column) - 2.0f),
                           kLakeSpacing.y * (0.5f - static_cast<float>(row))};
        AddLake(*map, root, popup, lake, at);
    }
    // A pin over the chosen lake, in the colour of the lake names the player can reach.
    Handle<SceneObject> marker =
        Picture(*map, "SelectionMarker", {0.0f, 0.0f}, {56.0f, 56.0f}, kHintColor);
    marker->GetComponent<engine::Image>()->SetSprite(ui_parts::IconSprite("map-marker"));
    // The pin has the same parent as the lake buttons, so UpdateLakePage can place it from a
    // button's anchored position without converting coordinates.
    popup->selectionMarker = marker->GetComponent<engine::RectTransform>();
    // The script shows the arrows by its scroll limit. That limit is 0 for a map as wide as its
    // viewport, so UpdateLakePage keeps both hidden here.
    popup->moreLeftArrow =
        Picture(*page, "MoreLeftArrow", {-450.0f, 150.0f}, {50.0f, 120.0f}, kMarkerColor);
    popup->moreLeftArrow->GetComponent<engine::Image>()->SetSprite(
        ui_parts::IconSprite("chevron-left"));
    popup->moreRightArrow =
        Picture(*page, "MoreRightArrow", {450.0f, 150.0f}, {50.0f, 120.0f}, kMarkerColor);
    popup->moreRightArrow->GetComponent<engine::Image>()->SetSprite(
        ui_parts::IconSprite("chevron-right"));
    popup->mapViewport = viewport->GetComponent<engine::RectTransform>();
    popup->mapContent = map->GetComponent<engine::RectTransform>();
    popup->descriptionText =
        Label(*page, "DescriptionText", "", {0.0f, -420.0f}, {940.0f, 160.0f}, 36);
    popup->bassSizeText = Label(*page, "BassSizeText", "", {0.0f, -540.0f}, {940.0f, 70.0f}, 40);
    popup->lakePage = page;
}

// Two large buttons with a weight range under each. The ranges are empty here, because they depend
// on the chosen lake; ShowChangeLakeStep writes them when the page opens.
void AddFishSizePage(SceneObject& main, SceneObject& root, const Handle<PopupLakesScript>& popup) {
    Handle<SceneObject> page = Element(main, "FishSizePage", {0.0f, 100.0f}, {980.0f, 1300.0f});
    MessageButton(*page, root, "CurrentLakeFishButton", "THIS LAKE", {-240.0f, 0.0f},
                  {420.0f, 420.0f}, "ButtonPressedCurrentLakeFish", kLakeColor);
    MessageButton(*page, root, "HighestLakeFishButton", "BIGGEST", {240.0f, 0.0f}, {420.0f, 420.0f},
                  "ButtonPressedHighestLakeFish", kLakeColor);
    popup->currentLakeFishText =
        Label(*page, "CurrentLakeFishText", "", {-240.0f, -300.0f}, {420.0f, 140.0f}, 40);
    popup->highestLakeFishText =
        Label(*page, "HighestLakeFishText", "", {240.0f, -300.0f}, {420.0f, 140.0f}, 40);
    page->SetActive(false);
    popup->fishSizePage = page;
}

void AddSpotPage(SceneObject& main, SceneObject& root, const Handle<PopupLakesScript>& popup) {
    Handle<SceneObject> page = Element(main, "SpotPage", {0.0f, 100.0f}, {980.0f, 1300.0f});
    Handle<SceneObject> map =
        Picture(*page, "SpotMap", {0.0f, 100.0f}, {940.0f, 940.0f}, kMapColor);
    Handle<ImageArrayScript> images = map->AddComponent<ImageArrayScript>();
    // The pictures must be pushed in lake order, since the script picks one by lake index. The
    // green shade tells them apart: 0.2 for lake 0, 0.74 for lake 9.
    for (int lake = 0; lake < PopupLakesScript::kLakeCount; ++lake) {
        const float shade = 0.2f + 0.06f * static_cast<float>(lake);
        images->sprites.push_back(std::make_shared<const engine::Sprite>(engine::Sprite{
            "Lakes/SpotMap" + std::to_string(lake), 940, 940, glm::vec4(0.1f, shade, 0.5f, 1.0f)}));
    }
    popup->spotMapImages = images;

    const glm::vec2 spots[PopupLakesScript::kSpotCount] = {
        {-300.0f, 200.0f}, {250.0f, 300.0f}, {0.0f, -250.0f}};
    // Names and messages keep the spot's index while the label counts from 1, so Spot0Button reads
    // 1.
    for (int spot = 0; spot < PopupLakesScript::kSpotCount; ++spot) {
        const std::string n = std::to_string(spot);
        Handle<engine::Button> button =
            MessageButton(*map, root, "Spot" + n + "Button", std::to_string(spot + 1), spots[spot],
                          {150.0f, 150.0f}, "ButtonPressedSpot" + n);
        popup->spotPositions[static_cast<std::size_t>(spot)] =
            button->gameObject().GetComponent<engine::RectTransform>();
    }
    // A child of the map like the spot buttons, so PlaceSpotMarker can copy a button's position.
    // At 190 wide it shows as a rim around the button's 150.
    popup->spotMarker =
        Picture(*map, "SpotMarker", {0.0f, 0.0f}, {190.0f, 190.0f}, {1.0f, 1.0f, 1.0f, 0.5f})
            ->GetComponent<engine::RectTransform>();
    // Placed on the page and not on the map, so it does not scale with the map's animation.
    popup->spotsHintImage =
        Picture(*page, "SpotsHintImage", {0.0f, -450.0f}, {700.0f, 100.0f}, kHintColor);
    Label(*popup->spotsHintImage, "SpotsHintText", "Some spots hold bigger bass!", {0.0f, 0.0f},
          {700.0f, 100.0f}, 36);

    // The spot map swells in each time it shows; the marker comes once it stands.
    Handle<engine::Tween> grow = map->AddComponent<engine::Tween>(
        engine::AnimatedProperty::LocalScale, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), 0.2f);
    // Only x and y grow from 0; z holds at 1. Playing on enable ties the animation to the page
    // being shown, and the end message goes to the root, where the popup's script has registered
    // it.
    grow->From(glm::vec4(0.0f, 0.0f, 1.0f, 0.0f))
        .SetPlayOnEnable(true)
        .OnCompleteMessage("SpotMapDoneScaling", root.handle());
    page->SetActive(false);
    popup->spotPage = page;
}

}  // namespace

Handle<PopupLakesScript> BuildLakesPopup(SceneObject& parent) {
    Handle<SceneObject> root = ui_parts::PopupRoot(parent, SceneName::LakesPopup);
    Handle<SceneObject> main = ui_parts::Panel(*root, {1040.0f, 1800.0f});
    main->SetName("MainPanel");
    Handle<PopupLakesScript> popup = root->AddComponent<PopupLakesScript>();
    popup->titleText = Label(*main, "TitleText", "", {0.0f, 820.0f}, {980.0f, 110.0f}, 64);
    AddLakePage(*main, *root, popup);
    AddFishSizePage(*main, *root, popup);
    AddSpotPage(*main, *root, popup);
    popup->nextButton = MessageButton(*main, *root, "NextButton", "NEXT", {240.0f, -790.0f},
                                      {360.0f, 130.0f}, "ButtonPressedNext");
    popup->quitButton = MessageButton(*main, *root, "QuitButton", "CLOSE", {-240.0f, -790.0f},
                                      {360.0f, 130.0f}, "ButtonPressedQuit");
    // Stands on the same line as the two buttons, midway between them. WaitForUpload hides both
    // when it shows this.
    Handle<SceneObject> waiting =
        Picture(*main, "WaitingIndicator", {0.0f, -790.0f}, {120.0f, 120.0f}, kMarkerColor);
    waiting->SetActive(false);
    popup->waitingIndicator = waiting;
    Handle<engine::Text> extra = Label(*main, "ExtraText", "", {0.0f, 700.0f}, {980.0f, 80.0f}, 36);
    // The script only shows or hides this text, so it keeps the object and not the text component.
    popup->extraText = extra->gameObject().handle();
    return popup;
}
