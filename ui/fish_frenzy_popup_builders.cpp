/*
 * Assembles each popup as a root, a panel on it and the labels and buttons on that panel, then
 * adds the popup's script to the root and returns its handle. Buttons receive the root and a
 * handler name, and the script sits on that same root. The names are plain strings, so the
 * compiler does not tie them to the script: a renamed handler has to be changed here too.
 */
#include "ui/fish_frenzy_popup_builders.h"

#include <glm/vec2.hpp>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/ui_image.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using ui_parts::Element;
using ui_parts::Label;
using ui_parts::MessageButton;

constexpr glm::vec2 kButtonSize{320.0f, 110.0f};

}  // namespace

Handle<PopupStartFishFrenzyScript> BuildStartFishFrenzyPopup(SceneObject& parent) {
    Handle<SceneObject> root = ui_parts::PopupRoot(parent, SceneName::StartFishFrenzyPopup);
    Handle<SceneObject> panel = ui_parts::Panel(*root, {900.0f, 1000.0f});
    Label(*panel, "TitleText", "FISH FRENZY", {0.0f, 400.0f}, {820.0f, 110.0f}, 64);
    Label(*panel, "InfoText", "All Big Bass for a Short Time!", {0.0f, 270.0f}, {820.0f, 120.0f},
          40);

    // StartPanel, CooldownPanel and FrenzyOnPanel share one centre and size, so they would overlap
    // if shown together. The same holds for PaidPanel and FreePanel inside StartPanel.
    Handle<SceneObject> start = Element(*panel, "StartPanel", {0.0f, 0.0f}, {820.0f, 360.0f});
    Handle<SceneObject> paid = Element(*start, "PaidPanel", {0.0f, 0.0f}, {820.0f, 360.0f});
    Handle<engine::Button> useGems = MessageButton(
        *paid, *root, "UseGemsButton", "", {-200.0f, 0.0f}, kButtonSize, "ButtonPressedUseGems");
    // The button is created with an empty label, and the text found under it is handed to the
    // script as costText for the price.
    Handle<engine::Text> cost = useGems->gameObject().GetComponentInChildren<engine::Text>(true);
    Handle<engine::Button> watchAd =
        MessageButton(*paid, *root, "WatchAdButton", "WATCH VIDEO", {200.0f, 0.0f}, kButtonSize,
                      "ButtonPressedWatchAd");
    // Takes the exact place and size of WatchAdButton, so one can stand in for the other without
    // moving the layout.
    Handle<SceneObject> noAd = Element(*paid, "NoAdPlaceholder", {200.0f, 0.0f}, kButtonSize);
    Label(*noAd, "NoAdText", "NO VIDEO", {0.0f, 0.0f}, kButtonSize, 36);
    Handle<SceneObject> free = Element(*start, "FreePanel", {0.0f, 0.0f}, {820.0f, 360.0f});
    MessageButton(*free, *root, "FreeFrenzyButton", "START", {0.0f, 0.0f}, kButtonSize,
                  "ButtonPressedFreeFrenzy");

    Handle<SceneObject> cooldown = Element(*panel, "CooldownPanel", {0.0f, 0.0f}, {820.0f, 360.0f});
    Label(*cooldown, "CooldownLabel", "NEXT FRENZY IN", {0.0f, 70.0f}, {820.0f, 90.0f}, 44);
    Handle<engine::Text> cooldownText =
        Label(*cooldown, "CooldownText", "", {0.0f, -40.0f}, {820.0f, 100.0f}, 56);
    Handle<SceneObject> frenzyOn = Element(*panel, "FrenzyOnPanel", {0.0f, 0.0f}, {820.0f, 360.0f});
    Label(*frenzyOn, "FrenzyOnText", "FRENZY ON!", {0.0f, 0.0f}, {820.0f, 120.0f}, 56);
    Handle<engine::Text> notEnough =
        Label(*panel, "NotEnoughOrbsText", "NOT ENOUGH GEMS", {0.0f, -230.0f}, {820.0f, 80.0f}, 40);
    MessageButton(*panel, *root, "OkButton", "CLOSE", {0.0f, -400.0f}, kButtonSize,
                  "ButtonPressedOk");

    // The script goes on last, once the objects it refers to exist, and its fields are filled
    // before the handle is returned. A panel added above that the script must reach needs its own
    // assignment here.
    Handle<PopupStartFishFrenzyScript> popup = root->AddComponent<PopupStartFishFrenzyScript>();
    popup->startPanel = start;
    popup->paidPanel = paid;
    popup->freePanel = free;
    popup->watchAdButton = watchAd;
    popup->costText = cost;
    popup->notEnoughOrbsText = notEnough;
    popup->cooldownText = cooldownText;
    popup->noAdPlaceholder = noAd;
    popup->cooldownPanel = cooldown;
    popup->frenzyOnPanel = frenzyOn;
    return popup;
}

Handle<PopupCancelFishFrenzyScript> BuildCancelFishFrenzyPopup(SceneObject& parent) {
    Handle<SceneObject> root = ui_parts::PopupRoot(parent, SceneName::CancelFishFrenzyPopup);
    Handle<SceneObject> panel = ui_parts::Panel(*root, {860.0f, 560.0f});
    Label(*panel, "Question", "End the Fish Frenzy now?", {0.0f, 90.0f}, {760.0f, 220.0f}, 52);
    MessageButton(*panel, *root, "YesButton", "YES", {-190.0f, -170.0f}, kButtonSize,
                  "ButtonPressedYes");
    MessageButton(*panel, *root, "NoButton", "NO", {190.0f, -170.0f}, kButtonSize,
                  "ButtonPressedNo");
    // This script is given no handles, since the question and the two buttons are fixed when
    // built.
    return root->AddComponent<PopupCancelFishFrenzyScript>();
}
