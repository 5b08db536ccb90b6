/*
 * Runs the tutorial popup: opening it picks a page sequence by the launch parameter, and each page
 * then sets the panel's layout, backgrounds, texts, pointer and NEXT button. Buttons and messages
 * do not turn pages themselves; they raise advanceRequested, and Update turns one page at a time
 * through AdvancePage. A page's onShow runs once the page is laid out and its onNext before the
 * next page appears, both reaching member functions through a table indexed by TutorialCallback.
 * The catalogue is built once in Awake and keeps each sequence's pageIndex, which opening resets.
 * Closing goes through PopupCleanup, which also clears the demonstrations and may bring back the
 * rod target.
 */
#include "ui/popup_tutorial_main.h"

#include <algorithm>
#include <array>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "engine/world.h"
#include "fishing/image_array_script.h"
#include "ui/popup_names.h"
#include "ui/widget_parts.h"

namespace {

// Room between a pointer and what it points at, as a share of the pointer's height (the
// scaling pointers swell by a quarter as they pulse).
constexpr float kPointerGap = 0.2f;
// A character's width and a line's height by the font's size, for telling roughly where words
// lie.
constexpr float kCharacterWidth = 0.6f;
constexpr float kLineHeight = 1.2f;
// How far NEXT keeps from the panel's edges, in screen units of the panel's own size.
constexpr float kNextMargin = 20.0f;

// Roughly where a text's words lie in its rectangle: the game has no font to measure them with,
// so a character is taken as wide as most are.
engine::Rect WordsOf(const engine::Text& text) {
    // The estimate works in screen units. A text 50 high in its own units and 100 on screen has a
    // scale of 2, so font size 20 counts as 40; a longest line of 10 characters is then taken as
    // 240 wide and one line as 48 high, neither going beyond the rectangle itself.
    const engine::Handle<engine::RectTransform> rect = text.rectTransform();
    if (!rect) return {};
    const engine::Rect box = rect->screenRect();
    const float local = rect->rect().height();
    // A rectangle without height would divide by zero, so the font size is then used unscaled.
    const float scale = local > 0.0f ? box.height() / local : 1.0f;
    const float size = static_cast<float>(text.fontSize()) * scale;
    const ui_parts::TextLines lines = ui_parts::CountLines(text.text());
    const glm::vec2 words =
        glm::min(box.size, glm::vec2(static_cast<float>(lines.longest) * size * kCharacterWidth,
                                     static_cast<float>(lines.lines) * size * kLineHeight));
    // Relies on the alignment values running row by row from the upper left, three to a row. Value
    // 5 gives column 1 and row 0.5: the words lie at the right edge, halfway up. Reordering that
    // enum would move the estimated words without any error.
    const int alignment = static_cast<int>(text.alignment());
    const float column = static_cast<float>(alignment % 3) * 0.5f;
    const float row = static_cast<float>(alignment / 3) * 0.5f;
    // Screen y grows upwards, so row 0 hangs the words from the top edge and row 1 brings them
    // down to the bottom edge.
    return {{box.min.x + (box.width() - words.x) * column,
             box.max().y - words.y - (box.height() - words.y) * row},
            words};
}

// The comparisons are strict, so rectangles that merely share an edge do not meet.
bool Meet(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

// A pointer stands beside what it points at, never over it nor over any words on the screen:
// under a target in the upper half of the screen and above one in the lower half where there is
// room, else the other way, else at its side (the pointers' pictures point up and are turned to
// point at the target).
void PlaceBeside(engine::Image& pointer, const engine::RectTransform& target,
                 const engine::SceneObject* canvas, glm::vec2 screen) {
    engine::Transform& t = pointer.transform();
    const engine::Rect aim = target.screenRect();
    const engine::Handle<engine::RectTransform> rect = pointer.rectTransform();
    const glm::vec2 size = rect ? rect->screenRect().size : glm::vec2(0.0f);
    // The longer side is taken as the pointer's length whichever way it was turned for the last
    // page, so an earlier quarter turn does not swap the two measures.
    const float length = std::max(size.x, size.y);
    const float across = std::min(size.x, size.y);
    const float gap = length * kPointerGap;
    struct Side {
        glm::vec2 direction;  // from the target to the pointer
        float turn;           // radians, anticlockwise from pointing up
    };
    // Each turn points the picture back at the target: a pointer standing on the left is turned a
    // quarter clockwise, so that it points right.
    const Side below{{0.0f, -1.0f}, 0.0f}, above{{0.0f, 1.0f}, glm::pi<float>()},
        left{{-1.0f, 0.0f}, -glm::half_pi<float>()}, right{{1.0f, 0.0f}, glm::half_pi<float>()};
    const bool high = aim.center().y > screen.y * 0.5f;
    // The order is the order of preference. For a target in the upper right of the screen it is
    // below, above, left, right, which tries the roomier side of each pair first.
    const Side sides[] = {high ? below : above, high ? above : below,
                          aim.center().x > screen.x * 0.5f ? left : right,
                          aim.center().x > screen.x * 0.5f ? right : left};
    std::vector<engine::Rect> words;
    if (canvas) {
        for (const auto& text : canvas->GetComponentsInChildren<engine::Text>()) {
            // Empty texts and fully transparent ones cover nothing the player can read, so they do
            // not take room from the pointer.
            if (text->text().empty() || !(text->drawnColor().a > 0.0f)) continue;
            words.push_back(WordsOf(*text));
        }
    }
    auto place = [&](const Side& side) {
        const bool vertical = side.direction.x == 0.0f;
        const glm::vec2 extent = vertical ? glm::vec2(across, length) : glm::vec2(length, across);
        // Half the target, half the pointer and the gap together give the distance between
        // centres. For a target 60 high and a pointer 80 long the gap is 16, so the centres stand
        // 30 + 40 + 16 = 86 apart vertically. The direction has a zero on the other axis, which
        // keeps the pointer centred there.
        const glm::vec2 reach = aim.size * 0.5f + extent * 0.5f + glm::vec2(gap);
        const glm::vec2 at = aim.center() + side.direction * reach;
        return engine::Rect{at - extent * 0.5f, extent};
    };
    auto clear = [&](const engine::Rect& spot) {
        // A spot that leaves the screen even partly is refused, before any words are compared.
        if (spot.min.x < 0.0f || spot.min.y < 0.0f || spot.max().x > screen.x ||
            spot.max().y > screen.y) {
            return false;
        }
        return std::none_of(words.begin(), words.end(),
                            [&](const engine::Rect& w) { return Meet(w, spot); });
    };
    // If no side is free the preferred one is used all the same, so the pointer is still placed
    // and may then cover words or reach past the screen's edge.
    const Side* chosen = &sides[0];
    for (const Side& side : sides) {
        if (clear(place(side))) {
            chosen = &side;
            break;
        }
    }
    t.SetLocalRotation(glm::angleAxis(chosen->turn, glm::vec3(0.0f, 0.0f, 1.0f)));
    const glm::vec2 at = place(*chosen).center();
    // Takes the target's depth, since the placing itself is worked out in screen x and y only.
    t.SetPosition({at.x, at.y, target.transform().position().z});
}

using Handler = void (PopupTutorialMain::*)(engine::Transform&);
using P = PopupTutorialMain;

// In the order of TutorialCallback.
constexpr std::array<Handler, static_cast<std::size_t>(TutorialCallback::Count)> kHandlers = {
    &P::RodButtonPreCallback,
    &P::RodButtonPostCallback,
    &P::LockRodButtonCallback,
    &P::UnlockRodButtonCallback,
    &P::FindAFishShownCallback,
    &P::SetHookDemo1Callback,
    &P::SetHookDemo1EndCallback,
    &P::SetHookDemo2Callback,
    &P::SetHookDemo2EndCallback,
    &P::FightMeterDemoCallback,
    &P::FightMeterDemoEndCallback,
    &P::ShowTalentButtonCallback,
    &P::EnableTalentUpgradeButtonCallback,
    &P::LockTalentUpgradeButtonCallback,
    &P::ShowTalentListCallback,
    &P::EnableGemsButtonCallback,
    &P::EnableDailyContestButtonCallback,
    &P::EnableAchievementsButtonCallback,
    &P::RememberAchievementsCallback,
    &P::LakesButtonCallback,
    &P::EnableLakesButtonCallback,
    &P::GoFishEndCallback,
    &P::EnableGearButtonCallback,
    &P::EnableTalentsButtonCallback,
    &P::EnableBattleButtonCallback,
    &P::EnableCatchemRewardsButtonCallback,
    &P::BonusTutorialMusicCallback,
    &P::BobbingBobberTutorialEndCallback,
    &P::TargetTimeScoringCallback,
    &P::TargetTimeTutorialEndCallback,
    &P::SkeeterSwatTutorialEndCallback,
    &P::ShowUniqueIDCallback,
    &P::HideUniqueIDCallback,
    &P::GearHelpStartCallback,
    &P::GearHelpEndCallback,
    &P::CatchemHelpStartCallback,
    &P::CatchemHelpEndCallback,
    &P::WhatAreCoinsCallback,
    &P::WhatAreCoinsCleanupCallback,
    &P::WhatsNewEndCallback,
    &P::SettingsHowToPlay_ActivateMainArea,
    &P::SettingsHowToPlay_DeactivateMainArea,
    &P::SettingsHowToPlay_ActivatePressRod,
    &P::SettingsHowToPlay_DeactivatePressRod,
    &P::SettingsHowToPlay_ActivateFishInSplashes,
    &P::SettingsHowToPlay_DeactivateFishInSplashes,
    &P::SettingsHowToPlay_ActivateSwipeUp,
    &P::SettingsHowToPlay_DeactivateSwipeUp,
};

// Shows or hides the object a component sits on, where SetShown takes the object itself. A null
// handle is ignored, so parts the scene does not have need no check by the caller.
template <class C>
void ShowOwner(const engine::Handle<C>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

// A page scale of 0 (or less) would turn the compensating scales infinite.
float UsableScale(float scale) {
    return scale > 0.0f ? scale : 1.0f;
}

}  // namespace

// The names are how buttons, animations and other scripts reach this popup, so they must stay the
// same as the strings those senders use, even if a method is renamed.
PopupTutorialMain::PopupTutorialMain() {
    RegisterMessage("ButtonPressedNext", [this] { ButtonPressedNext(); });
    RegisterMessage("ButtonPressedGoToTalents", [this] { ButtonPressedGoToTalents(); });
    RegisterMessage("ForceButtonPressedNext", [this] { ForceButtonPressedNext(); });
    RegisterMessage("PopupCleanup", [this] { PopupCleanup(); });
    RegisterMessage("ReelIconOff", [this] { ReelIconOff(); });
    RegisterMessage("ReelIconOn", [this] { ReelIconOn(); });
    RegisterMessage("FightMeterAnimationStepComplete",
                    [this] { FightMeterAnimationStepComplete(); });
    RegisterMessage("FightMeterAnimationsComplete", [this] { FightMeterAnimationsComplete(); });
}

TutorialPageCallback PopupTutorialMain::PageCallback(TutorialCallback id) {
    const auto index = static_cast<std::size_t>(id);
    // An id past the table, Count included, gives an empty callback, which the pages treat as
    // having nothing to run.
    if (index >= kHandlers.size()) return {};
    const Handler handler = kHandlers[index];
    // The callback is stored in a page and called much later, so it carries a handle and tests it
    // at each call instead of relying on a plain pointer.
    engine::Handle<PopupTutorialMain> self(this);
    return [self, handler](engine::Transform& popup) {
        if (self) (self.get()->*handler)(popup);
    };
}

// Gathers what the catalogue needs to choose and fill its pages. Without a game manager or a
// profile the matching fields keep their defaults. The context's own callback holds a plain this,
// so the context must not outlive this component; the callbacks it hands out carry a handle.
TutorialBuildContext PopupTutorialMain::BuildContext() {
    TutorialBuildContext context;
    context.gameTitle = GameManagerScript::gameTitle;
    if (gameManager) {
        context.condensedTutorial = gameManager->condensedTutorial;
        context.firstBattleMode = gameManager->GameSettings().firstBattleMode;
    }
    if (GameManagerScript::profile) {
        context.tutorialTestGroup =
            static_cast<int>(GameManagerScript::profile->talentTutorialTiming);
    }
    context.standardPageScale = standardPageScale;
    context.meterPageScale = meterPageScale;
    context.targets = pointerTargets;
    context.callback = [this](TutorialCallback id) { return PageCallback(id); };
    return context;
}

void PopupTutorialMain::Awake() {
    GenericPopupScript::Awake();
    // Taken before any page moves the panel. ApplyPageLayout adds each page's offset to this
    // position, so offsets do not pile up from one page to the next.
    panelHome = transform().localPosition();
    if (engine::Handle<engine::SceneObject> next = gameObject().Find("NextButton")) {
        nextButton = next->GetComponent<engine::Button>();
    }
    // The arrow's scale serves for the plain hand as well. It is read before ApplyPageLayout first
    // changes it; read later, it would already hold one page's compensation.
    if (arrowImage) pointerBaseScale = arrowImage->transform().localScale();
    // Comes last in Awake and is not repeated on opening, so the profile and settings that
    // BuildContext reads are those of this moment.
    catalogue = BuildTutorialCatalogue(BuildContext());
}

void PopupTutorialMain::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    if (gameManager) SetShown(gameManager->rodTarget, false);
    // Each opening starts with the rod target due to return; a page callback may clear this before
    // the popup closes.
    restoreRodTarget = true;
    HideDemonstrations();

    TutorialPageSequence* sequence = catalogue.SelectSequence(launchRecord.param);
    // A kind without a sequence must not leave the last kind's pages to be advanced through.
    catalogue.currentSequence = sequence;
    if (sequence && !sequence->pages.empty()) {
        // The sequence lives on in the catalogue with the index where its last showing ended, so
        // it has to be set back before CurrentPage is used.
        sequence->pageIndex = 0;
        ApplyPageLayout();
        firstPageScale = sequence->pages.front().pageScale;
        ShowTutorialPage();
        // Cleared after the first page is shown, so a press left from an earlier showing, or a
        // request made by the page's onShow, does not skip that page.
        advanceRequested = false;
    } else {
        // With no page to show the popup closes itself: the next Update calls AdvancePage, which
        // finds no page and cleans up. Waiting until then lets the opening steps below finish
        // first.
        advanceRequested = true;
    }

    ScalePopup(true, firstPageScale);
    PopupInitializePost(launch);
}

// Returns null when no sequence is chosen, or when the index is negative or past the end, as it is
// after the last page. The sign is tested before the cast, which would turn -1 into a huge index.
// The pointer leads into the catalogue's own list, so it must not be kept across a callback that
// may rebuild it.
const TutorialPage* PopupTutorialMain::CurrentPage() const {
    const TutorialPageSequence* sequence = catalogue.currentSequence;
    if (!sequence || sequence->pageIndex < 0 ||
        static_cast<std::size_t>(sequence->pageIndex) >= sequence->pages.size()) {
        return nullptr;
    }
    return &sequence->pages[static_cast<std::size_t>(sequence->pageIndex)];
}

void PopupTutorialMain::ApplyPageLayout() {
    const TutorialPage* page = CurrentPage();
    if (!page) return;
    const float s = UsableScale(page->pageScale);
    engine::Transform& panel = panelImage ? panelImage->transform() : transform();
    panel.SetLocalPosition({panelHome.x + page->offsetX, panelHome.y + page->offsetY, panelHome.z});
    panel.SetLocalScale(glm::vec3(s));
    // NEXT keeps its size on screen and sits in the panel's lower right corner, inside its edges
    // whatever the page's scale.
    if (nextButton) {
        // The button inherits the panel's scale, so the inverse cancels it: on a page of scale 0.8
        // it gets 1.25, and the two multiply to 1.
        nextButton->transform().SetLocalScale(glm::vec3(1.0f / s));
        const auto next = nextButton->gameObject().GetComponent<engine::RectTransform>();
        const auto plate =
            panelImage ? panelImage->rectTransform() : engine::Handle<engine::RectTransform>();
        if (next && plate) {
            const glm::vec2 half = plate->sizeDelta() * 0.5f;
            // Dividing by the scale turns screen units into the panel's own. For a button 160 by
            // 60 with the margin of 20 at scale 0.8, the room is 125 by 62.5; in a plate 800 by
            // 600 the button then sits at 275, -237.5 from the middle.
            const glm::vec2 room = (next->sizeDelta() * 0.5f + glm::vec2(kNextMargin)) / s;
            next->SetAnchoredPosition({half.x - room.x, -half.y + room.y});
        }
    }
    // The plain pointers keep their size on screen; the scaling ones pulse by their own scale.
    const glm::vec3 pointerScale = pointerBaseScale / s;
    if (handImage) handImage->transform().SetLocalScale(pointerScale);
    if (arrowImage) arrowImage->transform().SetLocalScale(pointerScale);
}

// Puts the current page on screen in a fixed order: layout, backgrounds, texts, pointer, NEXT,
// then the page's own callback. The pointer depends on the steps before it, because PlaceBeside
// measures rectangles and words as they stand at that moment.
void PopupTutorialMain::ShowTutorialPage() {
    const TutorialPage* page = CurrentPage();
    if (!page) return;
    ApplyPageLayout();

    const std::array<std::pair<BACKGROUND_TYPE, ObjectHandle>, 6> backgrounds = {{
        {BACKGROUND_TYPE_NORMAL, backgroundNormal1},
        {BACKGROUND_TYPE_NORMAL, backgroundNormal2},
        {BACKGROUND_TYPE_DARK, backgroundDark1},
        {BACKGROUND_TYPE_DARK, backgroundDark2},
        {BACKGROUND_TYPE_BLACK, backgroundBlack1},
        {BACKGROUND_TYPE_BLACK, backgroundBlack2},
    }};
    // Hiding is a pass of its own, so an object used in two of the slots cannot be shown for one
    // and then hidden for the other.
    for (const auto& [type, background] : backgrounds) SetShown(background, false);
    for (const auto& [type, background] : backgrounds) {
        if (type == page->backgroundType) SetShown(background, true);
    }

    const std::array<std::tuple<engine::Handle<engine::Text>, bool, const std::string*>, 3> texts =
        {{{headingText, page->hasHeading, &page->heading},
          {bodyText, page->hasBody, &page->body},
          {footerText, page->hasFooter, &page->footer}}};
    for (const auto& [text, has, value] : texts) {
        if (!text) continue;
        // A part the page lacks is emptied, not skipped; otherwise the words of the page before
        // would stay on screen.
        text->SetText(has ? *value : std::string());
    }

    for (const auto& image : {arrowImage, arrowScalingImage, handImage, handScalingImage}) {
        ShowOwner(image, false);
    }
    // Reset first, so a page without a pointer or without a target does not keep the last page's
    // one.
    activePointer = {};
    if (page->pointerType != POINTER_TYPE_NONE && page->pointerTarget) {
        switch (page->pointerType) {
            case POINTER_TYPE_HAND_SCALING:
                activePointer = handScalingImage;
                break;
            case POINTER_TYPE_HAND:
                activePointer = handImage;
                break;
            case POINTER_TYPE_ARROW_SCALING:
                activePointer = arrowScalingImage;
                break;
            // A pointer type not named above falls back to the plain arrow.
            default:
                activePointer = arrowImage;
                break;
        }
        if (activePointer) {
            ShowOwner(activePointer, true);
            PlaceBeside(*activePointer, *page->pointerTarget,
                        gameManager ? gameManager->canvasObject.get() : nullptr,
                        glm::vec2(world().screenSize()));
        }
    }

    // A page without NEXT stays until something else raises advanceRequested, such as a message
    // from the button it points at.
    ShowOwner(nextButton, false);
    if (page->showNextButton) ShowOwner(nextButton, true);

    if (page->onShow) {
        // A copy: the callback may not outlive its page, but it may reopen the catalogue.
        const TutorialPageCallback onShow = page->onShow;
        // Runs last, and the page is not read after it, because the callback may change the
        // catalogue the page belongs to.
        onShow(transform());
    }
}

// Leaves the current page and shows the next, or closes the popup when there is none. The sequence
// is remembered before onNext runs, so that a change made by the callback can be noticed
// afterwards.
void PopupTutorialMain::AdvancePage() {
    TutorialPageSequence* sequence = catalogue.currentSequence;
    const TutorialPage* page = CurrentPage();
    if (!sequence || !page) {
        PopupCleanup();
        return;
    }
    if (page->onNext) {
        const TutorialPageCallback onNext = page->onNext;
        onNext(transform());
    }
    // The page's callback may have closed the popup (or a caller may have reopened another kind).
    if (!isOpen || catalogue.currentSequence != sequence) return;
    // In a sequence of three pages, leaving the one at index 2 makes the index 3, which is not
    // below the size, so the popup closes.
    ++sequence->pageIndex;
    if (static_cast<std::size_t>(sequence->pageIndex) < sequence->pages.size()) {
        ShowTutorialPage();
    } else {
        PopupCleanup();
    }
}

void PopupTutorialMain::Update() {
    if (advanceRequested) {
        // Lowered before the page is turned, so a request raised by a callback during the turn is
        // kept for the next Update. Several presses before one Update turn a single page, and a
        // request that finds the popup closed is dropped.
        advanceRequested = false;
        if (isOpen) AdvancePage();
    }
    GenericPopupScript::Update();
}

void PopupTutorialMain::HideDemonstrations() {
    for (const auto& piece : {setHookDemoA, setHookDemoB, setHookDemoC, setHookDemoD}) {
        SetShown(piece, false);
    }
    // Used here as a plain reset: it hides the fight meter pieces whether or not the animation
    // ever ran.
    FightMeterAnimationsComplete();
}

void PopupTutorialMain::PopupCleanup() {
    // A second call does nothing. That matters because a page callback or a message may close the
    // popup before AdvancePage gets there, and repeating the work could show the rod target at the
    // wrong time.
    if (!isOpen) return;
    // A lesson closed before its last page takes its demonstrations with it.
    HideDemonstrations();
    if (restoreRodTarget && gameManager) SetShown(gameManager->rodTarget, true);
    GenericPopupScript::PopupCleanup();
}

// Only asks for the next page; the turn itself happens in Update, outside the button's own click
// handling.
void PopupTutorialMain::ButtonPressedNext() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    advanceRequested = true;
}

void PopupTutorialMain::ButtonPressedGoToTalents() {
    advanceRequested = true;
    // The talents popup is not opened from here; the mark is left for the game manager while this
    // popup moves on by its usual path.
    if (gameManager) gameManager->pendingTalentsPopup = true;
}

// Does nothing if the icon or its picture list is absent. The index is passed on unchecked; the
// callers here use only 0 for off and 1 for on.
void PopupTutorialMain::SetReelIcon(int index) {
    if (!reelIcon) return;
    if (auto icons = reelIcon->gameObject().GetComponent<ImageArrayScript>()) {
        icons->imageIndex = index;
    }
}

void PopupTutorialMain::ReelIconOff() {
    SetReelIcon(0);
}

void PopupTutorialMain::ReelIconOn() {
    SetReelIcon(1);
}

// Each step flips the reel icon and shows the hint for the new state: from 0 it goes to 1 with
// reelOnHint, from 1 back to 0 with reelOffHint. The icon's index is the only memory between
// steps, so without an icon each step shows reelOnHint.
void PopupTutorialMain::FightMeterAnimationStepComplete() {
    ShowOwner(fightMeterDemo, false);
    int old = 0;
    if (reelIcon) {
        if (auto icons = reelIcon->gameObject().GetComponent<ImageArrayScript>()) {
            old = icons->imageIndex;
        }
    }
    SetReelIcon(old != 1 ? 1 : 0);
    ShowOwner(reelOnHint, old != 1);
    ShowOwner(reelOffHint, old == 1);
}

// Leaves the reel icon's picture as it is; FightMeterDemoCallback sets it back to 0 when the
// demonstration starts again.
void PopupTutorialMain::FightMeterAnimationsComplete() {
    SetShown(fightMeterDemoRoot, false);
    ShowOwner(fightMeterDemo, false);
    ShowOwner(reelOnHint, false);
    ShowOwner(reelOffHint, false);
}
