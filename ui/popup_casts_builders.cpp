/*
 * Assembles the two popups about casts from the shared popup parts. Each builder makes the root
 * and its panel first, then the texts and buttons, and last adds the popup script to the root and
 * hands it handles to the pieces it works on. Buttons are given the root as well as their parent,
 * because that is the object carrying the script their messages are for. Offsets are from the
 * parent's centre, with y upwards.
 */
#include "ui/popup_casts_builders.h"

#include <glm/vec2.hpp>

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
using popup_parts::PopupRoot;
using popup_parts::SavingIndicator;
using ui_parts::Element;

// Quarter-opaque white, and not a touch target, so that an ornament lying over a text or button
// never swallows a press.
Handle<SceneObject> Decoration(SceneObject& panel, const char* name, glm::vec2 offset) {
    Handle<SceneObject> object = Element(panel, name, offset, {80.0f, 80.0f});
    Handle<engine::Image> image = object->AddComponent<engine::Image>();
    image->SetColor({1.0f, 1.0f, 1.0f, 0.25f});
    image->SetRaycastTarget(false);
    return object;
}

}  // namespace

Handle<PopupOutOfCastsScript> BuildOutOfCastsPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::OutOfCastsPopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 1200.0f});
    AddText(*panel, "Title", "Out of Casts!", {0.0f, 500.0f}, {820.0f, 100.0f}, 60);
    AddText(*panel, "NextCastLabel", "Next cast in", {0.0f, 400.0f}, {820.0f, 70.0f}, 40);
    // The text starts empty; the popup script is given its handle below, as it is for the other
    // empty texts.
    Handle<engine::Text> countdown =
        AddText(*panel, "RefillCountdown", "", {0.0f, 320.0f}, {820.0f, 90.0f}, 56);

    Handle<engine::Button> orbs = AddButton(*panel, *root, "UseOrbsButton", "", {0.0f, 140.0f},
                                            {640.0f, 160.0f}, "useOrbsButtonPressed");
    SceneObject& orbsObject = orbs->gameObject();
    // These texts are children of the button, so their offsets count from its centre and they hide
    // with it. Each shadow sits 2 units right of and 2 below its text: -180, 30 becomes -178, 28.
    // Both copies need the same content.
    Handle<engine::Text> orbCasts =
        AddText(orbsObject, "OrbCasts", "", {-180.0f, 30.0f}, {240.0f, 70.0f}, 44);
    Handle<engine::Text> orbCasts2 =
        AddText(orbsObject, "OrbCastsShadow", "", {-178.0f, 28.0f}, {240.0f, 70.0f}, 44);
    Handle<engine::Text> orbPrice =
        AddText(orbsObject, "OrbPrice", "", {180.0f, -30.0f}, {240.0f, 70.0f}, 44);
    Handle<engine::Text> orbPrice2 =
        AddText(orbsObject, "OrbPriceShadow", "", {182.0f, -32.0f}, {240.0f, 70.0f}, 44);

    // WatchAdArea and NoAdArea share one place and size, so just one of them should be shown at a
    // time. With a height of 160 around -80 they reach from -160 to 0, clear of the orbs button,
    // which ends at 60.
    Handle<SceneObject> watchArea =
        Element(*panel, "WatchAdArea", {0.0f, -80.0f}, {640.0f, 160.0f});
    Handle<engine::Button> watch =
        AddButton(*watchArea, *root, "WatchAdButton", "WATCH VIDEO", {0.0f, 0.0f}, {640.0f, 160.0f},
                  "watchAdButtonPressed");
    Handle<engine::Text> adCasts =
        AddText(watch->gameObject(), "AdCasts", "", {220.0f, -48.0f}, {180.0f, 56.0f}, 36);
    Handle<SceneObject> noAdArea = Element(*panel, "NoAdArea", {0.0f, -80.0f}, {640.0f, 160.0f});
    AddText(*noAdArea, "NoAdNote", "No videos right now", {0.0f, 0.0f}, {640.0f, 100.0f}, 40);

    Handle<engine::Text> hint =
        AddText(*panel, "TalentHint", "", {0.0f, -250.0f}, {820.0f, 90.0f}, 34);
    AddButton(*panel, *root, "QuitButton", "CLOSE", {0.0f, -450.0f}, kButtonSize,
              "quitButtonPressed");

    Handle<PopupOutOfCastsScript> popup = root->AddComponent<PopupOutOfCastsScript>();
    popup->watchAdArea = watchArea;
    popup->noAdArea = noAdArea;
    popup->refillCountdownText = countdown;
    popup->orbPriceText = orbPrice;
    popup->orbPriceText2 = orbPrice2;
    popup->orbCastsText = orbCasts;
    popup->orbCastsText2 = orbCasts2;
    popup->adCastsText = adCasts;
    popup->talentHintText = hint;
    popup->shownAtOpen[0] = Decoration(*panel, "HeartLeft", {-380.0f, 500.0f});
    popup->shownAtOpen[1] = Decoration(*panel, "HeartRight", {380.0f, 500.0f});
    popup->hiddenAtOpen[0] = Decoration(*panel, "SparkleLeft", {-380.0f, 320.0f});
    popup->hiddenAtOpen[1] = Decoration(*panel, "SparkleRight", {380.0f, 320.0f});
    return popup;
}

Handle<PopupHeartsReplenishedScript> BuildHeartsReplenishedPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::HeartsReplenishedPopup);
    Handle<SceneObject> panel = Panel(*root, {860.0f, 700.0f});
    AddText(*panel, "Title", "Casts Refilled!", {0.0f, 250.0f}, {780.0f, 100.0f}, 60);
    Handle<engine::Text> amount =
        AddText(*panel, "Amount", "", {0.0f, 120.0f}, {780.0f, 90.0f}, 52);
    Handle<engine::Text> cheer = AddText(*panel, "Cheer", "", {0.0f, 0.0f}, {780.0f, 90.0f}, 40);
    Handle<engine::Text> hidden =
        AddText(*panel, "Footnote", "", {0.0f, -100.0f}, {780.0f, 70.0f}, 32);
    Handle<engine::Button> ok =
        AddButton(*panel, *root, "OkButton", "OK", {0.0f, -240.0f}, kButtonSize, "ButtonPressedOk");
    // The saving indicator is placed at the same offset as the OK button, so one has to be hidden
    // while the other is shown.
    Handle<SceneObject> saving = SavingIndicator(*panel, {0.0f, -240.0f});

    Handle<PopupHeartsReplenishedScript> popup = root->AddComponent<PopupHeartsReplenishedScript>();
    // The script gets the button's whole object, so that hiding it takes the label along.
    popup->okButtonObject = ok->gameObject().handle();
    popup->savingIndicator = saving;
    popup->amountText = amount;
    popup->cheerText = cheer;
    popup->hiddenText = hidden;
    return popup;
}
