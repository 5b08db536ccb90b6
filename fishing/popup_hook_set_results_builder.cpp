/*
 * Lays out the page in code: an inactive root, the opening clip, a shade, the catch panel and the
 * miss panel. Once those objects exist, the popup component is added to the root and given a
 * handle to each part it shows, hides or writes to. The screenshot component follows on the same
 * root. Buttons and clip events reach the popup by message name, so these strings must match the
 * names registered in its constructor.
 */
#include "fishing/popup_hook_set_results_builder.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <utility>

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "engine/animation.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "engine/world.h"
#include "profile/screenshot_script.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;

constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kPanelColor{0.1f, 0.22f, 0.3f, 1.0f};
constexpr glm::vec4 kRowColor{0.16f, 0.32f, 0.42f, 1.0f};
constexpr glm::vec4 kOkColor{0.95f, 0.63f, 0.15f, 1.0f};
constexpr glm::vec4 kFlashColor{1.0f, 0.95f, 0.6f, 0.8f};
// The height is also the distance between stacked bonus rows, because the popup reads its spacing
// from the first experience row.
constexpr glm::vec2 kRowSize{430.0f, 56.0f};
// The fish's picture at its smallest; it shows at up to 1.5 times that.
constexpr glm::vec2 kFishSize{360.0f, 180.0f};
// How far the picture falls from its resting place above the panel onto it.
constexpr float kFishDrop = 600.0f;
// The OK button and the waiting indicator share this height, as the popup swaps one for the other
// when the upload is done. The button is 110 high and reaches down to -745, inside a panel that
// ends at -820.
constexpr float kCatchOkY = -690.0f;
constexpr float kMissOkY = -480.0f;

// A rectangle under `parent`; `color` gives it an image, the clear default none.
Handle<SceneObject> Box(SceneObject& parent, std::string name, glm::vec2 offset, glm::vec2 size,
                        const glm::vec4* color = nullptr) {
    Handle<SceneObject> object = ui_parts::Element(parent, std::move(name), offset, size);
    if (color) object->AddComponent<engine::Image>()->SetColor(*color);
    return object;
}

// Returns the text component instead of its object, so a fixed caption can chain SetText while the
// other labels are handed to the popup to fill.
Handle<engine::Text> Words(SceneObject& parent, std::string name, glm::vec2 offset, glm::vec2 size,
                           int fontSize) {
    return ui_parts::Label(parent, std::move(name), {}, offset, size, fontSize);
}

// Both panels' buttons send the same message to the root. The popup cannot tell them apart by it
// and goes by its own record of whether the fish was caught.
Handle<SceneObject> OkButton(SceneObject& panel, SceneObject& root, std::string name, float y) {
    Handle<SceneObject> object = Box(panel, name, {0.0f, y}, {300.0f, 110.0f}, &kOkColor);
    Handle<engine::Button> button = object->AddComponent<engine::Button>();
    // Box adds an image only when it is given a colour, so the button has a graphic to use because
    // kOkColor was passed.
    button->SetTargetGraphic(object->GetComponent<engine::Image>());
    button->onClick.AddMessageListener(root.handle(), "OkButtonPressed");
    Words(*object, name + "Label", {0.0f, 0.0f}, {300.0f, 110.0f}, 44)->SetText("OK");
    return object;
}

// The catch page's share button: a picture of the catch, flash and all.
Handle<SceneObject> ShareButton(SceneObject& panel, SceneObject& root) {
    // Spans 170 to 470 across, which leaves 20 units to the OK button's edge at 150 and 10 to the
    // panel's edge at 480.
    Handle<SceneObject> object =
        Box(panel, "ShareButton", {320.0f, kCatchOkY}, {300.0f, 110.0f}, &kRowColor);
    Handle<engine::Button> button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(object->GetComponent<engine::Image>());
    button->onClick.AddMessageListener(root.handle(), "NewTakeScreenshot");
    Words(*object, "ShareButtonLabel", {0.0f, 0.0f}, {300.0f, 110.0f}, 40)->SetText("SHARE");
    return object;
}

// The camera flash over the whole screen; shown only while a capture flashes.
Handle<engine::Image> FlashImage(SceneObject& root) {
    Handle<SceneObject> flash = Box(root, "ScreenshotFlash", {0.0f, 0.0f}, {0.0f, 0.0f});
    Handle<engine::RectTransform> rect = flash->GetComponent<engine::RectTransform>();
    // Anchored to the parent's opposite corners with no extra size, the flash follows the size of
    // the root, and the zero size given to Box does not matter.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    Handle<engine::Image> image = flash->AddComponent<engine::Image>();
    image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    // The flash lies over the buttons, so it must let touches through to them.
    image->SetRaycastTarget(false);
    flash->SetActive(false);
    return image;
}

// Makes one bonus line for a column. Only a lure row gets a picture; in the others lurePicture
// stays empty, which the popup checks before setting an image. The text is moved 30 to the right
// so that the left end of the row is free for the picture.
ResultBonusRow BonusRow(SceneObject& column, std::string name, glm::vec2 offset, bool lure) {
    ResultBonusRow row;
    row.row = Box(column, name, offset, kRowSize, &kRowColor);
    // One line each, the longest ("Double Perfect Hookset +21") too.
    row.text = Words(*row.row, name + "Text", {30.0f, 0.0f}, {370.0f, 56.0f}, 24);
    if (lure) {
        // Passing kClear still creates an image component, unlike passing no colour at all.
        Handle<SceneObject> picture =
            Box(*row.row, name + "Lure", {-180.0f, 0.0f}, {52.0f, 52.0f}, &kClear);
        row.lurePicture = picture->AddComponent<ImageArrayScript>();
    }
    return row;
}

// The sounds are spread over the 0.6 s clip, and its last event comes at the very end. That event
// takes a catch out of its waiting state; without it the fish would not drop and the page would
// not reach its OK button.
void AddOpeningAnimation(SceneObject& root) {
    engine::AnimationClip opening;
    opening.length = 0.6f;
    opening.events.push_back({0.05f, "PlaySlideOutSound", {}});
    opening.events.push_back({0.3f, "PlayYouLandedItSound", {}});
    opening.events.push_back({0.5f, "PlayYouLandedItEndSound", {}});
    opening.events.push_back({0.6f, "DoneSlidingOutBackgroundPiece", {}});
    Handle<engine::Animation> animation = root.AddComponent<engine::Animation>();
    animation->AddState("HookSetResultsOpening", std::move(opening));
    animation->SetDefaultState("HookSetResultsOpening");
}

}  // namespace

std::string HookSetResultsPopupName() {
    return FishingScreenObjectName(FishingScreenName::HookSetResultsPopup);
}

Handle<PopupHookSetResultsScript> BuildHookSetResultsPopup(SceneObject& parent) {
    Handle<SceneObject> root = parent.world().CreateObject(HookSetResultsPopupName(), &parent);
    // Closed before anything is attached, so that the half-built page does not show.
    root->SetActive(false);
    Handle<engine::RectTransform> rootRect = root->AddComponent<engine::RectTransform>();
    rootRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rootRect->SetSizeDelta({0.0f, 0.0f});
    root->AddComponent<engine::Image>()->SetColor(kClear);
    AddOpeningAnimation(*root);
    // The fishing screen steps back behind a shade, larger than the screen so that the page's
    // shake never uncovers an edge.
    Box(*root, "PageShade", {0.0f, 0.0f}, {4000.0f, 6000.0f}, &ui_parts::kPageShade);

    // --- The catch ---
    // Top to bottom: the title, the species and weight, the fish (it drops in from above the
    // panel and lands between the weight and the record banner, at any of its sizes), the record
    // banner, the message, what the catch pays in experience and in coins, the pro tip, OK.
    Handle<SceneObject> catchPanel =
        Box(*root, "CatchPanel", {0.0f, 0.0f}, {960.0f, 1640.0f}, &kPanelColor);
    Handle<engine::Text> title = Words(*catchPanel, "Title", {0.0f, 740.0f}, {900.0f, 110.0f}, 60);
    Handle<engine::Text> species =
        Words(*catchPanel, "Species", {0.0f, 650.0f}, {900.0f, 70.0f}, 40);
    Handle<engine::Text> weight = Words(*catchPanel, "Weight", {0.0f, 570.0f}, {900.0f, 90.0f}, 56);
    Handle<engine::Text> message =
        Words(*catchPanel, "Message", {0.0f, 95.0f}, {900.0f, 60.0f}, 32);
    // Built 600 above its landing place, at 970 instead of 370, so its lower edge at 880 is clear
    // of the panel's top at 820. The popup saves this raised position on waking and drops the
    // picture from it by its own kSlamDrop, so the two distances must stay equal.
    Handle<SceneObject> display =
        Box(*catchPanel, "FishDisplay", {0.0f, 370.0f + kFishDrop}, kFishSize);
    Handle<SceneObject> bass = Box(*display, "BassModel", {0.0f, 0.0f}, kFishSize, &kRowColor);
    Handle<SceneObject> peacock =
        Box(*display, "PeacockModel", {0.0f, 0.0f}, kFishSize, &kRowColor);
    Handle<SceneObject> striped =
        Box(*display, "StripedModel", {0.0f, 0.0f}, kFishSize, &kRowColor);
    // At 1.5 times its size the landed picture spans 235 to 505. That fits between this banner's
    // top at 215 and the weight's lower edge at 525.
    Handle<SceneObject> record =
        Box(*catchPanel, "NewRecordBanner", {0.0f, 180.0f}, {500.0f, 70.0f}, &kOkColor);
    Words(*record, "NewRecordText", {0.0f, 0.0f}, {500.0f, 70.0f}, 40)->SetText("NEW RECORD!");
    Handle<SceneObject> gemBadge =
        Box(*catchPanel, "GemBadge", {360.0f, 180.0f}, {180.0f, 70.0f}, &kRowColor);
    Handle<engine::Text> gemText =
        Words(*gemBadge, "GemBadgeText", {0.0f, 0.0f}, {180.0f, 70.0f}, 32);

    // Each sum under the name of what it pays, the bonus rows under it.
    Handle<SceneObject> experience =
        Box(*catchPanel, "ExperiencePanel", {-230.0f, -180.0f}, {440.0f, 420.0f});
    Words(*experience, "ExperienceCaption", {0.0f, 170.0f}, {440.0f, 50.0f}, 30)->SetText("XP");
    Handle<engine::Text> experienceText =
        Words(*experience, "ExperienceText", {0.0f, 105.0f}, {440.0f, 80.0f}, 48);
    // Has the same offset and size as the sum's text, so it covers just the number about to
    // change.
    Handle<SceneObject> experienceFlash =
        Box(*experience, "ExperienceFlash", {0.0f, 105.0f}, {440.0f, 80.0f}, &kFlashColor);
    Handle<SceneObject> coins = Box(*catchPanel, "CoinsPanel", {230.0f, -180.0f}, {440.0f, 420.0f});
    Words(*coins, "CoinsCaption", {0.0f, 170.0f}, {440.0f, 50.0f}, 30)->SetText("COINS");
    Handle<engine::Text> coinsText =
        Words(*coins, "CoinsText", {0.0f, 105.0f}, {440.0f, 80.0f}, 48);
    Handle<SceneObject> coinFlash =
        Box(*coins, "CoinFlash", {0.0f, 105.0f}, {440.0f, 80.0f}, &kFlashColor);

    Handle<SceneObject> proTip =
        Box(*catchPanel, "ProTipPanel", {0.0f, -500.0f}, {900.0f, 140.0f}, &kRowColor);
    Handle<engine::Text> proTipText =
        Words(*proTip, "ProTipText", {0.0f, 0.0f}, {880.0f, 130.0f}, 30);
    Handle<SceneObject> catchOk = OkButton(*catchPanel, *root, "CatchOkButton", kCatchOkY);
    Handle<SceneObject> share = ShareButton(*catchPanel, *root);
    Handle<SceneObject> catchWait =
        Box(*catchPanel, "CatchWaitIndicator", {0.0f, kCatchOkY}, {110.0f, 110.0f}, &kRowColor);

    // --- The miss ---
    Handle<SceneObject> missPanel =
        Box(*root, "MissPanel", {0.0f, 0.0f}, {960.0f, 1100.0f}, &kPanelColor);
    Handle<engine::Text> reasonTitle =
        Words(*missPanel, "ReasonTitle", {0.0f, 420.0f}, {900.0f, 110.0f}, 56);
    Handle<engine::Text> reasonText =
        Words(*missPanel, "ReasonText", {0.0f, 280.0f}, {860.0f, 160.0f}, 36);
    // A container without an image. Its two halves stand side by side at -200 and 200, and the
    // popup shows the one for the side that was missed.
    Handle<SceneObject> hookHint = Box(*missPanel, "HookSetHint", {0.0f, -40.0f}, {860.0f, 360.0f});
    Handle<SceneObject> hintLeft =
        Box(*hookHint, "HintLeft", {-200.0f, 0.0f}, {400.0f, 340.0f}, &kRowColor);
    Words(*hintLeft, "HintLeftText", {0.0f, 0.0f}, {380.0f, 320.0f}, 32)
        ->SetText("Tap again when it\ncomes back to the\nsecond zone!");
    Handle<SceneObject> hintRight =
        Box(*hookHint, "HintRight", {200.0f, 0.0f}, {400.0f, 340.0f}, &kRowColor);
    Words(*hintRight, "HintRightText", {0.0f, 0.0f}, {380.0f, 320.0f}, 32)
        ->SetText("Tap when the marker\nreaches the first zone!");
    Handle<SceneObject> fightHint = Box(*missPanel, "FightHint", {0.0f, -40.0f}, {860.0f, 360.0f});
    Handle<SceneObject> meter =
        Box(*fightHint, "FightMeterDemo", {0.0f, 60.0f}, {700.0f, 60.0f}, &kRowColor);
    Handle<SceneObject> marker =
        Box(*meter, "FightMarker", {0.0f, 0.0f}, {20.0f, 80.0f}, &kOkColor);
    Handle<SceneObject> reel =
        Box(*fightHint, "ReelIcon", {0.0f, -80.0f}, {120.0f, 120.0f}, &kClear);
    Handle<engine::Text> label1 =
        Words(*fightHint, "FightLabelHold", {0.0f, -160.0f}, {600.0f, 60.0f}, 32);
    label1->SetText("HOLD to reel!");
    // Shares its place with the other label, as the popup shows one of the two at a time.
    Handle<engine::Text> label2 =
        Words(*fightHint, "FightLabelRelease", {0.0f, -160.0f}, {600.0f, 60.0f}, 32);
    label2->SetText("LET GO before it snaps!");
    Handle<SceneObject> missOk = OkButton(*missPanel, *root, "MissOkButton", kMissOkY);
    Handle<SceneObject> missWait =
        Box(*missPanel, "MissWaitIndicator", {0.0f, kMissOkY}, {110.0f, 110.0f}, &kRowColor);

    // Waking the popup reads the row positions, the display position and the panels, so the fields
    // below must be filled before it wakes.
    Handle<PopupHookSetResultsScript> popup = root->AddComponent<PopupHookSetResultsScript>();
    popup->catchPanel = catchPanel;
    popup->missPanel = missPanel;
    popup->fishDisplay = display;
    // The popup picks a model by index, so this order of bass, peacock, striped is fixed.
    popup->speciesModels = {bass, peacock, striped};
    popup->newRecordBanner = record;
    popup->gemBadge = gemBadge;
    popup->gemBadgeText = gemText;
    popup->titleText = title;
    popup->weightText = weight;
    popup->speciesText = species;
    popup->messageText = message;
    popup->coinsPanel = coins;
    popup->experiencePanel = experience;
    popup->coinsText = coinsText;
    popup->experienceText = experienceText;
    // All rows start in the same place, and the popup moves down only those it shows. Four coin
    // rows come to 30, -26, -82 and -138; the last ends at -166, above the panel's lower edge at
    // -210.
    const glm::vec2 firstRow{0.0f, 30.0f};
    // The popup indexes these lists with its row constants, so their order must match. The first
    // row of each also gives the column's starting position.
    popup->experienceRows = {BonusRow(*experience, "ExperienceLureRow", firstRow, true),
                             BonusRow(*experience, "WiseFishermanRow", firstRow, false)};
    popup->coinRows = {BonusRow(*coins, "CoinLureRow", firstRow, true),
                       BonusRow(*coins, "RichFishermanRow", firstRow, false),
                       BonusRow(*coins, "PerfectHooksetRow", firstRow, false),
                       BonusRow(*coins, "StreakRow", firstRow, false)};
    popup->experienceFlash = experienceFlash;
    popup->coinFlash = coinFlash;
    popup->missReasonTitle = reasonTitle;
    popup->missReasonText = reasonText;
    popup->hookSetHintPanel = hookHint;
    popup->hookSetHintLeft = hintLeft;
    popup->hookSetHintRight = hintRight;
    popup->fightHint = fightHint;
    popup->fightMeterDemo = meter;
    popup->reelIcon = reel->AddComponent<ImageArrayScript>();
    // The popup shows and hides these labels as objects, so it gets the owning object and not the
    // text component.
    popup->fightLabel1 = label1->gameObject().handle();
    popup->fightLabel2 = label2->gameObject().handle();
    popup->fightMarker = marker;
    popup->proTipPanel = proTip;
    popup->proTipText = proTipText;
    popup->catchOkButton = catchOk;
    popup->catchWaitIndicator = catchWait;
    popup->missOkButton = missOk;
    popup->missWaitIndicator = missWait;

    // The picture shows the catch without the page's buttons.
    Handle<ScreenshotScript> screenshot = root->AddComponent<ScreenshotScript>();
    screenshot->hideObjects = {catchOk, share, catchWait};
    // Made after the shade and both panels, so it follows them among the root's children.
    screenshot->flashImage = FlashImage(*root);
    popup->screenshotScript = screenshot;
    return popup;
}
