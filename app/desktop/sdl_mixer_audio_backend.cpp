/*
 * Plays a voice by synthesising its clip at the wanted pitch, converting the samples to the
 * device's format and starting them on a mixer channel. Converted sounds are cached and can be
 * shared by several voices. A voice is live while voices_ gives it a channel, owners_ names it for
 * that channel and the channel is playing; the control methods check this through Find, so a stale
 * id does nothing. Open must have succeeded before Start has any effect.
 */
#include "app/desktop/sdl_mixer_audio_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/desktop/tone_synth.h"
#include "engine/audio_settings.h"

namespace desktop {

namespace {

// Beyond this many synthesised sounds, the ones nothing plays are let go.
constexpr std::size_t kSoundCacheLimit = 256;
constexpr int kMaxMixerChannels = 256;

// Pitches that round alike share one sound, made at the pitch asked for first: 1.004 gives 100, as
// 1.0 does, and 1.006 gives 101.
int PitchKey(float pitch) {
    return static_cast<int>(std::lround(pitch * 100.0f));
}

// The finite test comes first because clamp would let NaN through; infinity becomes silence as
// well.
float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

// This body runs before the bytes member is destroyed, so the chunk goes before the samples it
// points into.
SdlMixerAudioBackend::Sound::~Sound() {
    if (chunk) Mix_FreeChunk(chunk);
}

bool SdlMixerAudioBackend::Open(const engine::AudioConfiguration& configuration) {
    if (open_) Close();
    if (!engine::AudioSettings::IsValid(configuration)) return false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // Remembered so that Close, or a failed open below, shuts down SDL audio only if it was
        // started here.
        ownsAudioSubsystem_ = true;
    }
    const int channels = configuration.speakerMode == engine::SpeakerMode::Mono ? 1 : 2;
    if (Mix_OpenAudio(configuration.sampleRate, AUDIO_S16SYS, channels,
                      configuration.dspBufferSize) != 0) {
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem_ = false;
        return false;
    }
    int rate = 0;
    int gotChannels = 0;
    Uint16 format = 0;
    // The device may settle on other values than those requested, so synthesis and conversion go
    // by what is reported here.
    Mix_QuerySpec(&rate, &format, &gotChannels);
    rate_ = rate;
    format_ = format;
    outputChannels_ = gotChannels;
    const int voices = std::clamp(configuration.numRealVoices, 1, kMaxMixerChannels);
    // Sized by the number of channels the mixer really allocated, so a channel number can index it
    // directly.
    owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(voices)), 0);
    open_ = true;
    return true;
}

void SdlMixerAudioBackend::Close() {
    if (!open_) return;
    // Playback stops first, so nothing is reading the samples when they are freed.
    Mix_HaltChannel(-1);
    voices_.clear();
    sounds_.clear();  // frees the chunks while the mixer is still open
    owners_.clear();
    Mix_CloseAudio();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsAudioSubsystem_ = false;
    open_ = false;
}

void SdlMixerAudioBackend::Reset(const engine::AudioConfiguration& configuration) {
    // Every voice was stopped before a reset; reopening drops the sounds made for the old rate.
    Close();
    Open(configuration);
}

const SdlMixerAudioBackend::Sound* SdlMixerAudioBackend::SoundFor(const engine::AudioClipRef& clip,
                                                                  float pitch) {
    const auto key = std::make_pair(clip.get(), PitchKey(pitch));
    if (auto it = sounds_.find(key); it != sounds_.end()) return it->second.second.get();
    // Done before the new sound is added, since no voice refers to that one yet. If every cached
    // sound is in use, the cache grows past the limit.
    if (sounds_.size() >= kSoundCacheLimit) DropUnusedSounds();

    const std::vector<float> samples = SynthesiseTone(*clip->generated, clip->length, pitch, rate_);
    if (samples.empty()) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, rate_, format_,
                          static_cast<Uint8>(outputChannels_), rate_) < 0) {
        return nullptr;
    }
    auto sound = std::make_unique<Sound>();
    const std::size_t inBytes = samples.size() * sizeof(float);
    // SDL converts in place, so the buffer needs room for the largest intermediate size: 1000 mono
    // floats take 4000 bytes, and a len_mult of 2 makes that 8000.
    sound->bytes.resize(inBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(sound->bytes.data(), samples.data(), inBytes);
    cvt.len = static_cast<int>(inBytes);
    cvt.buf = sound->bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    // The chunk stores this buffer's address and length, so the final size must be set before the
    // chunk is made.
    sound->bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    sound->chunk = Mix_QuickLoad_RAW(sound->bytes.data(), static_cast<Uint32>(sound->bytes.size()));
    if (!sound->chunk) return nullptr;
    // Moving the unique_ptr into the map leaves the Sound at the same address, so this pointer
    // stays valid until the entry is erased.
    const Sound* made = sound.get();
    sounds_.emplace(key, std::make_pair(clip, std::move(sound)));
    return made;
}

void SdlMixerAudioBackend::DropUnusedSounds() {
    for (auto it = sounds_.begin(); it != sounds_.end();) {
        const Sound* sound = it->second.second.get();
        bool used = false;
        for (auto& [id, voice] : voices_) {
            if (voice.sound == sound && Find(id)) used = true;
        }
        it = used ? std::next(it) : sounds_.erase(it);
    }
}

void SdlMixerAudioBackend::Start(const engine::VoiceStart& start, bool loop) {
    if (!open_ || !start.clip || !start.clip->generated) return;
    // Written as a negation so that NaN counts as held, like zero and negative pitches. A held
    // voice is made at normal pitch and paused at once.
    const bool held = !(start.pitch > 0.0f);
    const Sound* sound = SoundFor(start.clip, held ? 1.0f : start.pitch);
    if (!sound) return;
    const int channel = Mix_PlayChannel(-1, sound->chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(owners_.size())) return;  // every channel busy
    // From here on, an earlier voice that had this channel fails the ownership test in Find.
    owners_[static_cast<std::size_t>(channel)] = start.voice;
    Voice& voice = voices_[start.voice];
    voice = Voice{channel, Clamp01(start.volume), false, held, sound};
    ApplyVolume(voice);
    ApplyHold(voice);
}

SdlMixerAudioBackend::Voice* SdlMixerAudioBackend::Find(engine::VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return nullptr;
    const int channel = it->second.channel;
    // Channels are reused, so a playing channel alone proves nothing; it must still belong to this
    // id.
    if (owners_[static_cast<std::size_t>(channel)] != id || !Mix_Playing(channel)) {
        voices_.erase(it);
        return nullptr;
    }
    return &it->second;
}

// Unlike Find, this leaves a stale entry in place. A paused voice still counts as sounding,
// because Mix_Playing ignores pausing.
bool SdlMixerAudioBackend::IsSounding(engine::VoiceId voice) const {
    auto it = voices_.find(voice);
    if (!open_ || it == voices_.end()) return false;
    const int channel = it->second.channel;
    return owners_[static_cast<std::size_t>(channel)] == voice && Mix_Playing(channel) != 0;
}

void SdlMixerAudioBackend::ApplyVolume(const Voice& voice) const {
    // The mixer's full volume is 128: a voice at 0.5 under a listener at 0.5 gets 32.
    Mix_Volume(voice.channel, static_cast<int>(std::lround(voice.volume * listener_ * 128.0f)));
}

// The two reasons for silence are kept apart, so Resume does not release a voice held by its
// pitch, and a new pitch does not release a paused one.
void SdlMixerAudioBackend::ApplyHold(const Voice& voice) const {
    if (voice.paused || voice.held) {
        Mix_Pause(voice.channel);
    } else {
        Mix_Resume(voice.channel);
    }
}

void SdlMixerAudioBackend::Stop(engine::VoiceId id) {
    if (Voice* voice = Find(id)) {
        Mix_HaltChannel(voice->channel);
        voices_.erase(id);
    }
}

void SdlMixerAudioBackend::Pause(engine::VoiceId id) {
    if (Voice* voice = Find(id)) {
        voice->paused = true;
        ApplyHold(*voice);
    }
}

void SdlMixerAudioBackend::Resume(engine::VoiceId id) {
    if (Voice* voice = Find(id)) {
        voice->paused = false;
        ApplyHold(*voice);
    }
}

void SdlMixerAudioBackend::SetVolume(engine::VoiceId id, float volume) {
    if (Voice* voice = Find(id)) {
        voice->volume = Clamp01(volume);
        ApplyVolume(*voice);
    }
}

void SdlMixerAudioBackend::SetPitch(engine::VoiceId id, float pitch) {
    if (Voice* voice = Find(id)) {
        voice->held = !(pitch > 0.0f);
        ApplyHold(*voice);
    }
}

void SdlMixerAudioBackend::SetListenerVolume(float volume) {
    listener_ = Clamp01(volume);
    // The ids are copied first because Find may erase from voices_, which would invalidate an
    // iterator walking it.
    std::vector<engine::VoiceId> ids;
    for (const auto& [id, voice] : voices_) ids.push_back(id);
    for (engine::VoiceId id : ids) {
        if (const Voice* voice = Find(id)) ApplyVolume(*voice);
    }
}

}  // namespace desktop
