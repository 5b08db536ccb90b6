// Casts that refill with time, the hearts button, and the gift button with its pulsing alert.
#include <algorithm>

#include "core/game_manager_script.h"
#include "core/hud_timers.h"
#include "core/trace.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "ui/generic_popup_script.h"

void GameManagerScript::WireHearts() {
    hudHooks.checkForReplenishHearts = [this] { CheckForReplenishHearts(); };
}

void GameManagerScript::FindHeartsPulses() {
    if (!heartsPulseEffect && castsText)
        heartsPulseEffect = castsText->GetComponent<engine::Tween>();
    // The pulse starts switched off; CheckForReplenishHearts turns it on when the casts run low.
    if (heartsPulseEffect) heartsPulseEffect->SetEnabled(false);
    if (!dailyGiftAlertTween && giftBadge)
        dailyGiftAlertTween = giftBadge->GetComponent<engine::Tween>();
    if (dailyGiftAlertTween) {
        engine::Handle<GameManagerScript> self(this);
        dailyGiftAlertTween->OnComplete([self] {
            if (self) self->OnDailyGiftAlertTweenComplete();
        });
    }
}

// Turns the server time passed since heartsLostStartTime into whole casts and leaves the remainder
// running toward the next one. Two clocks are used: the local one only spaces the checks, while
// refills count by the server's time.
void GameManagerScript::CheckForReplenishHearts() {
    if (!session || !profile) return;
    const float now = world().time().time();
    if (now - lastHeartsCheckTime <= kHeartsCheckSeconds) return;
    PlayerProfile& p = *profile;
    const std::int64_t serverNow = session->serverTimeNow;
    // A start later than the server's time would make the elapsed time negative; pulled back to
    // now, it counts as 0.
    if (serverNow < p.heartsLostStartTime) p.heartsLostStartTime = serverNow;

    const std::int64_t interval = CastRefillIntervalSeconds(
        session->castRefillSeconds, p.TalentValue(talentTable, TALENT_TYPE_STAMINA_EFFICIENCY));
    const std::int64_t elapsed = serverNow - p.heartsLostStartTime;
    // An interval of 0 or less gives no refills, which also keeps the remainder further down from
    // dividing by zero.
    const std::int64_t refills = interval > 0 ? elapsed / interval : 0;
    if (refills >= 1) {
        const std::int64_t before = p.GetCastsRemaining();
        // At the maximum the count stays put while the start keeps moving on.
        p.SetCastsRemaining(before + std::min(refills, p.MaxCasts()));
        // The start moves to the last whole interval, not to now, so time already waited is kept.
        // With an interval of 600 and 1500 elapsed, 2 casts are due and the start becomes now -
        // 300, leaving 300 until the next.
        p.heartsLostStartTime = serverNow - elapsed % interval;
        if (p.GetCastsRemaining() != before) {
            Trace("hearts refill", {{"casts", std::to_string(p.GetCastsRemaining())}});
            // The server's copy follows, so a login elsewhere finds the same casts.
            if (mainServer) {
                mainServer->QueueRequest(FishingMessageId::FISHING_MESSAGE_ID_SEND_UPDATE_HEARTS,
                                         TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES, 3);
            }
        }
    }

    const bool heartsPopupOpen = outOfCastsPopup && outOfCastsPopup->activeInHierarchy();
    // The warning beats at one cast or none, but not while the popup about it is open or when
    // casts are unlimited.
    SetHeartsPulse(!heartsPopupOpen && p.GetCastsRemaining() <= 1 && !p.infiniteHearts);
    lastHeartsCheckTime = now;
}

void GameManagerScript::SetHeartsPulse(bool pulse) {
    // The periodic check asks for the same state again and again; returning when nothing changes
    // keeps a running pulse from being started over.
    if (!heartsPulseEffect || heartsPulseEffect->enabled() == pulse) return;
    heartsPulseEffect->SetEnabled(pulse);
    if (pulse) {
        heartsPulseEffect->Play();
    } else if (castsText) {
        // The tween can be stopped in mid-beat, so the text is put back to its normal size.
        castsText->transform().SetLocalScale(glm::vec3(1.0f));
    }
}

void GameManagerScript::ButtonPressedHearts() {
    if (!profile || profile->infiniteHearts) return;
    if (profile->GetCastsRemaining() >= profile->MaxCasts()) return;
    if (outOfCastsPopup && outOfCastsPopup->activeInHierarchy()) return;
    StartPopup(outOfCastsPopup, false, -1);
}

bool GameManagerScript::DailyGiftDue() const {
    // The comparison is strict: a gift whose time equals the server's time is not due yet.
    return profile && session && profile->nextGiftAvailableTic < session->serverTimeNow;
}

void GameManagerScript::ButtonPressedDailyGift() {
    // The orbs store opens whether or not a gift is due; only the gift popup, used when the store
    // has no GenericPopupScript, asks DailyGiftDue first.
    if (orbsStorePopup && orbsStorePopup->GetComponent<GenericPopupScript>()) {
        StartPopup(orbsStorePopup, true, 1);
        return;
    }
    OpenDailyGiftPopup();
}

void GameManagerScript::OpenDailyGiftPopup() {
    if (!DailyGiftDue()) return;
    StartPopup(giftPopup, true, 1);
}

void GameManagerScript::OnDailyGiftAlertTweenComplete() {
    // Back to the stored size, so the badge rests at it during the pause between beats.
    if (giftBadge) giftBadge->transform().SetLocalScale(giftBadgeScale);
    // A time to look at each frame rather than a sequence: the badge beats for as long as a gift
    // waits, and a sequence a beat would be made anew every time.
    giftAlertRestartTime = world().time().time() + kGiftAlertPauseSeconds;
}

void GameManagerScript::RestartDailyGiftAlertWhenDue() {
    // A negative time means that no restart is planned.
    if (giftAlertRestartTime < 0.0f || world().time().time() < giftAlertRestartTime) return;
    // Cleared before the badge is looked at, so each completed beat leads to one restart at most;
    // the next is planned when the tween completes again.
    giftAlertRestartTime = -1.0f;
    if (giftBadge && giftBadge->activeInHierarchy() && dailyGiftAlertTween) {
        dailyGiftAlertTween->Play();
    }
}
