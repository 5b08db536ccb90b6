// Audio sources: a component that plays its clip (looped or not) and one-shots on the world clock.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio_backend.h"
#include "engine/audio_clip.h"
#include "engine/component.h"

namespace engine {

// A source keeps its own time: playback advances with the world's unscaled clock (sound does not
// slow down with the time scale) at the source's pitch, so that a clip that does not loop ends
// after its length divided by the pitch, whether or not any backend makes it heard. Every change
// is reported to the world's audio backend (World::audioSettings()).
//
// Play on a source that is disabled or whose object is inactive does nothing; disabling it (or
// deactivating its object) stops it, and enabling it plays its clip again when playOnAwake is set.
class AudioSource : public Component {
  public:
    ~AudioSource() override;

    const AudioClipRef& clip() const { return clip_; }
    // A different clip stops what the source is playing (its one-shots play on).
    void SetClip(AudioClipRef clip);
    float volume() const { return volume_; }
    // Kept within [0, 1]; applies at once to everything the source plays.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    // Kept within [0, 3] (0 holds the sound still); applies at once to everything it plays.
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    // A muted source plays on silently: its time goes on.
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Plays the clip from its start (again, when it was playing or paused).
    void Play();
    // Plays `clip` once over whatever the source plays, at volume × volumeScale; several may
    // sound at once. Stop, Pause, mute, volume and pitch of the source apply to them too.
    void PlayOneShot(AudioClipRef clip, float volumeScale = 1.0f);
    // Holds the clip and the one-shots where they are; UnPause goes on from there. UnPause on a
    // source that is not paused does nothing.
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot.
    void Stop();

    // The clip is sounding: played, not paused, not stopped, not yet at its end (one-shots do
    // not count).
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip (within the clip's length when looping); 0 when stopped.
    float time() const;
    // One-shots still sounding.
    int oneShotCount() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Voice {
        VoiceId id = 0;
        AudioClipRef clip;
        float volumeScale = 1.0f;
        bool loop = false;
        bool paused = false;
        double position = 0.0;  // seconds into the clip at `since`
        double since = 0.0;     // world unscaled time
    };

    double Now() const;
    double PositionOf(const Voice& voice, double now) const;
    bool Ended(const Voice& voice, double now) const;
    // Brings every voice's position up to now and forgets those that have ended.
    void Settle();
    float VolumeOf(const Voice& voice) const;
    AudioBackend& Backend() const;
    template <class Fn>
    void ForEachVoice(Fn&& fn);
    VoiceStart StartOf(const Voice& voice) const;
    Voice NewVoice(AudioClipRef clip, float volumeScale, bool loop);

    AudioClipRef clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
