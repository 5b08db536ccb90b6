/*
 * Shows one gift, grants it on OK and stays open until the upload that carries it is accepted.
 * PopupInitialize picks text, kind and amount by giftSource and copies them into giftKind and
 * giftValue, which the later steps use instead of the server's messages. ButtonPressedOk then runs
 * Grant, ClearOffer and Book in that order, and Book keeps the receipt of the upload it asked for.
 * Update polls that receipt and calls Finish once the result is 1. Profile and session are shared
 * through GameManagerScript, and either may be absent.
 */
#include "ui/popup_gift_script.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/platform/platform.h"
#include "engine/world.h"
#include "profile/player_profile.h"
#include "server/server_script.h"

namespace {

// Adds without running past the 32-bit balance.
std::int32_t SaturatedAdd(std::int32_t balance, std::int32_t amount) {
    // One operand is widened first, so the addition runs in 64 bits and cannot overflow. A balance
    // of 2147483000 plus 1000 gives 2147484000, which is clamped to 2147483647 instead of wrapping
    // to a negative balance.
    const std::int64_t sum = std::int64_t{balance} + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

const char* KindName(int kind) {
    switch (kind) {
        case PopupGiftScript::kCoins:
            return "Coins";
        case PopupGiftScript::kBlueGems:
            return "Blue Gems";
        case PopupGiftScript::kGems:
            return "Gems";
        default:
            return "Unknown";
    }
}

}  // namespace

PopupGiftScript::PopupGiftScript() {
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
}

std::string PopupGiftScript::WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is copied as it is; the length check
        // comes before the read of the next character. The seven characters of Hi\nBob become six,
        // with one real line break in the middle.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void PopupGiftScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    awayGiftShowing = false;
    okPressed = false;
    // An empty receipt keeps the upload of an earlier gift from being taken for this one's.
    uploadReceipt = {};
    for (const auto& hidden : {coinsIcon, blueGemsIcon, gemsIcon, unlimitedIcon, savingIndicator}) {
        ShowObject(hidden, false);
    }
    ShowObject(okButtonObject, true);

    giftSource = launchRecord.param;
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
    const std::string nickname = profile ? profile->nickname : std::string();
    // One side of the choice is a temporary, so the reference binds to a temporary object that
    // lives until the end of this function. Without a manager the settings have their default
    // values.
    const GameSettingsReply& settings =
        gameManager ? gameManager->GameSettings() : GameSettingsReply{};
    if (giftSource == kAway) {
        awayGiftShowing = true;
        SetText(titleText, "HERE'S A GIFT - JUST FOR YOU!");
        SetText(messageText, "Thanks for playing, " + nickname +
                                 "!\n\nHere are some Gems you can use for upgrading your Gear, "
                                 "Talents, or whatever you want!");
        giftKind = kGems;
        giftValue = settings.giftGems;
    } else if (giftSource == kDaily) {
        SetText(messageText, "Enjoy your gift!\n\nCheck back tomorrow for another one!");
        // A zero time marks a player who has not had a daily gift yet, and the fixed first gift
        // applies. The test has to come before the new time is written below, or no player would
        // count as new.
        if (profile && profile->nextGiftAvailableTic != 0) {
            giftKind = settings.dailyGiftType;
            giftValue = settings.dailyGiftAmount;
        } else {
            giftKind = kGems;
            giftValue = kFirstDailyGiftGems;
        }
        if (profile && session) {
            // The wait for the next gift starts when the popup opens, not when OK is pressed.
            profile->nextGiftAvailableTic =
                session->GetClock() + GameManagerScript::kDailyGiftGapSeconds;
        }
        if (gameManager) {
            gameManager->ScheduleDailyGiftNotification(GameManagerScript::kDailyGiftGapSeconds +
                                                       GameManagerScript::notificationExtraSeconds);
        }
    } else {
        // The pointer is null without a manager or its server. The message then falls back to a
        // single space, which counts as no text just like an empty one, and the amount to 0.
        const PlayerDataReply* gift = gameManager && gameManager->mainServer
                                          ? &gameManager->mainServer->messagePlayerData
                                          : nullptr;
        const std::string message = gift ? gift->giftMessage : std::string(" ");
        if (message != " " && !message.empty()) {
            SetText(messageText, nickname + ",\n\n" + WithLineBreaks(message) + "\n");
        } else {
            SetText(messageText, nickname + ", you've received a gift!");
        }
        SetText(titleText, "GIFT RECEIVED!");
        giftKind = gift ? gift->giftType : kCoins;
        giftValue = gift ? gift->giftAmount : 0;
    }
    // Runs after the branches because it replaces their title with the plain message title when
    // the amount is not above 0.
    ShowAmount();
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupGiftScript::ShowAmount() {
    // This test comes before the kind, so an unlimited gift also needs a positive amount to
    // appear, although the number itself is not shown. Grant applies the same limit, which keeps
    // the display and the grant in step.
    if (giftValue <= 0) {
        SetText(titleText, "MESSAGE!");
        SetText(amountText, "");
        return;
    }
    const std::string plus = "+" + std::to_string(giftValue);
    switch (giftKind) {
        case kCoins:
            ShowObject(coinsIcon, true);
            SetText(amountText, plus);
            break;
        case kBlueGems:
            ShowObject(blueGemsIcon, true);
            SetText(amountText, plus);
            break;
        case kGems:
            ShowObject(gemsIcon, true);
            SetText(amountText, plus);
            break;
        case kUnlimited:
            ShowObject(unlimitedIcon, true);
            SetText(amountText, "Unlimited");
            break;
        default:
            break;
    }
}

void PopupGiftScript::ButtonPressedOk() {
    // Grant adds to the balance on each call, so okPressed is what keeps a second press from
    // paying twice. It stays set until the next opening.
    if (okPressed || !isOpen) return;
    okPressed = true;
    PlayClickSound();
    // The balance has to change before Book saves and asks for the upload, so that both follow the
    // grant. ClearOffer can run between them because giftKind and giftValue are copies.
    Grant();
    ClearOffer();
    Book();
    const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
    if (!session || session->StatsUploadResultOf(uploadReceipt) != 1) {
        ShowObject(okButtonObject, false);
        ShowObject(savingIndicator, true);
    }
}

void PopupGiftScript::Grant() {
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    // Nothing to give: a message-only gift grants nothing.
    if (!profile || giftValue <= 0) return;
    switch (giftKind) {
        case kCoins:
            profile->SetCoins(SaturatedAdd(profile->GetCoins(), giftValue));
            break;
        // The game keeps one orb balance: blue gems are orbs too, so the player gets what the
        // popup showed.
        case kBlueGems:
        case kGems:
            profile->SetOrbs(SaturatedAdd(profile->GetOrbs(), giftValue));
            break;
        case kUnlimited:
            profile->infiniteHearts = true;
            break;
        default:
            // An unknown kind changes nothing in the profile and leaves no trace entry either.
            return;
    }
    Trace("gift", {{"kind", std::to_string(giftKind)},
                   {"amount", std::to_string(giftValue)},
                   {"source", std::to_string(giftSource)}});
}

void PopupGiftScript::ClearOffer() {
    if (!gameManager || !gameManager->mainServer) return;
    ServerScript& server = *gameManager->mainServer;
    // With the amount at 0, opening the popup again for a server gift shows its message but has
    // nothing to grant.
    server.messagePlayerData.giftAmount = 0;
    server.messagePlayerData.giftType = 0;
    server.messageGameSettings.dailyGiftType = kCoins;
    server.messageGameSettings.dailyGiftAmount = kDailyGiftAmountAfterTaking;
}

void PopupGiftScript::Book() {
    const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    // Stays null outside production builds, so test builds send no gift events.
    engine::Analytics* analytics = gameManager && GameManagerScript::IsProductionBuild()
                                       ? gameManager->platform().analytics.get()
                                       : nullptr;
    if (giftSource == kAway && analytics && profile) {
        // Only what follows the first 32 characters is sent: an id of 40 characters gives its last
        // 8, and one of 32 or fewer gives an empty text.
        const std::string& id = profile->userID;
        analytics->SendEvent("GIFT_PlayerAway",
                             {{"ID", engine::AnalyticsValue(id.size() > 32 ? id.substr(32) : "")},
                              {"Gems", engine::AnalyticsValue(std::int64_t{giftValue})}});
    } else if (giftSource == kDaily && analytics) {
        analytics->SendEvent("Daily Gift",
                             {{"Type", engine::AnalyticsValue(std::string(KindName(giftKind)))},
                              {"Amount", engine::AnalyticsValue(std::int64_t{giftValue})}});
    }
    if (gameManager) gameManager->SaveUserID();
    // Without a session the receipt stays empty, and Update closes the popup without waiting.
    if (!session) return;
    // A gift from the server has its own upload request; the daily and welcome-back gifts go with
    // the ordinary statistics upload.
    uploadReceipt = giftSource == kFromServer
                        ? session->RequestGiftUpload()
                        : session->RequestStatsUpload(false, false, false, false);
}

void PopupGiftScript::Update() {
    if (isOpen && okPressed) {
        const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
        // Without a session there is no upload to wait for. A failed upload is tried again by
        // itself; the popup waits on until the one that carries its gift is accepted.
        const int result = session ? session->StatsUploadResultOf(uploadReceipt) : 1;
        if (result == 1) {
            ShowObject(savingIndicator, false);
            Finish();
        } else {
            ShowObject(savingIndicator, true);
        }
    }
    GenericPopupScript::Update();
}

void PopupGiftScript::Finish() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_COINS_00);
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    if (giftSource == kAway && profile && gameManager) {
        awayGiftShowing = false;
        // The welcome-back gift is given once.
        profile->giftGiven = 1;
        if (GameManagerScript::session) {
            profile->lastGameSaved = GameManagerScript::session->GetClock();
        }
        // Saves again, because giftGiven and lastGameSaved changed after the save in Book.
        gameManager->SaveUserID();
    }
    PopupCleanup();
}
