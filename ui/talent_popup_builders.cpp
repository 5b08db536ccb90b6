/*
 * Builds the talent popups in code: the upgrades screen, the question before an upgrade, the offer
 * to finish one at once and the notice that one is complete. Each builder makes a root named for
 * its scene, a panel and the popup script on the root, then stores the handles of the parts in
 * that script's fields. Buttons are given the root and the name of a handler. Many texts start
 * empty, and parts that exclude each other often share one place, so showing both would overlap
 * them.
 */
#include "ui/talent_popup_builders.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "fishing/filling_bar_script.h"
#include "fishing/image_array_script.h"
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

constexpr glm::vec4 kTalentColor{0.2f, 0.45f, 0.6f, 1.0f};
constexpr glm::vec4 kSelectionDim{0.0f, 0.0f, 0.0f, 0.45f};
constexpr glm::vec4 kMarkColor{1.0f, 0.92f, 0.2f, 1.0f};
constexpr glm::vec4 kLockColor{0.05f, 0.05f, 0.05f, 0.7f};
constexpr glm::vec4 kBarColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr glm::vec2 kTalentSize{210.0f, 150.0f};

// The talents' icons by talent type, for an image that shows the one chosen.
void AddTalentIcons(ImageArrayScript& icons) {
    // The list is filled in type order, so position t holds the icon of talent t; talent 3 gets
    // "Talents/Icon3". Icons are appended, so the list must be empty on entry or the positions
    // shift.
    for (int t = 0; t < MAX_NUM_TALENT_TYPES; ++t) {
        icons.sprites.push_back(std::make_shared<const engine::Sprite>(
            engine::Sprite{"Talents/Icon" + std::to_string(t), 128, 128, std::nullopt}));
    }
}

// Where talent t sits: Hearty Fisherman alone on top, the other twelve in rows of three.
glm::vec2 TalentOffset(int t) {
    if (t == 0) return {0.0f, 720.0f};
    // Talent 0 has its own place, so the grid counts from t - 1. Talent 5 falls in row 1, column
    // 1, at (0, 360); talent 12 falls in row 3, column 2, at (260, 0).
    const int row = (t - 1) / 3;
    const int column = (t - 1) % 3;
    // The steps must stay larger than a tile of 210 by 150: 260 across and 180 down leave gaps of
    // 50 and 30.
    return {(column - 1) * 260.0f, 540.0f - row * 180.0f};
}

PopupTalentUpgradesScript::TalentSlot AddTalent(SceneObject& parent, SceneObject& root, int t) {
    PopupTalentUpgradesScript::TalentSlot slot;
    slot.button = AddButton(parent, root, "Talent" + std::to_string(t), "", TalentOffset(t),
                            kTalentSize, PopupTalentUpgradesScript::TalentButtonHandler(t));
    SceneObject& button = slot.button->gameObject();
    button.GetComponent<engine::Image>()->SetColor(kTalentColor);
    // The talent's icon fills the tile's top; its level is written under it, over the bar.
    slot.levelText = AddText(button, "Level", "", {0.0f, -36.0f}, {200.0f, 40.0f}, 28);
    // The tile's lower edge is at -75 and the bar covers -67 to -55, so it keeps 8 units of margin
    // and sits right under the level's text box.
    Handle<SceneObject> bar =
        Picture(button, "LevelBar", {0.0f, -61.0f}, {170.0f, 12.0f}, kBarColor);
    slot.levelBar = bar->AddComponent<FillingBarScript>();
    slot.upgradingMarker = Picture(button, "Upgrading", {80.0f, 50.0f}, {36.0f, 36.0f}, kMarkColor);
    // The lock and the selection take the tile's full size, and their partial alpha lets the tile
    // show through.
    slot.lockMarker = Picture(button, "Lock", {0.0f, 0.0f}, kTalentSize, kLockColor);
    slot.selectionOverlay = Picture(button, "Selection", {0.0f, 0.0f}, kTalentSize, kSelectionDim);
    return slot;
}

}  // namespace

Handle<PopupTalentUpgradesScript> BuildTalentUpgradesPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::TalentUpgradesPopup);
    Handle<SceneObject> panel = Panel(*root, {1040.0f, 1860.0f});
    Handle<PopupTalentUpgradesScript> popup = root->AddComponent<PopupTalentUpgradesScript>();

    // The group has the panel's centre and size, so TalentOffset means the same spot under either
    // parent. Talent 0 hangs on the panel itself, so hiding this group leaves Hearty Fisherman
    // alone on the screen.
    Handle<SceneObject> others = Element(*panel, "OtherTalents", {0.0f, 0.0f}, {1040.0f, 1860.0f});
    popup->allButHeartyFisherman = others;
    for (int t = 0; t < MAX_NUM_TALENT_TYPES; ++t) {
        popup->talents[static_cast<std::size_t>(t)] =
            AddTalent(t == 0 ? *panel : *others, *root, t);
    }
    // The highlight starts behind no other choice than talent 0 and measures 226 by 166, so 8
    // units stand out on each side of a tile.
    popup->selectionHighlight = Picture(*panel, "SelectionHighlight", TalentOffset(0),
                                        kTalentSize + 16.0f, {1, 1, 1, 0.25f});
    // The arrow covers 550 to 610, just below talent 0, whose tile ends at 645. Talent 2's tile
    // reaches up to 615, so the arrow overlaps it when the other talents are shown.
    popup->tutorialArrow =
        Picture(*panel, "TutorialArrow", {0.0f, 580.0f}, {60.0f, 60.0f}, kMarkColor);

    // Positions below count from the detail's centre, 480 under the panel's: the icon at 320 lands
    // at -160 on the panel.
    Handle<SceneObject> detail = Element(*panel, "Detail", {0.0f, -480.0f}, {1000.0f, 820.0f});
    Handle<SceneObject> icon = Element(*detail, "Icon", {-400.0f, 320.0f}, {140.0f, 140.0f});
    // With raycasts off, the icon takes no touches.
    icon->AddComponent<engine::Image>()->SetRaycastTarget(false);
    popup->selectedIcon = icon->AddComponent<ImageArrayScript>();
    AddTalentIcons(*popup->selectedIcon);
    popup->selectedLevelText = AddText(*icon, "Level", "", {0.0f, -90.0f}, {140.0f, 50.0f}, 36);
    popup->selectedUpgradingMarker =
        Picture(*icon, "Upgrading", {60.0f, 60.0f}, {36.0f, 36.0f}, kMarkColor);
    popup->titleText = AddText(*detail, "Title", "", {80.0f, 350.0f}, {800.0f, 80.0f}, 52);
    popup->descriptionText =
        AddText(*detail, "Description", "", {80.0f, 230.0f}, {800.0f, 150.0f}, 34);
    popup->effectLabelText =
        AddText(*detail, "EffectLabel", "", {0.0f, 110.0f}, {900.0f, 90.0f}, 36);
    popup->valueText = AddText(*detail, "Value", "", {0.0f, 30.0f}, {900.0f, 70.0f}, 44);
    // This group lies exactly over the single value text. One shows a lone value, the other the
    // current and next values with an arrow between them, so only one should be visible at a time.
    Handle<SceneObject> next = Element(*detail, "NextLevel", {0.0f, 30.0f}, {900.0f, 70.0f});
    popup->nextLevelGroup = next;
    popup->currentValueText = AddText(*next, "Current", "", {-200.0f, 0.0f}, {300.0f, 70.0f}, 44);
    popup->nextValueText = AddText(*next, "Next", "", {200.0f, 0.0f}, {300.0f, 70.0f}, 44);
    popup->valueArrow = Picture(*next, "Arrow", {0.0f, 0.0f}, {60.0f, 40.0f}, kMarkColor);
    popup->remainingTimeText =
        AddText(*detail, "RemainingTime", "", {0.0f, -60.0f}, {900.0f, 70.0f}, 40);

    // The price row shares its place and size with the remaining time above, so these two also
    // exclude each other.
    Handle<SceneObject> price = Element(*detail, "Price", {0.0f, -60.0f}, {900.0f, 70.0f});
    popup->priceGroup = price;
    popup->coinIcon = Picture(*price, "CoinIcon", {-240.0f, 0.0f}, {50.0f, 50.0f}, kMarkColor);
    popup->priceText = AddText(*price, "PriceText", "", {-100.0f, 0.0f}, {240.0f, 70.0f}, 40);
    popup->durationText = AddText(*price, "Duration", "", {220.0f, 0.0f}, {360.0f, 70.0f}, 40);

    // This name comes from SceneName, not from a literal as on the other buttons, so a rename
    // belongs there.
    popup->upgradeButton =
        AddButton(*detail, *root, SceneObjectName(SceneName::TalentUpgradeButton), "",
                  {0.0f, -190.0f}, {460.0f, 130.0f}, "ButtonPressedUpgradeTalent");
    SceneObject& upgrade = popup->upgradeButton->gameObject();
    popup->buttonCaptionText =
        AddText(upgrade, "Caption", "Upgrade", {0.0f, 0.0f}, {440.0f, 120.0f}, 44);
    // The button has two faces in one area: the centred caption, or this smaller one above a row
    // with the orb icon and price. Showing both would print one over the other.
    popup->finishCaptionText =
        AddText(upgrade, "FinishCaption", "", {0.0f, 25.0f}, {440.0f, 60.0f}, 34);
    popup->orbIcon = Picture(upgrade, "OrbIcon", {-60.0f, -30.0f}, {44.0f, 44.0f}, kMarkColor);
    popup->orbPriceText = AddText(upgrade, "OrbPrice", " ", {40.0f, -30.0f}, {200.0f, 56.0f}, 36);

    popup->quitButton = AddButton(*panel, *root, "QuitButton", "CLOSE", {0.0f, -860.0f},
                                  kButtonSize, "ButtonPressedQuit");
    return popup;
}

Handle<PopupUpgradeCurrentTalentScript> BuildUpgradeCurrentTalentPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::UpgradeCurrentTalentPopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 1000.0f});
    Handle<PopupUpgradeCurrentTalentScript> popup =
        root->AddComponent<PopupUpgradeCurrentTalentScript>();
    Handle<SceneObject> answer = Element(*panel, "Answer", {0.0f, 0.0f}, {900.0f, 1000.0f});
    popup->answerGroup = answer;
    popup->questionText = AddText(*answer, "Question", "", {0.0f, 330.0f}, {820.0f, 200.0f}, 46);
    popup->discountNoteText =
        AddText(*answer, "DiscountNote", "", {0.0f, 200.0f}, {820.0f, 70.0f}, 34);

    Handle<SceneObject> buttons = Element(*panel, "Buttons", {0.0f, -150.0f}, {900.0f, 600.0f});
    popup->buttonGroup = buttons;
    // The offer has two forms over the same area: this one sets paying in full at the left and the
    // video at the right, while NoVideo has a single pay button in the middle.
    Handle<SceneObject> video = Element(*buttons, "VideoOffer", {0.0f, 0.0f}, {900.0f, 600.0f});
    popup->videoOfferGroup = video;
    AddButton(*video, *root, "PayButton", "", {-200.0f, 80.0f}, {360.0f, 130.0f},
              "ButtonPressedOk");
    // The price is a separate text laid over the button, whose own caption stays empty, so the
    // script can write it through this handle.
    popup->priceText = AddText(*video, "Price", "", {-200.0f, 80.0f}, {340.0f, 120.0f}, 44);
    AddButton(*video, *root, "VideoButton", "", {200.0f, 80.0f}, {360.0f, 130.0f},
              "ButtonPressedOkWatchAd");
    popup->discountedPriceText =
        AddText(*video, "DiscountedPrice", "", {200.0f, 80.0f}, {340.0f, 120.0f}, 44);
    popup->discountPercentText =
        AddText(*video, "DiscountPercent", "", {200.0f, 180.0f}, {340.0f, 60.0f}, 34);
    Handle<SceneObject> plain = Element(*buttons, "NoVideo", {0.0f, 0.0f}, {900.0f, 600.0f});
    popup->noVideoGroup = plain;
    // Both pay buttons use the same name and handler, so paying takes one path in either form.
    // Their price texts are separate fields, and each needs its own value.
    AddButton(*plain, *root, "PayButton", "", {0.0f, 80.0f}, {420.0f, 130.0f}, "ButtonPressedOk");
    popup->noVideoPriceText = AddText(*plain, "Price", "", {0.0f, 80.0f}, {400.0f, 120.0f}, 44);
    // Cancel hangs on the shared group, so it stays available whichever form of the offer is
    // shown.
    AddButton(*buttons, *root, "QuitButton", "CANCEL", {0.0f, -170.0f}, kButtonSize,
              "ButtonPressedQuit");

    // The dots sit at the centre of the button group but hang on the panel, so hiding the buttons
    // does not hide them.
    popup->waitingIndicator =
        AddText(*panel, "Waiting", "...", {0.0f, -150.0f}, {600.0f, 100.0f}, 60)
            ->gameObject()
            .handle();
    return popup;
}

Handle<PopupFinishTalentUpgradeScript> BuildFinishTalentUpgradePopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::FinishTalentUpgradePopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 800.0f});
    Handle<PopupFinishTalentUpgradeScript> popup =
        root->AddComponent<PopupFinishTalentUpgradeScript>();
    popup->questionText = AddText(*panel, "Question", "", {0.0f, 170.0f}, {820.0f, 340.0f}, 44);
    // Despite the field's name this is a plain picture with no handler; the purchase is confirmed
    // by OkButton.
    Handle<SceneObject> price =
        Picture(*panel, "OrbPrice", {0.0f, -80.0f}, {300.0f, 90.0f}, kTalentColor);
    popup->priceButton = price;
    popup->priceText = AddText(*panel, "PriceText", "", {0.0f, -80.0f}, {300.0f, 90.0f}, 44);
    AddButton(*panel, *root, "OkButton", "FINISH", {-190.0f, -270.0f}, kButtonSize,
              "ButtonPressedOk");
    AddButton(*panel, *root, "QuitButton", "NOT NOW", {190.0f, -270.0f}, kButtonSize,
              "ButtonPressedQuit");
    return popup;
}

Handle<PopupTalentUpgradeCompleteScript> BuildTalentUpgradeCompletePopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::TalentUpgradeCompletePopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 900.0f});
    Handle<SceneObject> icon = Element(*panel, "Icon", {0.0f, 240.0f}, {180.0f, 180.0f});
    icon->AddComponent<engine::Image>()->SetRaycastTarget(false);
    AddTalentIcons(*icon->AddComponent<ImageArrayScript>());
    Handle<PopupTalentUpgradeCompleteScript> popup =
        root->AddComponent<PopupTalentUpgradeCompleteScript>();
    popup->nameText = AddText(*panel, "Name", "", {0.0f, 60.0f}, {820.0f, 100.0f}, 52);
    popup->levelText = AddText(*panel, "Level", "", {0.0f, -60.0f}, {820.0f, 90.0f}, 46);
    // The button has a group of its own at the same height as the waiting dots, so one can replace
    // the other while the icon, name and level stay in view.
    Handle<SceneObject> ok = Element(*panel, "OkGroup", {0.0f, -280.0f}, {400.0f, 140.0f});
    popup->okGroup = ok;
    AddButton(*ok, *root, "OkButton", "OK", {0.0f, 0.0f}, kButtonSize, "ButtonPressedOk");
    popup->waitingIndicator =
        AddText(*panel, "Waiting", "...", {0.0f, -280.0f}, {400.0f, 100.0f}, 60)
            ->gameObject()
            .handle();
    return popup;
}
