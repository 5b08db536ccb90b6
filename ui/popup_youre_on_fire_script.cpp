/*
 * Runs the celebration for a coin streak or a fish frenzy. PopupInitialize hides the fishing
 * areas, pauses the theme and starts the effect of the launched type; the animation's events then
 * drive the sounds and the stop of the particles. The final event only sets animationDone, and
 * Update acts on it: it restores the areas, starts the frenzy's clock if needed and closes.
 */
#include "ui/popup_youre_on_fire_script.h"

#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/ui_area.h"
#include "engine/scene_object.h"
#include "profile/talent_definition.h"

// These names are the ones the celebration clip raises, so renaming one side alone would silence a
// step or, for AnimationCompleteEvent, leave the popup open.
PopupYoureOnFireScript::PopupYoureOnFireScript() {
    RegisterMessage("PlayYourOnFireSound", [this] { PlayYourOnFireSound(); });
    RegisterMessage("SlideOneSound", [this] { SlideOneSound(); });
    RegisterMessage("PlayHitSound", [this] { PlayHitSound(); });
    RegisterMessage("PlayEndSound", [this] { PlayEndSound(); });
    RegisterMessage("StopParticleEffect", [this] { StopParticleEffect(); });
    RegisterMessage("AnimationCompleteEvent", [this] { AnimationCompleteEvent(); });
}

// Guards the two arrays indexed by type, since exciterType comes straight from the launch
// parameter.
bool PopupYoureOnFireScript::HasKnownType() const {
    return exciterType >= 0 && exciterType < MAX_NUM_EXCITER_TYPES;
}

void PopupYoureOnFireScript::ShowFishingAreas(bool shown) {
    if (!gameManager) return;
    gameManager->ShowSideArea(shown);
    gameManager->ShowBottomArea(shown);
    gameManager->ShowHeaderArea(shown);
}

void PopupYoureOnFireScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    exciterType = launchRecord.param;

    ShowFishingAreas(false);
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PAUSE, AUDIO_MUSIC_MAIN_THEME);
    // Drops a completion left from an earlier run, which would otherwise close this opening on its
    // first update.
    animationDone = false;

    if (exciterType == EXCITER_TYPE_FISH_FRENZY) {
        if (gameManager) gameManager->PlaySound(AUDIO_CLIP_FISH_FRENZY_EXCITER);
        SetText(titleText, "FISH FRENZY!");
        SetText(subtitleText, "All Big Bass for a Short Time!");
    } else if (exciterType == EXCITER_TYPE_ON_FIRE) {
        if (gameManager) gameManager->PlaySound(AUDIO_CLIP_ON_FIRE_EXCITER);
        SetOnFireTexts();
    }

    // A launch value that is no kind of exciter still plays the animation and closes, but it
    // indexes no effect.
    if (HasKnownType()) {
        if (const auto& particles = exciterParticles[TypeIndex()]) {
            // The builder leaves the effect's object inactive, so it is activated before Play.
            particles->gameObject().SetActive(true);
            particles->Play();
        }
        const engine::AudioClipRef& clip = exciterClips[TypeIndex()];
        if (clip && exciterAudio) {
            exciterAudio->SetClip(clip);
            // With sound effects off the clip is assigned but stays silent.
            if (GameManagerScript::SoundEffectsOn()) exciterAudio->Play();
        }
    }
    // The animation is the entrance: no scale-in.
    PopupInitializePost(launch);
}

void PopupYoureOnFireScript::SetOnFireTexts() {
    if (!gameManager) return;
    const CatchStreak& streak = gameManager->streak;
    // The bonus decides the title: exactly the first tier's percent reads as getting hot, any
    // other value as on fire. A bonus of 25 would give the subtitle "+25% COIN BONUS".
    const int percent = streak.GetCoinBonusPercent();
    SetText(titleText,
            percent == streak.tier1BonusPercent ? "YOU'RE GETTIN' HOT!" : "YOU'RE ON FIRE!");
    SetText(subtitleText, "+" + std::to_string(percent) + "% COIN BONUS\nUNTIL YOU MISS!");
}

void PopupYoureOnFireScript::Update() {
    if (animationDone) {
        // Cleared first, so one completion is handled once.
        animationDone = false;
        // Only an opening closes: an animation that ran on a popup nobody opened ends nothing.
        if (isOpen) {
            if (exciterAudio) exciterAudio->Stop();
            ShowFishingAreas(true);
            if (exciterType == EXCITER_TYPE_FISH_FRENZY) {
                // The clock starts as the popup closes, so the celebration does not use up frenzy
                // time.
                StartFishFrenzyClock();
                if (gameManager) gameManager->ShowUIArea(true, UI_AREA_MAIN_GAME);
            }
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}

// Sets the end from the current clock, replacing any earlier end time instead of adding to it.
// Without a profile or game manager the base length still applies.
void PopupYoureOnFireScript::StartFishFrenzyClock() {
    SessionRecord* session = GameManagerScript::session.get();
    if (!session) return;
    session->fishFrenzyEndTime = session->GetClock() + FISH_FRENZY_BASE_SECONDS;
    const PlayerProfile* profile = GameManagerScript::profile.get();
    if (!profile || !gameManager) return;
    const int effect =
        profile->GetTalentEffect(gameManager->talentTable, TALENT_TYPE_FRENZY_EFFICIENCY);
    if (effect < 1) return;
    // The percent of the base length is worked in single precision; the small nudge keeps a
    // whole second that float rounding left just below it.
    const float extra =
        static_cast<float>(effect) / 100.0f * static_cast<float>(FISH_FRENZY_BASE_SECONDS);
    // The cast drops fractions. If the base were 60 seconds, an effect of 15 would add 9 seconds,
    // while an effect of 1 would give 0.6 and add nothing.
    session->fishFrenzyEndTime += static_cast<std::int64_t>(static_cast<double>(extra) + 0.001);
}

void PopupYoureOnFireScript::PopupCleanup() {
    // Only a closing that happens resumes the theme its opening paused.
    if (isOpen && gameManager) {
        // Tested and resumed before the base class does its own cleanup, while isOpen still tells
        // whether this opening was live.
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_MAIN_THEME);
    }
    GenericPopupScript::PopupCleanup();
}

void PopupYoureOnFireScript::PlayYourOnFireSound() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_BEGIN_BATTLE);
}

void PopupYoureOnFireScript::SlideOneSound() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_ENTERED_TOURNAMENT);
}

void PopupYoureOnFireScript::PlayHitSound() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_HIT_04);
}

void PopupYoureOnFireScript::PlayEndSound() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_END_BATTLE);
}

// Undoes what PopupInitialize switched on, returning the object to the inactive state the next
// opening expects. An unknown type started no effect, so there is nothing to stop.
void PopupYoureOnFireScript::StopParticleEffect() {
    if (!HasKnownType()) return;
    if (const auto& particles = exciterParticles[TypeIndex()]) {
        particles->Stop();
        particles->gameObject().SetActive(false);
    }
}

// Only records the end; closing is left to Update, outside the animation's event call.
void PopupYoureOnFireScript::AnimationCompleteEvent() {
    animationDone = true;
}
