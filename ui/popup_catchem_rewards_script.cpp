/*
 * Shows the player's place on a ladder of bass-catching prizes and pays them out. RefreshView
 * picks between the progress and the complete panel from the profile and the rewards table, and
 * runs on opening and after each prize. Collecting changes the profile in memory at once; the
 * upload waits until the popup is quit, and Update then keeps the popup open until it is done. The
 * collected and closing flags carry this from the buttons to Update, and PopupInitialize clears
 * both.
 */
#include "ui/popup_catchem_rewards_script.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/currency_type.h"
#include "core/game_manager_script.h"
#include "core/number_text.h"
#include "core/trace.h"
#include "core/tutorial_type.h"
#include "engine/hidden_string.h"
#include "engine/ui_rect_transform.h"
#include "profile/player_profile.h"
#include "ui/tutorial_access.h"

namespace {

void ShowText(const engine::Handle<engine::Text>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

void ShowImage(const engine::Handle<engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

}  // namespace

PopupCatchemRewardsScript::PopupCatchemRewardsScript() {
    RegisterMessage("ButtonPressedCollect", [this] { ButtonPressedCollect(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
    RegisterMessage("ButtonPressedHelp", [this] { ButtonPressedHelp(); });
}

void PopupCatchemRewardsScript::Awake() {
    GenericPopupScript::Awake();
    if (progressBar) {
        if (auto rect = progressBar->gameObject().GetComponent<engine::RectTransform>()) {
            // The full size must be read before RefreshView first narrows the bar; every later
            // width is a fraction of it, so reopening does not shrink the bar further.
            barFullSize = rect->sizeDelta();
        }
    }
}

void PopupCatchemRewardsScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    PopupInitializePost(launch);
    closing = collected = false;
    ShowObject(mainPanel, true);
    ShowFishingScreen(false);
    // The ladder's lesson points at the button that opened this: the lesson moves on.
    if (gameManager) ForceTutorialNextIfOpen(*gameManager);
    RefreshView();
    ScalePopup(false, 1.0f);
}

void PopupCatchemRewardsScript::RefreshView() {
    ShowObject(savingIndicator, false);
    ShowObject(progressPanel, false);
    ShowObject(completePanel, false);
    // Holding a shared pointer keeps the profile alive while p refers to it. With no manager or
    // profile, the three parts hidden above stay hidden.
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    if (!gameManager || !profile) return;
    const CatchemRewardsTable& table = gameManager->catchemRewards;
    const PlayerProfile& p = *profile;
    SetText(contestText,
            engine::HiddenString("Tournament #").Reveal() + std::to_string(p.currentContestID));
    if (!table.HasMoreRewards(p)) {
        ShowObject(completePanel, true);
        return;
    }
    const int progress = table.GetProgress(p);
    ShowObject(progressPanel, true);
    const CatchemMilestone next = table.GetCurrentMilestone(p);
    fishNeeded = next.fishNeeded;
    milestoneCurrency = next.currency;
    milestoneAmount = next.amount;

    SetText(progressText, std::to_string(progress));
    SetText(targetText, std::to_string(fishNeeded));
    if (progressBar) {
        if (auto rect = progressBar->gameObject().GetComponent<engine::RectTransform>()) {
            // Full at the milestone and never past it; a milestone of no fish shows full.
            const float filled = fishNeeded > 0
                                     ? static_cast<float>(std::min(fishNeeded, progress)) /
                                           static_cast<float>(fishNeeded)
                                     : 1.0f;
            // With 10 fish needed and 4 caught, a bar 600 wide is set to 240; 12 caught is cut to
            // 10 and gives 600. The height stays as it is.
            rect->SetSizeDelta({barFullSize.x * filled, rect->sizeDelta().y});
        }
    }

    ShowImage(orbIcon, false);
    ShowImage(coinIcon, false);
    ShowText(catchMoreText, false);
    ShowText(prizeAmountText, true);
    SetText(prizeAmountText, FormatWholeNumber(milestoneAmount));
    // A currency that is neither orbs nor coins shows the amount without an icon.
    if (milestoneCurrency == CURRENCY_TYPE_ORBS) ShowImage(orbIcon, true);
    if (milestoneCurrency == CURRENCY_TYPE_COINS) ShowImage(coinIcon, true);

    if (progress < fishNeeded) {
        if (collectButton) collectButton->gameObject().SetActive(false);
        ShowObject(collectGlow, false);
        ShowText(catchMoreText, true);
        ShowText(catchGoalText, true);
        // A player at level 0 with no bass today reads, for instance, "Catch 5 bass in today's
        // tournament to win!"; after that it is "Catch 3 more bass to win!".
        const bool fresh = p.catchemRewardsLevel == 0 && p.todaysBassCount == 0;
        const std::string remaining = std::to_string(table.GetFishRemaining(p));
        SetText(messageText,
                fresh ? engine::HiddenString("Catch ").Reveal() + remaining +
                            engine::HiddenString(" bass in today's tournament to win!").Reveal()
                      : engine::HiddenString("Catch ").Reveal() + remaining +
                            engine::HiddenString(" more bass to win!").Reveal());
    } else {
        ShowText(catchGoalText, false);
        if (collectButton) {
            collectButton->SetInteractable(true);
            collectButton->gameObject().SetActive(true);
        }
        ShowObject(collectGlow, true);
        SetText(messageText, engine::HiddenString("You did it! Collect your prize!").Reveal());
    }
}

void PopupCatchemRewardsScript::ButtonPressedCollect() {
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    if (!isOpen || closing || !gameManager || !profile) return;
    const CatchemRewardsTable& table = gameManager->catchemRewards;
    PlayerProfile& p = *profile;
    // The button may be pressed again before the view changed: the ladder decides, not it.
    if (!table.HasMoreRewards(p)) return;
    // The prize is read before the level is raised below; afterwards the table would answer with
    // the next one.
    const CatchemMilestone next = table.GetCurrentMilestone(p);
    if (table.GetProgress(p) < next.fishNeeded) return;
    collected = true;
    gameManager->PlaySound(AUDIO_CLIP_HIT_03);
    if (next.currency == CURRENCY_TYPE_ORBS) {
        p.SetOrbs(p.GetOrbs() + next.amount);
    } else if (next.currency == CURRENCY_TYPE_COINS) {
        p.SetCoins(p.GetCoins() + next.amount);
    }
    p.catchemRewardsLevel = CatchemRewardsTable::CollectedLevel(p) + 1;
    Trace("catch reward", {{"milestone", std::to_string(p.catchemRewardsLevel)}});
    gameManager->UpdateCatchemRewardsButton();
    // Moves the view on to the next milestone. If the catch already covers that one too, the
    // collect button stays on and can be pressed again in the same visit.
    RefreshView();
}

void PopupCatchemRewardsScript::ButtonPressedQuit() {
    if (!isOpen || closing) return;
    // Only a visit that paid out a prize needs the upload. The closing check above keeps a second
    // press from requesting it again.
    if (collected && GameManagerScript::session) upload_.Request(*GameManagerScript::session);
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    closing = true;
}

void PopupCatchemRewardsScript::ButtonPressedHelp() {
    if (!isOpen || closing || !gameManager) return;
    gameManager->StartPopup(gameManager->tutorialPopup, false, TUTORIAL_TYPE_CATCHEM_REWARDS_HELP,
                            GameManagerScript::NoCloseHandler());
}

void PopupCatchemRewardsScript::Update() {
    if (isOpen && closing) {
        // Nothing collected, or no session to upload through, closes right away. Otherwise Poll is
        // asked once per frame, and any answer but 1 keeps the popup open with the saving
        // indicator.
        if (!collected || !GameManagerScript::session) {
            PopupCleanup();
        } else {
            ShowObject(mainPanel, false);
            if (upload_.Poll(*GameManagerScript::session) == 1) {
                PopupCleanup();
            } else {
                ShowObject(savingIndicator, true);
            }
        }
    }
    GenericPopupScript::Update();
}

// Brings back the fishing screen that PopupInitialize hid; since both closing paths in Update come
// through here, neither can leave it hidden.
void PopupCatchemRewardsScript::PopupCleanup() {
    ShowFishingScreen(true);
    GenericPopupScript::PopupCleanup();
}
