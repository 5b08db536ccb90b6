/*
 * Builds the object trees of three orbs popups and hooks their parts up to the scripts. Each
 * builder makes a root for its scene name, a panel inside it and a script component on the root,
 * then stores handles to the parts in that script's fields. Buttons are handed the root together
 * with a message name, which ties a press to the object that holds the script. Parts that take
 * turns share one position, and the stored handles let the script switch between them.
 */
#include "ui/orbs_popup_builders.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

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

using popup_parts::kOrbColor;
constexpr glm::vec4 kShadowColor{0.0f, 0.0f, 0.0f, 0.6f};
using popup_parts::kCoinColor;
constexpr glm::vec4 kGemColor{0.3f, 0.9f, 0.8f, 1.0f};

// A text over its shadow, a few pixels down and right.
Handle<engine::Text> ShadowedText(SceneObject& parent, const std::string& name, glm::vec2 offset,
                                  glm::vec2 size, int fontSize, Handle<engine::Text>& shadow) {
    // The shadow is made first so that the text lies over it. A title at (0, 250) gets its shadow
    // at (4, 246). The shadow is a text object of its own, so a new string has to be written to
    // both handles, the returned one and the one put in shadow.
    shadow = AddText(parent, name + "Shadow", "", offset + glm::vec2(4.0f, -4.0f), size, fontSize);
    shadow->SetColor(kShadowColor);
    return AddText(parent, name, "", offset, size, fontSize);
}

}  // namespace

Handle<PopupWatchedAdForOrbsScript> BuildWatchedAdForOrbsPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::WatchedAdForOrbsPopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 800.0f});
    Handle<PopupWatchedAdForOrbsScript> popup = root->AddComponent<PopupWatchedAdForOrbsScript>();
    popup->titleText =
        ShadowedText(*panel, "Title", {0.0f, 250.0f}, {820.0f, 100.0f}, 56, popup->titleShadowText);
    Picture(*panel, "OrbIcon", {0.0f, 90.0f}, {140.0f, 140.0f}, kOrbColor);
    popup->messageText = ShadowedText(*panel, "Message", {0.0f, -70.0f}, {820.0f, 120.0f}, 42,
                                      popup->messageShadowText);
    // The button and the waiting text below stand at the same spot. Both are kept as whole objects
    // so that the script can swap them; neither is switched off here.
    popup->okButton =
        AddButton(*panel, *root, "OkButton", "OK", {0.0f, -260.0f}, kButtonSize, "ButtonPressedOk")
            ->gameObject()
            .handle();
    popup->waitingIndicator =
        AddText(*panel, "Waiting", "...", {0.0f, -260.0f}, {400.0f, 100.0f}, 60)
            ->gameObject()
            .handle();
    return popup;
}

Handle<PopupUpgrades> BuildOrbsStorePopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::OrbsStorePopup);
    Handle<SceneObject> panel = Panel(*root, {1000.0f, 1500.0f});
    Handle<PopupUpgrades> popup = root->AddComponent<PopupUpgrades>();
    AddButton(*panel, *root, "OrbsTab", "ORBS", {-320.0f, 660.0f}, kButtonSize,
              "ButtonPressedOrbs");
    AddButton(*panel, *root, "MovieTab", "VIDEO", {0.0f, 660.0f}, kButtonSize,
              "ButtonPressedMovie");
    popup->exchangeTabButton = AddButton(*panel, *root, "ExchangeTab", "TRADE", {320.0f, 660.0f},
                                         kButtonSize, "ButtonPressedTopButtonConvert")
                                   ->gameObject()
                                   .handle();
    popup->titleText = AddText(*panel, "Title", "", {0.0f, 520.0f}, {900.0f, 90.0f}, 46);
    popup->panelText = AddText(*panel, "PanelText", "", {0.0f, 380.0f}, {900.0f, 160.0f}, 40);

    // The three panels share one place and size, (0, -50) and 900 by 700, so just one should show
    // at a time. The title, panel text, tabs, help and close buttons hang on the outer panel
    // instead and stay when the panels change.
    popup->firstPanel = Element(*panel, "FirstPanel", {0.0f, -50.0f}, {900.0f, 700.0f});
    Picture(*popup->firstPanel, "OrbIcon", {0.0f, 80.0f}, {260.0f, 260.0f}, kOrbColor);

    popup->moviePanel = Element(*panel, "MoviePanel", {0.0f, -50.0f}, {900.0f, 700.0f});
    SceneObject& movie = *popup->moviePanel;
    popup->watchButton = AddButton(movie, *root, "WatchButton", "WATCH", {0.0f, 120.0f},
                                   {420.0f, 140.0f}, "ButtonPressedWatchMovie");
    popup->videoReadyImage =
        Picture(movie, "VideoReady", {0.0f, 250.0f}, {80.0f, 80.0f}, kOrbColor);
    popup->noVideoNotice = AddText(movie, "NoVideo", "No video right now. Try again later!",
                                   {0.0f, -30.0f}, {860.0f, 80.0f}, 36)
                               ->gameObject()
                               .handle();
    // The cooldown stands where the watch button does, at (0, 120) with the same height of 140, so
    // the two are meant to take turns.
    popup->cooldownText = AddText(movie, "Cooldown", "", {0.0f, 120.0f}, {860.0f, 140.0f}, 42);
    popup->openGiftButton = AddButton(movie, *root, "OpenGiftButton", "OPEN GIFT", {0.0f, -200.0f},
                                      {420.0f, 120.0f}, "ButtonPressedOpenGift")
                                ->gameObject()
                                .handle();
    // A plain picture with the place and size of the gift button. It is given no message, unlike
    // the button it stands in for.
    popup->giftNotDueButton =
        Picture(movie, "GiftNotDue", {0.0f, -200.0f}, {420.0f, 120.0f}, kShadowColor);

    popup->exchangePanel = Element(*panel, "ExchangePanel", {0.0f, -50.0f}, {900.0f, 700.0f});
    SceneObject& exchange = *popup->exchangePanel;
    popup->exchangeButton = AddButton(exchange, *root, "ExchangeButton", "", {0.0f, 120.0f},
                                      {420.0f, 140.0f}, "ButtonPressedConvertCoinsToGems");
    // The price is a child of the exchange button, so it moves with the button and disappears when
    // the button is hidden.
    popup->priceText = AddText(popup->exchangeButton->gameObject(), "Price", "", {0.0f, 0.0f},
                               {400.0f, 130.0f}, 46);
    popup->exchangeSuccess =
        AddText(exchange, "Success", "+10 orbs!", {0.0f, -60.0f}, {860.0f, 90.0f}, 48)
            ->gameObject()
            .handle();
    // Both results of an exchange start hidden, because they share the place at (0, -60) and there
    // is nothing to report yet.
    popup->exchangeSuccess->SetActive(false);
    popup->exchangeNotEnoughCoins =
        AddText(exchange, "NotEnoughCoins", "Not enough coins", {0.0f, -60.0f}, {860.0f, 90.0f}, 48)
            ->gameObject()
            .handle();
    popup->exchangeNotEnoughCoins->SetActive(false);

    AddButton(*panel, *root, "HelpButton", "?", {420.0f, 520.0f}, {100.0f, 100.0f},
              "ButtonPressedHelp");
    AddButton(*panel, *root, "QuitButton", "CLOSE", {0.0f, -640.0f}, kButtonSize,
              "ButtonPressedQuit");
    return popup;
}

Handle<PopupUseOrbsToBuyGoldScript> BuildUseOrbsPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::OrbsToCoinsPopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 800.0f});
    Handle<PopupUseOrbsToBuyGoldScript> popup = root->AddComponent<PopupUseOrbsToBuyGoldScript>();
    AddText(*panel, "Question", "Not enough! Use orbs for the rest?", {0.0f, 260.0f},
            {820.0f, 140.0f}, 44);
    popup->coinsIcon = Picture(*panel, "CoinsIcon", {-200.0f, 100.0f}, {70.0f, 70.0f}, kCoinColor);
    popup->gemsIcon = Picture(*panel, "GemsIcon", {-200.0f, 100.0f}, {70.0f, 70.0f}, kGemColor);
    popup->neededText = AddText(*panel, "Needed", "", {0.0f, 100.0f}, {300.0f, 90.0f}, 48);
    // The buttons get a group of their own so that one switch hides both. Offsets inside it count
    // from the group: y 40 in a group at -180 puts a button at -140 on the panel.
    Handle<SceneObject> buttons = Element(*panel, "Buttons", {0.0f, -180.0f}, {860.0f, 300.0f});
    popup->buttonGroup = buttons;
    Handle<engine::Button> use = AddButton(*buttons, *root, "UseButton", "", {-190.0f, 40.0f},
                                           kButtonSize, "ButtonPressedUseOrbs");
    popup->useButton = use->gameObject().handle();
    Picture(use->gameObject(), "OrbIcon", {-90.0f, 0.0f}, {60.0f, 60.0f}, kOrbColor);
    // Icon and cost divide the button between them: the icon is 60 wide around -90 and ends at
    // -60, where the cost's box, 200 wide around 40, begins.
    popup->orbCostText =
        AddText(use->gameObject(), "Cost", "", {40.0f, 0.0f}, {200.0f, 100.0f}, 48);
    AddButton(*buttons, *root, "QuitButton", "CANCEL", {190.0f, 40.0f}, kButtonSize,
              "ButtonPressedQuit");
    // On the panel and not in the button group, whose place it takes; inside the group it would
    // vanish together with the buttons.
    popup->waitingIndicator =
        AddText(*panel, "Waiting", "...", {0.0f, -180.0f}, {400.0f, 100.0f}, 60)
            ->gameObject()
            .handle();
    return popup;
}
