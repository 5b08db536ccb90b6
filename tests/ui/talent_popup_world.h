// The popup world with the four talent popups built by their scene helpers, a stand-in tutorial
// popup that keeps the page contract the talent popups rely on, and the game left fishing.
#pragma once

#include <map>
#include <string>

#include "core/game_manager_script.h"
#include "core/tutorial_type.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "ui/popup_tutorial_main.h"
#include "ui/talent_popup_builders.h"

namespace ui_test {

// Shows a page kind as a count of pages; Next (or a forced advance) moves on a page the next
// frame, and the advance after the last page closes it. The talent pages unlock and lock the
// talents popup's upgrade button as the real pages' callbacks do. Its object takes no touches
// of its own, so the buttons a page points at stay reachable beneath it.
class StandInTutorial : public PopupTutorialMain {
  public:
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override {
        GenericPopupScript::PopupInitialize(launch);
        catalogue.currentKind = launchRecord.param;
        page = 0;
        advanceRequested = false;
        ++openings[catalogue.currentKind];
        ShowPage();
        PopupInitializePost(launch);
    }
    void Update() override {
        if (isOpen && advanceRequested) {
            advanceRequested = false;
            if (++page >= PageCount()) {
                PopupCleanup();
            } else {
                ShowPage();
            }
        }
    }
    void ButtonPressedNext() { advanceRequested = true; }
    bool AdvancePending() const { return advanceRequested; }

    int PageCount() const {
        switch (catalogue.currentKind) {
            case TUTORIAL_TYPE_PRESS_TALENT_BUTTON:
                return 3;
            case TUTORIAL_TYPE_UPGRADE_TALENT_PRE:
                return 5;
            default:
                return 1;
        }
    }

    engine::Handle<engine::Button> upgradeButton;
    engine::Handle<engine::Button> nextButton;
    int page = 0;
    std::map<int, int> openings;

  private:
    void ShowPage() {
        if (catalogue.currentKind != TUTORIAL_TYPE_UPGRADE_TALENT_PRE || !upgradeButton) return;
        // Pages 3 and 5 wait for the upgrade button; page 4 keeps it locked.
        if (page == 2 || page == 4) upgradeButton->SetInteractable(true);
        if (page == 3) upgradeButton->SetInteractable(false);
    }
};

struct TalentPopupWorld : PopupWorld {
    // A phone's portrait screen: the talents popup is as tall as the canvas.
    TalentPopupWorld() : PopupWorld([](PopupWorld& w) { w.world.SetScreenSize(1080, 1920); }) {
        talents = BuildTalentUpgradesPopup(*popups);
        confirm = BuildUpgradeCurrentTalentPopup(*popups);
        finish = BuildFinishTalentUpgradePopup(*popups);
        complete = BuildTalentUpgradeCompletePopup(*popups);
        manager->talentUpgradesPopup = talents->gameObject().handle();
        manager->upgradeCurrentTalentPopup = confirm->gameObject().handle();
        manager->finishTalentUpgradePopup = finish->gameObject().handle();
        manager->talentUpgradeCompletePopup = complete->gameObject().handle();

        auto root = world.CreateObject("TalentTutorial", popups);
        root->SetActive(false);
        auto rect = root->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        auto next = world.CreateObject("NextButton", root);
        auto nextRect = next->AddComponent<engine::RectTransform>();
        nextRect->SetSizeDelta({200.0f, 100.0f});
        nextRect->SetAnchoredPosition({0.0f, -800.0f});
        next->AddComponent<engine::Image>();
        talentTutorial = root->AddComponent<StandInTutorial>();
        talentTutorial->nextButton = next->AddComponent<engine::Button>();
        talentTutorial->nextButton->onClick.AddListener([t = talentTutorial] {
            if (t) t->ButtonPressedNext();
        });
        talentTutorial->upgradeButton = talents->upgradeButton;
        manager->tutorialPopup = root;

        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
        session().serverTimeNow = 1000000;
        session().talentFinishMinutesPerOrb = 60;
    }

    static PlayerProfile& profile() { return *GameManagerScript::profile; }
    static SessionRecord& session() { return *GameManagerScript::session; }

    // Lets popups scale in and the frame's steps run.
    void Settle() { Frames(12); }
    // The server has taken the upload the popups wait for.
    void UploadSucceeds() { session().statsUploadResult = 1; }
    // A player past the talent tutorial, with coins to spend.
    void PastTheTutorial(std::int32_t coins) {
        profile().talentTutorialShown = true;
        profile().coins = coins;
    }
    void OpenTalents() {
        manager->ButtonPressedTalents();
        Settle();
    }

    engine::Handle<PopupTalentUpgradesScript> talents;
    engine::Handle<PopupUpgradeCurrentTalentScript> confirm;
    engine::Handle<PopupFinishTalentUpgradeScript> finish;
    engine::Handle<PopupTalentUpgradeCompleteScript> complete;
    engine::Handle<StandInTutorial> talentTutorial;
};

inline std::string TextOf(const engine::Handle<engine::Text>& text) {
    return text ? text->text() : std::string("<none>");
}

}  // namespace ui_test
