#include "ui/bonus_round_popup_script.h"

#include <memory>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/currency_type.h"
#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "core/trace.h"
#include "engine/hidden_string.h"
#include "engine/platform/analytics.h"
#include "profile/player_profile.h"

BonusRoundPopupScript::BonusRoundPopupScript(BonusRoundType type) : type_(type) {
    auto sound = [this](AUDIO_CLIP clip) {
        return [this, clip] {
            if (gameManager) gameManager->PlaySound(clip);
        };
    };
    RegisterMessage("WordInStart", sound(AUDIO_CLIP_BEGIN_BATTLE));
    RegisterMessage("WordInComplete", sound(AUDIO_CLIP_HIT_04));
    RegisterMessage("WelcomeFadeOutStart", sound(AUDIO_CLIP_END_BATTLE));
    RegisterMessage("WelcomeFadeOutComplete", [this] {
        if (isOpen) WelcomeFadeOutComplete();
    });
    RegisterMessage("ResultsSlideoutCallback", sound(AUDIO_CLIP_SLIDE_OUT_HOOKSET_RESULTS));
    RegisterMessage("ResultsSlideoutComplete", [this] {
        if (!isOpen) return;
        if (gameManager)
            gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_CAUGHT_FISH);
        ResultsSlideoutComplete();
    });
}

void BonusRoundPopupScript::OpenRound(bool setActiveRound) {
    if (setActiveRound && GameManagerScript::session) {
        GameManagerScript::session->currentBonusRound = type_;
    }
    coinsWon = orbsWon = 0;
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PAUSE, AUDIO_MUSIC_MAIN_THEME);
    ShowFishingScreen(false);
    PlayAnimation(kWelcomeState);
}

void BonusRoundPopupScript::PayPrize(int currency, int amount) {
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    if (!profile || amount < 0) return;
    if (currency == CURRENCY_TYPE_ORBS) {
        orbsWon += amount;
        profile->SetOrbs(profile->GetOrbs() + amount);
    } else if (currency == CURRENCY_TYPE_COINS) {
        coinsWon += amount;
        profile->SetCoins(profile->GetCoins() + amount);
    }
}

void BonusRoundPopupScript::FinishRound() {
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, AUDIO_MUSIC_BONUS_ROUND);
    if (GameManagerScript::session) upload_.Request(*GameManagerScript::session);
    Trace("bonus", {{"round", std::string(BonusRoundTypeName(type_))},
                    {"coins", std::to_string(coinsWon)},
                    {"orbs", std::to_string(orbsWon)}});
}

void BonusRoundPopupScript::SlideResultsIn() {
    PlayAnimation(kResultsState);
}

int BonusRoundPopupScript::UploadState() {
    // Without a session there is nothing to wait for.
    if (!GameManagerScript::session) return 1;
    return upload_.Poll(*GameManagerScript::session);
}

void BonusRoundPopupScript::CloseRound(const std::string& analyticsEvent) {
    ShowFishingScreen(true);
    if (gameManager && GameManagerScript::IsProductionBuild() &&
        gameManager->platform().analytics && GameManagerScript::profile) {
        using engine::AnalyticsValue;
        gameManager->platform().analytics->SendEvent(
            analyticsEvent,
            {{engine::HiddenString("Level").Reveal(),
              AnalyticsValue(std::int64_t{GameManagerScript::profile->GetLevel()})},
             {engine::HiddenString("Lake").Reveal(),
              AnalyticsValue(std::int64_t{gameManager->GetPlayersHighestUnlockedLake(false)})},
             {engine::HiddenString("Orbs").Reveal(), AnalyticsValue(std::int64_t{orbsWon})},
             {engine::HiddenString("Coins").Reveal(), AnalyticsValue(std::int64_t{coinsWon})}});
    }
    if (gameManager) {
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_MAIN_THEME);
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, AUDIO_MUSIC_CAUGHT_FISH);
    }
    if (GameManagerScript::session) {
        GameManagerScript::session->currentBonusRound = BonusRoundType::TYPE_NONE;
    }
    GenericPopupScript::PopupCleanup();
}

int BonusRoundPopupScript::LakeMultiplier() const {
    const int highest = gameManager ? gameManager->GetPlayersHighestUnlockedLake(false) : 0;
    return highest < 2 ? highest + 1 : 3;
}

void BonusRoundPopupScript::PlayAnimation(const char* state) {
    if (roundAnimation && roundAnimation->HasState(state)) {
        roundAnimation->Play(state);
    } else if (std::string(state) == kWelcomeState) {
        WelcomeFadeOutComplete();
    } else {
        ResultsSlideoutComplete();
    }
}
