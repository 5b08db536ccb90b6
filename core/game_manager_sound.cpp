// The game manager's sound effects and music, the fade, the crackle fix and the wake-up step
// that brings the stored audio and touch settings into effect. The lake's ambient sound follows
// the sound-effects option at wake-up (core/game_manager_script.cpp) and in the settings popup.
#include <algorithm>
#include <string>

#include "core/audio_clip_table.h"
#include "core/game_audio.h"
#include "core/game_manager_script.h"
#include "core/music_rules.h"
#include "core/touch_sensitivity.h"
#include "core/trace.h"
#include "engine/scene_object.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_slider.h"
#include "engine/world.h"

namespace {

// Time over which FadeMusicVolumeOut takes a track from its current volume down to silence.
constexpr float kFadeSeconds = 1.0f;

// Without a loaded profile music counts as off, so PlayMusic starts nothing before the saved
// options are there.
bool MusicOn() {
    return GameManagerScript::profile && GameManagerScript::profile->musicOption == MUSIC_OPTION_ON;
}

// A reference the scene set by hand wins over the one found by name.
void Adopt(engine::Handle<engine::AudioSource>& field,
           const engine::Handle<engine::AudioSource>& found) {
    if (!field) field = found;
}

}  // namespace

// A missing profile means silence, as it does for music.
bool GameManagerScript::SoundEffectsOn() {
    return profile && profile->soundEffectsOption == 1;
}

// Quietly does nothing when effects are off, the clip is the none value or the clip lies outside
// the table, so callers need no checks of their own. The trace is written before the source is
// tested: it records the request even in a scene without an effects source.
void GameManagerScript::PlaySound(bool randomPitch, AUDIO_CLIP clip) {
    if (clip == AUDIO_CLIP_NONE || !SoundEffectsOn()) return;
    // The clip value is used directly as an index into audioClips. While that table is still
    // empty, each clip ends here.
    if (clip < 0 || static_cast<std::size_t>(clip) >= audioClips.size()) return;
    if (TraceSoundsEnabled()) Trace("sound", {{"clip", std::to_string(clip)}});
    if (!soundEffectsSource) return;
    // The pitch belongs to the source as a whole: effects still sounding change with it.
    soundEffectsSource->SetPitch(randomPitch ? world().random().Range(0.95f, 1.05f)
                                             : defaultSoundEffectsPitch);
    // One-shot playback lets effects overlap instead of cutting off the one before.
    soundEffectsSource->PlayOneShot(audioClips[static_cast<std::size_t>(clip)]);
}

void GameManagerScript::PlaySound(bool randomPitch, const std::vector<AUDIO_CLIP>& clips) {
    if (clips.empty()) return;
    // The pick is used as an index unchecked, so the upper bound must stay exclusive: three clips
    // give 0, 1 or 2. The draw happens before the sound option is tested, so it uses up a random
    // number even when effects are off.
    const int pick = world().random().Range(0, static_cast<int>(clips.size()));
    PlaySound(randomPitch, clips[static_cast<std::size_t>(pick)]);
}

// Both values are checked before anything else because the track indexes musicSources. The request
// is then traced ahead of the option test, so the trace shows what was asked for, not what was
// heard.
void GameManagerScript::PlayMusic(AUDIO_MUSIC_PLAY_TYPE playType, AUDIO_MUSIC track) {
    if (track < 0 || track >= MAX_NUM_AUDIO_MUSIC) return;
    if (playType < 0 || playType >= MAX_NUM_AUDIO_MUSIC_PLAY_TYPES) return;
    Trace("music", {{"play", std::to_string(playType)}, {"track", std::to_string(track)}});
    const engine::Handle<engine::AudioSource> source =
        musicSources[static_cast<std::size_t>(track)];
    // With music off, any request for the main theme, play included, ends as a pause if it is
    // sounding.
    if (track == AUDIO_MUSIC_MAIN_THEME) {
        if (!MusicOn()) {
            if (source && source->isPlaying()) source->Pause();
            return;
        }
    } else if (!MusicOn()) {
        return;
    }

    // The rule table turns track and play type into one action, so the switch below needs no
    // knowledge of single tracks.
    const MusicAction action = MusicActionFor(track, playType);
    // The mute pair comes before the test for a missing source because it also switches the
    // effects source, which has to happen even if the track has none.
    if (action == MusicAction::MuteWithEffects || action == MusicAction::UnmuteWithEffects) {
        const bool mute = action == MusicAction::MuteWithEffects;
        if (source && (mute ? source->isPlaying() : source->mute())) source->SetMute(mute);
        if (soundEffectsSource) soundEffectsSource->SetMute(mute);
        return;
    }
    if (!source) return;
    const bool playing = source->isPlaying();
    switch (action) {
        case MusicAction::PlayAtSceneVolumeIfIdle:
            if (playing) break;
            // A fade leaves the source at volume 0 and does not put it back. Without this line a
            // track that was faded out would start again unheard.
            source->SetVolume(caughtFishMusicVolume);
            source->Play();
            break;
        case MusicAction::PlayIfIdle:
            if (!playing) source->Play();
            break;
        case MusicAction::PauseIfPlaying:
            if (!playing) break;
            [[fallthrough]];
        case MusicAction::Pause:
            source->Pause();
            break;
        case MusicAction::UnpauseIfIdle:
            if (!playing) source->UnPause();
            break;
        case MusicAction::FadeIfPlaying:
            if (!playing) break;
            [[fallthrough]];
        // The fade runs over later frames and ends by asking PlayMusic to stop the track. The
        // handle lets that last step be skipped if the manager is gone by then.
        case MusicAction::Fade: {
            engine::Handle<GameManagerScript> self(this);
            StartSequence(FadeMusicVolumeOut(source, track, [self](AUDIO_MUSIC faded) {
                if (self) self->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, faded);
            }));
            break;
        }
        case MusicAction::StopIfPlaying:
            if (!playing) break;
            [[fallthrough]];
        case MusicAction::Stop:
            source->Stop();
            break;
        default:
            break;
    }
}

// Lowers the volume a little each frame. From a start volume of 0.8, a fraction of 0.5 gives 0.4.
// Once the fraction passes 1 the volume is set to 0, and onDone runs a frame later, from the top
// of the loop. The parameters are taken by value because they must outlive the call that started
// the sequence.
engine::Sequence GameManagerScript::FadeMusicVolumeOut(engine::Handle<engine::AudioSource> source,
                                                       AUDIO_MUSIC track, MusicDoneHandler onDone) {
    if (!source) co_return;
    const engine::Time* clock = &source->world().time();
    const float startVolume = source->volume();
    const float startTime = clock->time();
    bool done = false;
    while (true) {
        if (done) {
            if (onDone) onDone(track);
            co_return;
        }
        float t = TimedFraction(clock->time(), startTime, kFadeSeconds);
        if (t > 1.0f) {
            done = true;
            t = 1.0f;
        }
        source->SetVolume(startVolume * (1.0f - std::clamp(t, 0.0f, 1.0f)));
        co_await engine::NextFrame();
        // The source can disappear during the wait. The sequence then ends without calling onDone,
        // since there is nothing left to stop.
        if (!source) co_return;
    }
}

void GameManagerScript::SetDSPForSoundIssueFix(int dspBufferSize) {
    DebugLog("SetDSPForSoundIssueFix: Setting DSP to: " + std::to_string(dspBufferSize));
    // The current configuration is read first and written back whole, so only the buffer size
    // changes.
    engine::AudioConfiguration configuration = world().audioSettings().GetConfiguration();
    configuration.dspBufferSize = dspBufferSize;
    world().audioSettings().Reset(configuration);
}

void GameManagerScript::ApplyStoredAudioSettings() {
    if (!profile) return;
    // The settings popup holds one slider: the touch sensitivity.
    const engine::Handle<engine::Slider> slider =
        settingsPopup ? settingsPopup->GetComponentInChildren<engine::Slider>(true) : nullptr;
    if (slider) {
        // The fitted value goes back into the profile as well as the slider, so the two agree.
        // Setting it without notifying keeps the slider's change handler from treating this as the
        // player's own move.
        profile->touchSensitivity = SensitivityForSlider(profile->touchSensitivity, *slider);
        slider->SetValueWithoutNotify(profile->touchSensitivity);
    }
    if (profile->soundCrackleFixOption == 1) {
        DebugLog(
            "NOTICE: Setting sound DSP buffer size for crackling/popping noise fix!\n"
            "If sounds are not working correclty, turn it off in settings!");
        SetDSPForSoundIssueFix(crackleFixDspBufferSize);
    }
}

// Wake-up, right after the saved profile is loaded.
void GameManagerScript::ApplyAudioAndTouchSettings() {
    // The clip tables are built only when empty, so tables that are already filled stay as they
    // are.
    if (audioClips.empty()) audioClips = BuildAudioClips();
    if (voiceClips.empty()) voiceClips = BuildVoiceClips();
    const GameAudioSources found = FindGameAudio(world());
    Adopt(soundEffectsSource, found.soundEffects);
    for (std::size_t track = 0; track < musicSources.size(); ++track) {
        Adopt(musicSources[track], found.music[track]);
    }

    ApplyStoredAudioSettings();
    // The volume is read after the sources are adopted and before a fade can lower it, so it is
    // the scene's own value.
    if (const auto& caught = musicSources[AUDIO_MUSIC_CAUGHT_FISH]) {
        caughtFishMusicVolume = caught->volume();
    }
    // Read before an effect with random pitch has played; PlaySound returns to this pitch for
    // plain effects.
    if (soundEffectsSource) defaultSoundEffectsPitch = soundEffectsSource->pitch();
}
