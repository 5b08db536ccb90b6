#include "ui/popup_tutorial_main.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "fishing/image_array_script.h"
#include "ui/popup_names.h"

namespace {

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

template <class C>
void ShowOwner(const engine::Handle<C>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

// A page scale of 0 (or less) would turn the compensating scales infinite.
float UsableScale(float scale) {
    return scale > 0.0f ? scale : 1.0f;
}

}  // namespace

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
    if (index >= kHandlers.size()) return {};
    const Handler handler = kHandlers[index];
    engine::Handle<PopupTutorialMain> self(this);
    return [self, handler](engine::Transform& popup) {
        if (self) (self.get()->*handler)(popup);
    };
}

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
    panelHome = transform().localPosition();
    if (engine::Handle<engine::SceneObject> next = gameObject().Find("NextButton")) {
        nextButton = next->GetComponent<engine::Button>();
    }
    if (arrowImage) pointerBaseScale = arrowImage->transform().localScale();
    catalogue = BuildTutorialCatalogue(BuildContext());
}

void PopupTutorialMain::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    if (gameManager) SetShown(gameManager->rodTarget, false);
    restoreRodTarget = true;

    TutorialPageSequence* sequence = catalogue.SelectSequence(launchRecord.param);
    // A kind without a sequence must not leave the last kind's pages to be advanced through.
    catalogue.currentSequence = sequence;
    if (sequence && !sequence->pages.empty()) {
        sequence->pageIndex = 0;
        ApplyPageLayout();
        firstPageScale = sequence->pages.front().pageScale;
        ShowTutorialPage();
        advanceRequested = false;
    } else {
        advanceRequested = true;
    }

    ScalePopup(true, firstPageScale);
    PopupInitializePost(launch);
}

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
    if (nextButton) nextButton->transform().SetLocalScale(glm::vec3(1.0f / s));
    // The plain pointers keep their size on screen; the scaling ones pulse by their own scale.
    const glm::vec3 pointerScale = pointerBaseScale / s;
    if (handImage) handImage->transform().SetLocalScale(pointerScale);
    if (arrowImage) arrowImage->transform().SetLocalScale(pointerScale);
}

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
        text->SetText(has ? *value : std::string());
    }

    for (const auto& image : {arrowImage, arrowScalingImage, handImage, handScalingImage}) {
        ShowOwner(image, false);
    }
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
            default:
                activePointer = arrowImage;
                break;
        }
        if (activePointer) {
            ShowOwner(activePointer, true);
            engine::Transform& pointer = activePointer->transform();
            const engine::Transform& target = page->pointerTarget->transform();
            pointer.SetPosition(target.position());
            pointer.SetLocalRotation(target.localRotation());
        }
    }

    ShowOwner(nextButton, false);
    if (page->showNextButton) ShowOwner(nextButton, true);

    if (page->onShow) {
        // A copy: the callback may not outlive its page, but it may reopen the catalogue.
        const TutorialPageCallback onShow = page->onShow;
        onShow(transform());
    }
}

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
    ++sequence->pageIndex;
    if (static_cast<std::size_t>(sequence->pageIndex) < sequence->pages.size()) {
        ShowTutorialPage();
    } else {
        PopupCleanup();
    }
}

void PopupTutorialMain::Update() {
    if (advanceRequested) {
        advanceRequested = false;
        if (isOpen) AdvancePage();
    }
    GenericPopupScript::Update();
}

void PopupTutorialMain::PopupCleanup() {
    if (!isOpen) return;
    if (restoreRodTarget && gameManager) SetShown(gameManager->rodTarget, true);
    GenericPopupScript::PopupCleanup();
}

void PopupTutorialMain::ButtonPressedNext() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    advanceRequested = true;
}

void PopupTutorialMain::ButtonPressedGoToTalents() {
    advanceRequested = true;
    if (gameManager) gameManager->pendingTalentsPopup = true;
}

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

void PopupTutorialMain::FightMeterAnimationsComplete() {
    SetShown(fightMeterDemoRoot, false);
    ShowOwner(fightMeterDemo, false);
    ShowOwner(reelOnHint, false);
    ShowOwner(reelOffHint, false);
}
