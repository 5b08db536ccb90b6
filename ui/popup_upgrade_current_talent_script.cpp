/*
 * Asks whether to start a talent upgrade, takes the coins, and holds the popup open until the
 * stats upload succeeds. Opening computes a full and a discounted cost and shows either the video
 * offer or the plain one. Both OK buttons go through StartTalentUpgrade, which sets started; from
 * then on Update watches the upload result held in the shared session record and closes the popup
 * when it reports success. Quit works only before the start, by setting closing for Update to act
 * on.
 */
#include "ui/popup_upgrade_current_talent_script.h"

#include <limits>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "engine/hidden_string.h"
#include "profile/notification_manager.h"
#include "profile/talent_catalog.h"
#include "profile/talent_notification.h"
#include "profile/talent_upgrade_prices.h"
#include "ui/popup_talent_upgrades_script.h"

namespace {

constexpr glm::vec4 kDiscountNoteColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// The discount as the player reads it: 10.
int DiscountPercent(float bias) {
    // The cast cuts off the fraction, so a float product landing just under 10 would read as 9.
    // The bias lifts it over the whole number: 9.9999 + 0.01 gives 10, and an exact 10 + 0.1 still
    // gives 10.
    return static_cast<int>(kTalentWatchAdDiscount * 100.0f + bias);
}

}  // namespace

PopupUpgradeCurrentTalentScript::PopupUpgradeCurrentTalentScript() {
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
    RegisterMessage("ButtonPressedOkWatchAd", [this] { ButtonPressedOkWatchAd(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
}

std::int32_t PopupUpgradeCurrentTalentScript::GetWatchAdDiscount(std::int32_t cost) {
    return TalentDiscountedPrice(cost);
}

void PopupUpgradeCurrentTalentScript::Awake() {
    GenericPopupScript::Awake();
    // Both offers start hidden; PopupInitialize shows one of them at each opening.
    ShowObject(videoOfferGroup, false);
    ShowObject(noVideoGroup, false);
}

void PopupUpgradeCurrentTalentScript::Start() {
    if (gameManager && gameManager->talentUpgradesPopup) {
        // Looked up once and kept. StartTalentUpgrade tests the handle before using it, since it
        // stays empty when there is no talents popup.
        talentsPopup = gameManager->talentUpgradesPopup->GetComponent<PopupTalentUpgradesScript>();
    }
}

void PopupUpgradeCurrentTalentScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    const PlayerProfile* profile = GameManagerScript::profile.get();
    talent = launchRecord.param;
    level = profile ? profile->GetTalentLevel(talent) : 0;
    const TalentLevel* next = profile && gameManager
                                  ? NextTalentLevel(gameManager->talentTable, *profile, talent)
                                  : nullptr;
    // A talent at its maximum (or none) has nothing to buy: the price no balance covers keeps
    // the buttons from starting anything.
    fullCost = next ? next->coinCost : std::numeric_limits<std::int32_t>::max();
    // The out-of-reach price is not discounted: a tenth off the largest 32-bit value would bring
    // it down to about 1.9 billion, a sum a balance could hold.
    discountedCost = next ? GetWatchAdDiscount(fullCost) : fullCost;

    // started is cleared nowhere else, so without this reset a popup opened again after an upgrade
    // would refuse both OK buttons and quit.
    started = false;
    closing = false;
    showVideoOnClose = false;
    ShowObject(answerGroup, true);
    ShowObject(buttonGroup, true);
    ShowObject(waitingIndicator, false);
    if (discountNoteText) discountNoteText->gameObject().SetActive(false);
    ShowObject(videoOfferGroup, false);
    ShowObject(noVideoGroup, false);

    const bool infinite = profile && profile->infiniteHearts;
    // The video is offered only when an ad is available, the talent tutorial has been shown and
    // the player lacks infinite hearts, who get the discount without one. Exactly one of the two
    // groups is shown.
    const bool offerVideo =
        gameManager && gameManager->RewardedAdAvailableType() != REWARDED_AD_AVAILABLE_TYPE_NONE &&
        profile && profile->talentTutorialShown && !infinite;
    ShowObject(offerVideo ? videoOfferGroup : noVideoGroup, true);

    if (infinite) {
        SetText(discountNoteText, engine::HiddenString("Unlimited Hearts: ").Reveal() +
                                      std::to_string(DiscountPercent(0.01f)) +
                                      engine::HiddenString("% off every talent!").Reveal());
        if (discountNoteText) {
            discountNoteText->SetColor(kDiscountNoteColor);
            discountNoteText->gameObject().SetActive(true);
        }
    } else if (profile && profile->notificationsOption == 1 && discountNoteText) {
        discountNoteText->SetText("");
        discountNoteText->gameObject().SetActive(true);
    }

    SetText(priceText, std::to_string(fullCost));
    SetText(discountedPriceText, std::to_string(discountedCost));
    SetText(discountPercentText,
            std::to_string(DiscountPercent(0.1f)) + engine::HiddenString("% OFF").Reveal());
    // Infinite hearts pay the discounted price on every button; the plain button shows it too.
    if (infinite) SetText(priceText, std::to_string(discountedCost));
    SetText(noVideoPriceText, infinite ? std::to_string(discountedCost) : std::to_string(fullCost));

    if (gameManager) gameManager->BlurBackground();
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupUpgradeCurrentTalentScript::Update() {
    if (isOpen && gameManager) {
        const TalentDefinition* definition = FindTalent(gameManager->talentTable, talent);
        // Uses the level read at opening, so the question keeps naming the same target while the
        // upload runs. A talent at level 3 asks about Level 4, even after the upgrade has begun.
        SetText(questionText, "Start the upgrade of\n" +
                                  (definition ? definition->displayName : std::string()) +
                                  " to Level " + std::to_string(level + 1) + "?");
        SessionRecord* session = GameManagerScript::session.get();
        // Tested before closing, so a started upgrade leaves only through a successful upload. A
        // result of -1 sends the request again, 1 closes the popup, and other values wait for
        // another frame.
        if (started && session) {
            // The coins are spent: the popup waits until the server has the new profile.
            if (session->statsUploadResult == -1) {
                session->RequestStatsUpload(false, false, false, false);
            } else if (session->statsUploadResult == 1) {
                gameManager->UnBlurBackground();
                // The video comes after the upload has succeeded, so a player who leaves during it
                // does not interrupt the saving of the upgrade.
                if (showVideoOnClose) ShowDiscountVideo();
                PopupCleanup();
            }
        } else if (closing) {
            gameManager->UnBlurBackground();
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}

void PopupUpgradeCurrentTalentScript::ButtonPressedOk() {
    const PlayerProfile* profile = GameManagerScript::profile.get();
    // Infinite hearts are checked at the press, but both costs date from the opening. With a full
    // cost of 1000, such a player pays 900 here and others pay 1000.
    StartTalentUpgrade(profile && profile->infiniteHearts ? discountedCost : fullCost);
}

void PopupUpgradeCurrentTalentScript::ButtonPressedOkWatchAd() {
    // Without this return, pressing here after a plain OK would find started already true below
    // and add a video to an upgrade paid at full price.
    if (started) return;
    StartTalentUpgrade(discountedCost);
    // Only an upgrade that started earns its video.
    if (started) showVideoOnClose = true;
}

void PopupUpgradeCurrentTalentScript::ButtonPressedQuit() {
    // Once the coins are spent, quitting does nothing, not even the sound.
    if (closing || started) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    closing = true;
}

// Checks everything before it changes anything, so a refused start leaves the coins, flags and
// buttons as they were. After the checks the order is coins, talent, notification, upload.
void PopupUpgradeCurrentTalentScript::StartTalentUpgrade(std::int32_t cost) {
    PlayerProfile* profile = GameManagerScript::profile.get();
    SessionRecord* session = GameManagerScript::session.get();
    if (started || !profile || !session || !gameManager || profile->coins < cost) {
        return;
    }
    // Looked up before UpgradeCurrentTalent runs, so next->minutes below belongs to the level
    // being bought and not to the one after it. Null means there is no further level.
    const TalentLevel* next = NextTalentLevel(gameManager->talentTable, *profile, talent);
    if (!next) return;
    started = true;
    ShowObject(answerGroup, false);
    ShowObject(buttonGroup, false);
    ShowObject(waitingIndicator, true);
    gameManager->PlaySound(AUDIO_CLIP_SELECTION_AFTER_QUESTION);

    profile->coins -= cost;
    if (talentsPopup) talentsPopup->UpgradeCurrentTalent();

    if (profile->notificationsOption == 1) {
        // Widened to 64 bits before multiplying, so a long upgrade cannot overflow. 1440 minutes
        // become 86400 seconds.
        const std::int64_t seconds = std::int64_t{next->minutes} * 60;
        // Notifies only for upgrades that pass the check against the minimum hours in the game
        // settings. The extra seconds are added to the scheduled delay, not to the duration tested
        // here.
        if (TalentUpgradeWantsNotification(
                seconds, gameManager->GameSettings().talentNotificationMinHours)) {
            ScheduleTalentUpgradeNotification(
                gameManager->notificationManager.get(), GameManagerScript::gameTitle,
                GameManagerScript::notificationExtraSeconds + seconds);
        }
    }
    // Requested last, after the coins are deducted and the talents popup has been told. Update
    // repeats the request if it fails.
    session->RequestStatsUpload(false, false, false, false);
}

// Uses gameManager without a test; Update, the only caller here, has already checked it.
void PopupUpgradeCurrentTalentScript::ShowDiscountVideo() {
    // The discount was taken off before the video plays, so how it ends grants nothing more.
    gameManager->ShowRewardedAd(REWARDED_AD_TYPE_TALENT_DISCOUNT);
}
