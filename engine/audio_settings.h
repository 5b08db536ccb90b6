// The world's audio output: its configuration and reset, the listener's volume and mute, and the
// backend every source reports to.
#pragma once

#include "engine/audio_backend.h"

namespace engine {

class World;

// One per world (World::audioSettings()).
class AudioSettings {
  public:
    explicit AudioSettings(World& world);
    AudioSettings(const AudioSettings&) = delete;
    AudioSettings& operator=(const AudioSettings&) = delete;

    const AudioConfiguration& GetConfiguration() const { return configuration_; }
    // Restarts the output with `configuration`. Like a device restart, it stops every source of
    // the world first (their sounds are cut; callers mute before and start their music again
    // after). A configuration the output cannot run with is refused, leaving everything as it
    // was: a buffer size that is not a power of two from 16 to 8192, a sample rate outside
    // 8000..192000 Hz, no real voice, or fewer virtual voices than real ones.
    bool Reset(const AudioConfiguration& configuration);
    static bool IsValid(const AudioConfiguration& configuration);
    int dspBufferSize() const { return configuration_.dspBufferSize; }

    // The listener: every voice is scaled by its volume (0 to 1), and silenced while muted.
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);
    bool muted() const { return muted_; }
    void SetMuted(bool muted);

    AudioBackend& backend() const { return *backend_; }
    // Where sources report from now on; nullptr goes back to the world's null backend. Sources
    // that are playing are stopped first, so that the old backend is left with nothing sounding;
    // the new one is told the configuration and the listener's volume.
    // A backend set here is not owned and must outlive the world.
    void SetBackend(AudioBackend* backend);
    NullAudioBackend& nullBackend() { return nullBackend_; }

    // A fresh id for a voice of this world.
    VoiceId NewVoice() { return ++lastVoice_; }

  private:
    void StopAllSources();
    void ReportListener();

    World& world_;
    NullAudioBackend nullBackend_;
    AudioBackend* backend_ = &nullBackend_;
    AudioConfiguration configuration_;
    float listenerVolume_ = 1.0f;
    bool muted_ = false;
    VoiceId lastVoice_ = 0;
};

}  // namespace engine
