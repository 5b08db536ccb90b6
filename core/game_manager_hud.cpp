// The heads-up display's once-a-frame refresh: level, weight, battle, casts, timers, fish, trace.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/duration_formatter.h"
#include "core/framerate_script.h"
#include "core/game_manager_script.h"
#include "core/hud_timers.h"
#include "core/number_text.h"
#include "core/scene_toggle.h"
#include "core/trace.h"
#include "engine/particle_system.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"

namespace {

// Formats with one digit after the point, so 59.94 reads "59.9". snprintf never writes past the
// buffer, however long the number.
std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

// Splits the refresh in two: the calm part pauses with the game state, while the frame rate, the
// rod button's effect, the currency counting and the battle hook run every time. The trace comes
// last, so it reports the values left by the steps before it.
void GameManagerScript::UpdateHud() {
    if (!session || !profile) return;
    // From the strike to the end of the fight the HUD keeps still.
    if (IsCalmGameState()) UpdateCalmHud();
    if (frameRateText) WriteText(frameRateText, OneDecimal(FramerateScript::GetFPS()));
    UpdateRodButtonEffect();
    KeepCurrencyCounting();
    RunHook(hudHooks.settleBattle);
    // The connecting overlay is the start-up step's to hide: it keeps it up for a banned player.
    TraceHudChange();
}

// The order matters in places: the battle is looked up first, and the hearts hook runs before the
// casts texts, so that a change it makes to the casts shows in the same frame.
void GameManagerScript::UpdateCalmHud() {
    // Levels are stored from 0 and shown from 1, so a stored 4 reads "5".
    WriteText(levelText, std::to_string(std::int64_t{profile->curLevel} + 1));
    WriteText(weightText, OuncesToString(profile->todaysOunces, true));
    // Asked once and handed to both users below, so the battle panel and the countdown agree
    // within a frame. An unset hook means no battle.
    const std::optional<HudBattleView> battle =
        hudHooks.battleNow ? hudHooks.battleNow() : std::nullopt;
    UpdateBattleAndWeight(battle);
    RunHook(hudHooks.checkForReplenishHearts);
    UpdateCastsTexts();
    UpdateTimers();
    UpdateContestCountdown(battle);
    WriteText(lakeNameText, GetLake(lakeDefinitions, profile->currentLake).lakeName);
    // The rod target and the fish it points at first, so that the upkeep's size labels follow
    // this frame's aim.
    RunHook(hudHooks.placeRodTarget);
    UpkeepFishPopulation();
    if (hudHooks.rodPowerName) WriteText(rodPowerText, hudHooks.rodPowerName());
    UpdateAlertBadges();
}

void GameManagerScript::UpdateBattleAndWeight(const std::optional<HudBattleView>& battle) {
    if (battle) {
        // The weight text and the battle panel trade places, but only on the frame the panel
        // switches; between switches weightText's visibility is left alone.
        if (SetShown(battlePanel, true)) SetShown(weightText, false);
        WriteText(battlePlayerNameText, profile->nickname);
        WriteText(battlePlayerOuncesText, OuncesToString(profile->battleOunces, true));
        WriteText(battleOpponentNameText, battle->opponentName);
        WriteText(battleOpponentOuncesText, OuncesToString(battle->opponentOunces, true));
        SetTextColor(fishCaughtText, kHudYellow);
        WriteText(fishCaughtText, "You're in a Battle!");
        return;
    }
    if (SetShown(battlePanel, false)) SetShown(weightText, true);
    SetTextColor(fishCaughtText, kHudWhite);
    // The buffer keeps its capacity between frames, so building the line seldom has to allocate.
    thread_local std::string line;
    line.assign("Fish Caught: ");
    line += FormatWholeNumber(profile->todaysBassCount);
    WriteText(fishCaughtText, line);
}

// With unlimited casts the marker replaces the count, and the method returns before any refill
// time is worked out.
void GameManagerScript::UpdateCastsTexts() {
    if (profile->infiniteHearts) {
        SetShown(unlimitedHeartsMarker, true);
        WriteText(castsText, "");
        WriteText(castsZeroText, "");
        WriteText(castsTimerText, "");
        return;
    }
    SetShown(unlimitedHeartsMarker, false);
    // An overdue refill (or a refill setting of 0) waits for nothing: both timers stop at 0.
    const std::int64_t wait = std::max<std::int64_t>(
        0, CastRefillWait(session->castRefillSeconds,
                          profile->TalentValue(talentTable, TALENT_TYPE_STAMINA_EFFICIENCY),
                          profile->heartsLostStartTime, session->serverTimeNow));
    const std::int64_t casts = profile->GetCastsRemaining();
    // The refill time moves between two labels. With casts left it goes to castsTimerText2 and the
    // count reads like "3 / 5"; at zero the count gives way to a separate "0" and the time goes to
    // castsTimerText. Each branch blanks the labels the other one fills, or old text would stay on
    // screen.
    if (casts >= 1) {
        WriteText(castsText, std::to_string(casts) + " / " + std::to_string(profile->MaxCasts()));
        WriteText(castsZeroText, "");
        WriteText(castsTimerText, "");
        WriteText(castsTimerText2, DurationFormatter::FormatDuration(wait));
    } else {
        WriteText(castsText, "");
        WriteText(castsZeroText, "0");
        WriteText(castsTimerText, DurationFormatter::FormatDuration(wait));
        WriteText(castsTimerText2, " ");
    }
}

void GameManagerScript::UpdateTimers() {
    const std::int64_t now = session->serverTimeNow;
    const std::optional<std::int64_t> talentLeft =
        TalentUpgradeSecondsLeft(talentTable, *profile, now);
    // No running upgrade and one whose time has already passed both leave the label blank, so a
    // negative duration is never shown.
    WriteText(talentTimerText, talentLeft && *talentLeft >= 0
                                   ? DurationFormatter::FormatDuration(*talentLeft)
                                   : std::string());
    // This method fills the frenzy timer and hides its panel, but does not show the panel. Once
    // the end time has passed the text goes blank, even if the frenzy still counts as on.
    if (IsFishFrenzyOn()) {
        const std::int64_t left = session->fishFrenzyEndTime - now;
        WriteText(fishFrenzyTimerText,
                  left >= 0 ? DurationFormatter::FormatDuration(left) : std::string());
    } else {
        SetShown(fishFrenzyPanel, false);
    }
}

void GameManagerScript::UpdateContestCountdown(const std::optional<HudBattleView>& battle) {
    const std::int64_t now = session->serverTimeNow;
    // Stored before the early returns below, so the session's value is refreshed even while the
    // label shows a battle or nothing.
    session->tournamentSecondsLeft =
        ContestSecondsLeft(now, session->contestPeriodOffsetHours, session->contestPeriodSeconds);
    // With battleJoined at 1 or 2 the battle's own end time is counted down. At 0 with a battle
    // present, the contest's time is shown under a label naming both; in other cases the label
    // names the tournament alone.
    if (battle && (profile->battleJoined == 1 || profile->battleJoined == 2)) {
        SetTextColor(contestCountdownText, kHudWhite);
        WriteText(contestCountdownText,
                  "Battle Ends " + DurationFormatter::FormatDuration(battle->endTime - now));
        return;
    }
    // Until the server has said how long a contest lasts there is nothing to count down.
    if (session->contestPeriodSeconds <= 0) {
        WriteText(contestCountdownText, "");
        return;
    }
    const char* label =
        battle && profile->battleJoined == 0 ? "Tournament / Battle Ends " : "Tournament Ends ";
    SetTextColor(contestCountdownText, ContestCountdownColor(session->tournamentSecondsLeft));
    // Built in place each frame; WriteText leaves the label alone while the text stands.
    thread_local std::string line;
    line.assign(label);
    line += DurationFormatter::FormatDuration(session->tournamentSecondsLeft);
    WriteText(contestCountdownText, line);
}

// The effect runs only while the rod button is shown, can be pressed and the streak bonus is above
// 0. Comparing with isPlaying means Play and Stop are called on a change only, so a running effect
// is not restarted every frame.
void GameManagerScript::UpdateRodButtonEffect() {
    if (!rodButtonEffect) return;
    const auto particles = rodButtonEffect->GetComponent<engine::ParticleSystem>();
    if (!particles) return;
    const auto button =
        rodButton ? rodButton->GetComponent<engine::Button>() : engine::Handle<engine::Button>();
    // The tests run left to right: the button is checked before it is asked, and the hook before
    // it is called.
    const bool lit = IsShown(rodButton) && button && button->interactable() &&
                     hudHooks.streakBonusPercent && hudHooks.streakBonusPercent() > 0;
    if (lit && !particles->isPlaying()) {
        particles->Play();
    } else if (!lit && particles->isPlaying()) {
        particles->Stop();
    }
}

void GameManagerScript::TraceHudChange() {
    // These four values are compared as a whole with the last traced set, so one line is written
    // when any of them changes and none otherwise. The positions must match the keys below; the
    // level is counted from 1, as the HUD shows it.
    const std::array<std::int64_t, 4> shown = {profile->GetCastsRemaining(), profile->GetCoins(),
                                               profile->GetOrbs(),
                                               std::int64_t{profile->curLevel} + 1};
    if (tracedHud_ == shown) return;
    tracedHud_ = shown;
    Trace("hud", {{"casts", std::to_string(shown[0])},
                  {"coins", std::to_string(shown[1])},
                  {"orbs", std::to_string(shown[2])},
                  {"level", std::to_string(shown[3])}});
}

// An empty handle or an object without a text component is passed over, so callers need not check
// for labels the scene lacks.
void GameManagerScript::SetTextColor(const ObjectHandle& textObject, glm::vec4 color) {
    if (!textObject) return;
    if (auto label = textObject->GetComponent<engine::Text>()) label->SetColor(color);
}
