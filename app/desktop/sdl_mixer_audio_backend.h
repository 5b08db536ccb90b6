// The audio backend of the desktop: every clip is synthesised from its recipe and mixed by
// SDL2_mixer.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <cstddef>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio_backend.h"

namespace desktop {

// Opening can fail (no sound device, a refused configuration): the backend then stays closed
// and every call does nothing, so the game plays on in silence. A voice is one mixer channel; a
// voice that ended by itself, or whose channel another voice took over, is left alone.
//
// The mixer has no playback speed: a voice's pitch is baked into its samples when it starts (a
// later change is heard from the next play), except that a pitch of 0 holds the voice still.
class SdlMixerAudioBackend : public engine::AudioBackend {
  public:
    SdlMixerAudioBackend() = default;
    ~SdlMixerAudioBackend() override { Close(); }
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    bool Open(const engine::AudioConfiguration& configuration = {});
    void Close();
    bool isOpen() const { return open_; }
    // What the device gave us, once open.
    int sampleRate() const { return rate_; }
    int outputChannels() const { return outputChannels_; }
    int mixerChannels() const { return static_cast<int>(owners_.size()); }
    bool IsSounding(engine::VoiceId voice) const;
    std::size_t cachedSounds() const { return sounds_.size(); }

    void Play(const engine::VoiceStart& start) override { Start(start, start.loop); }
    void PlayOneShot(const engine::VoiceStart& start) override { Start(start, false); }
    void Stop(engine::VoiceId voice) override;
    void Pause(engine::VoiceId voice) override;
    void Resume(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    void SetPitch(engine::VoiceId voice, float pitch) override;
    void SetListenerVolume(float volume) override;
    void Reset(const engine::AudioConfiguration& configuration) override;

  private:
    struct Sound {
        std::vector<Uint8> bytes;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
        ~Sound();
    };
    struct Voice {
        int channel = -1;
        float volume = 1.0f;
        bool paused = false;  // asked to pause
        bool held = false;    // held still by pitch 0
        const Sound* sound = nullptr;
    };

    void Start(const engine::VoiceStart& start, bool loop);
    const Sound* SoundFor(const engine::AudioClipRef& clip, float pitch);
    // The voice while it still owns its channel; forgets it otherwise.
    Voice* Find(engine::VoiceId voice);
    void ApplyVolume(const Voice& voice) const;
    void ApplyHold(const Voice& voice) const;
    void DropUnusedSounds();

    bool open_ = false;
    bool ownsAudioSubsystem_ = false;
    int rate_ = 0;
    int outputChannels_ = 0;
    Uint16 format_ = 0;
    float listener_ = 1.0f;
    // Keyed by clip and pitch in hundredths; the clip reference keeps the recipe alive.
    std::map<std::pair<const engine::AudioClip*, int>,
             std::pair<engine::AudioClipRef, std::unique_ptr<Sound>>>
        sounds_;
    std::unordered_map<engine::VoiceId, Voice> voices_;
    std::vector<engine::VoiceId> owners_;  // per mixer channel, the voice that last took it
};

}  // namespace desktop
