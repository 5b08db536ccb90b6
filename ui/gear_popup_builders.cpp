/*
 * Builds the scene objects of two popups in code and wires them to the scripts that drive them.
 * Each builder makes a root, puts the popup script on it and a panel inside it, then fills the
 * panel and stores in the script the handles to the parts that change. Buttons are given the root
 * together with a message name, so a button and its handler are matched by a string that the
 * compiler cannot check. The builders keep no state between calls, and the caller gets back the
 * script's handle.
 */
#include "ui/gear_popup_builders.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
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
using ui_parts::Element;

constexpr glm::vec2 kTabSize{300.0f, 110.0f};
constexpr glm::vec2 kPictureSize{320.0f, 320.0f};
constexpr glm::vec4 kLureColor{0.95f, 0.45f, 0.2f, 1.0f};
constexpr glm::vec4 kAttractantColor{0.4f, 0.8f, 0.35f, 1.0f};
constexpr glm::vec4 kSonarColor{0.3f, 0.6f, 0.95f, 1.0f};
using popup_parts::kOrbColor;

// One picture per level, all in the same place; the popup shows the one of the entry on show.
std::vector<Handle<SceneObject>> Pictures(SceneObject& parent, const std::string& prefix, int count,
                                          glm::vec4 color) {
    std::vector<Handle<SceneObject>> made;
    for (int i = 0; i < count; ++i) {
        // Higher levels get a brighter shade of the same colour. With 5 pictures the factors are
        // 0.6, 0.68, 0.76, 0.84 and 0.92: dividing by `count` stops just short of the full colour,
        // and a single picture gets 0.6.
        const float shade = 0.6f + 0.4f * static_cast<float>(i) / static_cast<float>(count);
        made.push_back(Picture(parent, prefix + std::to_string(i), {0.0f, 330.0f}, kPictureSize,
                               {color.r * shade, color.g * shade, color.b * shade, 1.0f}));
        // Hidden from the start, since the pictures would otherwise cover one another.
        made.back()->SetActive(false);
    }
    return made;
}

}  // namespace

// The base wake step collects the popup's buttons and images once, so a control added after the
// first opening would be missed when the controls are locked.
Handle<PopupBuyGearScript> BuildBuyGearPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::BuyGearPopup);
    Handle<SceneObject> panel = Panel(*root, {1040.0f, 1700.0f});
    Handle<PopupBuyGearScript> popup = root->AddComponent<PopupBuyGearScript>();

    // Tabs 300 wide set 340 apart leave a gap of 40 between neighbours.
    AddButton(*panel, *root, "LuresTab", "LURES", {-340.0f, 760.0f}, kTabSize,
              "ButtonPressedLures");
    AddButton(*panel, *root, "AttractantTab", "SCENT", {0.0f, 760.0f}, kTabSize,
              "ButtonPressedAttractant");
    AddButton(*panel, *root, "SonarTab", "SONAR", {340.0f, 760.0f}, kTabSize, "ButtonPressedSonar");
    popup->titleText = AddText(*panel, "Title", "", {0.0f, 640.0f}, {960.0f, 80.0f}, 56);
    popup->secondLineText = AddText(*panel, "SecondLine", "", {0.0f, 560.0f}, {960.0f, 60.0f}, 34);

    // The index in each vector matches the number in the object's name, here "LureImage0" to
    // "LureImage8". A new level needs its count raised here too.
    popup->lureImages = Pictures(*panel, "LureImage", 9, kLureColor);
    popup->attractantImages = Pictures(*panel, "AttractantImage", 5, kAttractantColor);
    popup->sonarImages = Pictures(*panel, "SonarImage", 5, kSonarColor);

    popup->nextLevelText = AddText(*panel, "NextLevel", "", {0.0f, 120.0f}, {960.0f, 60.0f}, 36);
    popup->lureNameText = AddText(*panel, "LureName", "", {0.0f, 40.0f}, {960.0f, 80.0f}, 50);
    popup->lureDescriptionText =
        AddText(*panel, "LureDescription", "", {0.0f, -120.0f}, {900.0f, 220.0f}, 34);
    // These two take the same places as the lure name and description, so one pair has to be
    // hidden while the other shows.
    popup->gearNameText = AddText(*panel, "GearName", "", {0.0f, 40.0f}, {960.0f, 80.0f}, 50);
    popup->gearDescriptionText =
        AddText(*panel, "GearDescription", "", {0.0f, -120.0f}, {900.0f, 220.0f}, 34);

    Handle<engine::Button> buy = AddButton(*panel, *root, "BuyButton", "", {0.0f, -380.0f},
                                           {460.0f, 130.0f}, "ButtonPressedBuyUpgade");
    popup->buyButton = buy->gameObject().handle();
    // Clear of the button's own glyph on its left: the orb, then the price.
    Picture(buy->gameObject(), "OrbIcon", {-40.0f, 0.0f}, {60.0f, 60.0f}, kOrbColor);
    // A child of the button, so it moves and hides with it. Measured from centres, the orb ends at
    // -40 + 30 = -10, just where the price box begins at 90 - 100.
    popup->priceText = AddText(buy->gameObject(), "Price", "", {90.0f, 0.0f}, {200.0f, 110.0f}, 48);

    AddButton(*panel, *root, "HelpButton", "?", {420.0f, 640.0f}, {100.0f, 100.0f},
              "ButtonPressedHelp");
    AddButton(*panel, *root, "QuitButton", "CLOSE", {0.0f, -700.0f}, kButtonSize,
              "ButtonPressedQuit");
    return popup;
}

Handle<PopupUpgradeCurrentGearScript> BuildUpgradeCurrentGearPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::UpgradeCurrentGearPopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 800.0f});
    Handle<PopupUpgradeCurrentGearScript> popup =
        root->AddComponent<PopupUpgradeCurrentGearScript>();
    popup->titleText = AddText(*panel, "Title", "", {0.0f, 220.0f}, {820.0f, 200.0f}, 48);
    Picture(*panel, "OrbIcon", {-90.0f, 30.0f}, {70.0f, 70.0f}, kOrbColor);
    popup->priceText = AddText(*panel, "Price", "", {50.0f, 30.0f}, {240.0f, 90.0f}, 52);

    Handle<SceneObject> buttons = Element(*panel, "Buttons", {0.0f, -220.0f}, {860.0f, 160.0f});
    // The group lets both buttons be shown or hidden in one step; their positions are relative to
    // it.
    popup->buttonGroup = buttons;
    Handle<engine::Button> ok = AddButton(*buttons, *root, "OkButton", "BUY", {-190.0f, 0.0f},
                                          kButtonSize, "ButtonPressedOk");
    popup->okButton = ok->gameObject().handle();
    AddButton(*buttons, *root, "QuitButton", "CANCEL", {190.0f, 0.0f}, kButtonSize,
              "ButtonPressedQuit");
    // Sits where the button group is, to be shown in its place. The script keeps the scene object,
    // not the text, because it is switched on and off as a whole.
    popup->waitingIndicator =
        AddText(*panel, "Waiting", "...", {0.0f, -220.0f}, {400.0f, 100.0f}, 60)
            ->gameObject()
            .handle();
    return popup;
}
