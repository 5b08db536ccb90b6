/*
 * Builds the gift popup's object tree in code and hands its parts to the PopupGiftScript on the
 * root. Texts start empty and icons hidden, since the script fills and shows them when the popup
 * opens. The script reaches its parts through the handles assigned here, so a new part needs both
 * an object and an assignment.
 */
#include "ui/popup_gift_builder.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/scene_names.h"
#include "engine/ui_image.h"
#include "ui/popup_parts.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;

// The icon of one gift kind, left of the amount; hidden until the popup shows its kind.
Handle<SceneObject> KindIcon(SceneObject& panel, const char* name, glm::vec4 color) {
    Handle<SceneObject> icon = ui_parts::Element(panel, name, {-200.0f, 20.0f}, {110.0f, 110.0f});
    Handle<engine::Image> image = icon->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    icon->SetActive(false);
    return icon;
}

}  // namespace

Handle<PopupGiftScript> BuildGiftPopup(SceneObject& parent) {
    using namespace popup_parts;
    Handle<SceneObject> root = PopupRoot(parent, SceneName::GiftPopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 900.0f});
    Handle<engine::Text> title = AddText(*panel, "Title", "", {0.0f, 360.0f}, {840.0f, 100.0f}, 52);
    Handle<engine::Text> message =
        AddText(*panel, "Message", "", {0.0f, 200.0f}, {820.0f, 240.0f}, 36);
    Handle<engine::Text> amount =
        AddText(*panel, "Amount", "", {60.0f, 20.0f}, {400.0f, 110.0f}, 64);
    Handle<PopupGiftScript> popup = root->AddComponent<PopupGiftScript>();
    // The four icons share one position, so no more than one may be active at a time.
    // PopupInitialize hides them all and ShowAmount then shows the one that fits.
    popup->coinsIcon = KindIcon(*panel, "CoinsIcon", {1.0f, 0.84f, 0.0f, 1.0f});
    popup->blueGemsIcon = KindIcon(*panel, "BlueGemsIcon", {0.25f, 0.55f, 1.0f, 1.0f});
    popup->gemsIcon = KindIcon(*panel, "GemsIcon", {0.3f, 0.9f, 0.5f, 1.0f});
    popup->unlimitedIcon = KindIcon(*panel, "UnlimitedIcon", {0.95f, 0.3f, 0.35f, 1.0f});
    // The message name must match the one PopupGiftScript registers in its constructor, or the
    // press finds no handler there.
    Handle<engine::Button> ok =
        AddButton(*panel, *root, "OkButton", "OK", {0.0f, -320.0f}, kButtonSize, "ButtonPressedOk");
    popup->titleText = title;
    popup->messageText = message;
    popup->amountText = amount;
    popup->okButtonObject = ok->gameObject().handle();
    popup->savingIndicator = SavingIndicator(*panel, {0.0f, -320.0f});
    return popup;
}
