/*
 * Shows a finished tournament's result and pays its prize. Opening fills the page from the reply
 * that the server component holds, and a watched video raises the multiplier that PrizeNow
 * applies. The collect press pays into the profile at once and sets closing; from then on Update
 * watches the session's upload result and closes the page when it reads 1. While closing is set, a
 * second press or a late video changes nothing.
 */
#include "ui/popup_contest_results_script.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/number_text.h"
#include "core/session_record.h"
#include "core/trace.h"
#include "engine/hidden_string.h"
#include "profile/player_profile.h"
#include "profile/rewarded_ad_types.h"
#include "server/protocol/contest_fields.h"
#include "server/server_reply_records.h"
#include "server/server_script.h"

namespace {

namespace cr = protocol::contest_results;

// Words for the trace lines only. A code that is neither coins nor orbs reads "none", and such a
// prize is not credited either.
const char* CurrencyName(std::int32_t code) {
    if (code == cr::kPrizeCoins) return "coins";
    if (code == cr::kPrizeOrbs) return "orbs";
    return "none";
}

}  // namespace

PopupContestResultsScript::PopupContestResultsScript() {
    RegisterMessage("ButtonPressedWatchAd", [this] { ButtonPressedWatchAd(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
}

void PopupContestResultsScript::Awake() {
    GenericPopupScript::Awake();
    if (!gameManager) return;
    // The hook is stored in the game manager and may be called after this popup has gone, so it
    // holds a handle and tests it first.
    engine::Handle<PopupContestResultsScript> self(this);
    gameManager->rewardedVideoHooks.doubleWinningsEnded = [self](bool watched) {
        if (self) self->DoubleWinningsVideoEnded(watched);
    };
}

std::string PopupContestResultsScript::RankToString(int rank) {
    std::string text = std::to_string(rank);
    if (rank < 0) return text;
    // 11, 12 and 13 take "th" in every hundred: 11th, 111th, 212th.
    const int lastTwo = rank % 100;
    if (lastTwo >= 11 && lastTwo <= 13) return text + "th";
    // 21 leaves 1 and takes "st"; 0 and 4 to 9 fall to "th", so rank 20 reads "20th".
    switch (rank % 10) {
        case 1:
            return text + "st";
        case 2:
            return text + "nd";
        case 3:
            return text + "rd";
        default:
            return text + "th";
    }
}

// Points at a member of the server component, so callers fetch it again for each use rather than
// keep it.
const ContestResultsReply* PopupContestResultsScript::Results() const {
    if (!gameManager || !gameManager->mainServer) return nullptr;
    return &gameManager->mainServer->messageContestResults;
}

std::int32_t PopupContestResultsScript::PrizeNow() const {
    const ContestResultsReply* results = Results();
    if (!results) return 0;
    // Widened to 64 bits before multiplying: 1,500,000,000 doubled is 3,000,000,000, which does
    // not fit in 32 bits and is held to 2,147,483,647. A negative amount becomes 0.
    const std::int64_t prize = std::int64_t{results->prizeAmount} * prizeMultiplier;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(prize, 0, std::numeric_limits<std::int32_t>::max()));
}

void PopupContestResultsScript::SetPrizeAmountText() {
    SetText(prizeAmountText, FormatWholeNumber(PrizeNow()));
}

void PopupContestResultsScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    if (gameManager) {
        // The main theme is paused, not stopped, because CloseAfterUpload unpauses it.
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_ROUND_COMPLETE);
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PAUSE, AUDIO_MUSIC_MAIN_THEME);
    }
    // Both are set anew for each opening: a closing left true would make the buttons dead, and a
    // doubled multiplier would carry over to the next prize.
    closing = false;
    prizeMultiplier = 1;
    // The header stays: the balances show the prize arrive.
    ShowFishingScreen(false);
    ShowObject(waitingIndicator, false);
    ShowObject(orbPrizeImage, false);
    ShowObject(coinPrizeImage, false);
    ShowObject(doubledBadge, false);
    ShowObject(quitButtonObject, true);
    ShowObject(celebrationEffect1, true);
    ShowObject(celebrationEffect2, true);

    // Stands in when there is no server record, so the lines below need no null tests. It must
    // outlive r, which may refer to it.
    const ContestResultsReply empty;
    const ContestResultsReply& r = Results() ? *Results() : empty;
    const bool coins = r.prizeCurrency == cr::kPrizeCoins;
    // Only a coin prize can be doubled, and only while some rewarded ad is available.
    ShowObject(watchAdButtonObject,
               coins && gameManager &&
                   gameManager->RewardedAdAvailableType() != REWARDED_AD_AVAILABLE_TYPE_NONE);
    SetText(titleText, engine::HiddenString("Daily Tournament: ").Reveal() +
                           std::to_string(r.tournamentNumber));
    SetText(rankText, RankToString(r.playerRank));
    SetPrizeAmountText();
    ShowObject(coinPrizeImage, coins);
    ShowObject(orbPrizeImage, r.prizeCurrency == cr::kPrizeOrbs);

    SetText(playerCountText, r.playerFishCount > 0 ? std::to_string(r.playerFishCount) : "---");
    SetText(playerWeightText, GameManagerScript::OuncesToString(r.playerOunces, true));
    SetText(featuredFishCountText,
            r.featuredFishCount > 0 ? std::to_string(r.featuredFishCount) + " Fish" : "");
    SetText(featuredNameText, r.featuredName);
    SetText(featuredWeightText, GameManagerScript::OuncesToString(r.featuredOunces, true));
    Trace("contest result", {{"rank", std::to_string(r.playerRank)},
                             {"prize", std::to_string(PrizeNow())},
                             {"currency", CurrencyName(r.prizeCurrency)},
                             {"tournament", std::to_string(r.tournamentNumber)}});

    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupContestResultsScript::ButtonPressedWatchAd() {
    if (closing) return;
    PlayClickSound();
    // Hidden before the video is asked for, so a second press cannot ask for another one.
    ShowObject(watchAdButtonObject, false);
    // No video could start: the offer stays, the prize single.
    if (!gameManager || !gameManager->ShowRewardedAd(REWARDED_AD_TYPE_DOUBLE_WINNINGS)) {
        DoubleWinningsVideoEnded(false);
    }
}

void PopupContestResultsScript::DoubleWinningsVideoEnded(bool watched) {
    // A video that ends after the prize was collected changes nothing.
    if (!isOpen || closing) return;
    if (!watched) {
        ShowObject(watchAdButtonObject, true);
        return;
    }
    // Computed from baseMultiplier and not from the current value, so a second report of a watched
    // video gives 2 again, not 4.
    prizeMultiplier = baseMultiplier * 2;
    SetPrizeAmountText();
    ShowObject(watchAdButtonObject, false);
    ShowObject(doubledBadge, true);
}

void PopupContestResultsScript::ButtonPressedQuit() {
    if (closing) return;
    ShowObject(quitButtonObject, false);
    // The offer goes with the collect: a video watched now could no longer pay.
    ShowObject(watchAdButtonObject, false);
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
    const ContestResultsReply* results = Results();
    if (profile) {
        // Collecting drops the first contest in the list. Erasing from an empty container is
        // undefined, hence the test.
        if (!profile->previousContests.empty()) {
            profile->previousContests.erase(profile->previousContests.begin());
        }
        if (results) {
            const std::int32_t prize = PrizeNow();
            if (results->prizeCurrency == cr::kPrizeCoins) {
                // The sum is taken in 64 bits and held to the int32 range: a balance near the
                // limit stops at 2,147,483,647 instead of overflowing.
                profile->SetCoins(static_cast<std::int32_t>(
                    std::clamp<std::int64_t>(std::int64_t{profile->GetCoins()} + prize, 0,
                                             std::numeric_limits<std::int32_t>::max())));
            } else if (results->prizeCurrency == cr::kPrizeOrbs) {
                profile->SetOrbs(static_cast<std::int32_t>(
                    std::clamp<std::int64_t>(std::int64_t{profile->GetOrbs()} + prize, 0,
                                             std::numeric_limits<std::int32_t>::max())));
            }
            profile->bracketID = results->newBracketID;
            profile->bracketName = results->newBracketName;
            Trace("contest", {{"paid", std::to_string(prize)},
                              {"currency", CurrencyName(results->prizeCurrency)},
                              {"bracket", std::to_string(results->newBracketID)}});
        }
    }
    if (session) {
        // Asked for after the balance, bracket and contest list have changed, so the profile
        // already holds the settled values.
        session->RequestBracketUpload();
        session->contestResultsTicketID = -1;
    }
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    // From here both buttons are ignored and Update waits for the upload. This is set even without
    // a profile, so the page can still close.
    closing = true;
}

void PopupContestResultsScript::CloseAfterUpload() {
    if (gameManager) {
        gameManager->PlaySound(AUDIO_CLIP_COINS_00);
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, AUDIO_MUSIC_ROUND_COMPLETE);
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_MAIN_THEME);
    }
    ShowFishingScreen(true);
    ShowObject(celebrationEffect1, false);
    ShowObject(celebrationEffect2, false);
    if (GameManagerScript::session) GameManagerScript::session->contestResultsTicketID = -1;
    PopupCleanup();
}

void PopupContestResultsScript::Update() {
    if (isOpen && closing) {
        const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
        // Without a session there is no upload to wait for, so the page closes at once.
        if (!session) {
            CloseAfterUpload();
        } else if (session->statsUploadResult == -1) {
            // The settled list, balance and bracket must reach the server: ask again.
            session->RequestBracketUpload();
            ShowObject(waitingIndicator, true);
        } else if (session->statsUploadResult == 0) {
            // Still under way: the page stays open with the indicator until a later frame reads 1
            // or -1.
            ShowObject(waitingIndicator, true);
        } else if (session->statsUploadResult == 1) {
            CloseAfterUpload();
        }
    }
    GenericPopupScript::Update();
}
