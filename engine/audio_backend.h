// The audio output that sources report to, and the null output that records what it was told.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_clip.h"

namespace engine {

class Time;

// One sound being played: a source's clip, or one of its one-shots.
using VoiceId = std::uint64_t;

enum class SpeakerMode { Mono, Stereo };

// How the audio output runs; the crackle fix changes the buffer size and keeps the rest.
struct AudioConfiguration {
    SpeakerMode speakerMode = SpeakerMode::Stereo;
    int sampleRate = 48000;
    int dspBufferSize = 1024;  // sample frames per mix
    int numRealVoices = 32;
    int numVirtualVoices = 512;

    bool operator==(const AudioConfiguration&) const = default;
};

struct VoiceStart {
    VoiceId voice = 0;
    AudioClipRef clip;
    float volume = 1.0f;  // the voice's own loudness, 0 to 1, mute already applied
    float pitch = 1.0f;   // playback speed, 0 to 3
    bool loop = false;
};

// The sources decide what plays and keep time; a backend only makes it heard. Calls about a voice
// the backend no longer plays (it ended on its own) must be harmless. Everything runs on the main
// thread, inside or between frames.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void Play(const VoiceStart& start) = 0;
    // A one-shot: never loops, mixes with whatever its source plays.
    virtual void PlayOneShot(const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    // Scales every voice: the listener's volume, 0 while all sound is muted.
    virtual void SetListenerVolume(float volume) = 0;
    // The output restarts with `configuration`; every voice has been stopped before.
    virtual void Reset(const AudioConfiguration& configuration) = 0;
};

enum class AudioEventKind {
    Play,
    PlayOneShot,
    Stop,
    Pause,
    Resume,
    Volume,
    Pitch,
    ListenerVolume,
    Reset
};

// One call the null backend got. `clip` names the voice's clip (empty for world-wide calls);
// `volume` and `pitch` are those the call carried, or the voice's latest otherwise.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    double time = 0.0;  // the world's unscaled time of the call
    VoiceId voice = 0;
    // The clip's name, held by `clipRef`: an event keeps the clip rather than a copy of its name,
    // so that recording a sound never asks for memory.
    std::string_view clip;
    AudioClipRef clipRef;
    float volume = 0.0f;
    float pitch = 1.0f;
    bool loop = false;
    AudioConfiguration configuration;  // for Reset
};

// The latest events, oldest first, in a ring that is filled once and then written over in place:
// a game that plays sounds for hours keeps reusing the same slots (and their clip names'
// storage) instead of asking for memory.
class AudioEventLog {
  public:
    class const_iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = AudioEvent;
        using difference_type = std::ptrdiff_t;
        using pointer = const AudioEvent*;
        using reference = const AudioEvent&;

        const_iterator() = default;
        const_iterator(const AudioEventLog* log, std::size_t index) : log_(log), index_(index) {}
        reference operator*() const { return (*log_)[index_]; }
        pointer operator->() const { return &(*log_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++index_;
            return was;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

      private:
        const AudioEventLog* log_ = nullptr;
        std::size_t index_ = 0;
    };

    explicit AudioEventLog(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const AudioEvent& operator[](std::size_t i) const {
        return slots_[(first_ + i) % slots_.size()];
    }
    const AudioEvent& front() const { return (*this)[0]; }
    const AudioEvent& back() const { return (*this)[size_ - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    // The slot for a new event, the oldest one's once the log is full; the caller fills it.
    AudioEvent& Append();
    void Clear() {
        first_ = 0;
        size_ = 0;
    }

  private:
    std::size_t capacity_;
    std::vector<AudioEvent> slots_;
    std::size_t first_ = 0;
    std::size_t size_ = 0;
};

// Plays nothing and writes down every call, stamped with the world's clock: the world's default
// backend, and what tests read ("clip X played at time T with volume V"). A headless game runs on
// it for hours, so it keeps only the latest `capacity` events.
class NullAudioBackend : public AudioBackend {
  public:
    static constexpr std::size_t kDefaultCapacity = 10000;

    // Without a clock every event is stamped 0.
    explicit NullAudioBackend(const Time* clock = nullptr, std::size_t capacity = kDefaultCapacity)
        : clock_(clock), events_(capacity) {}

    void Play(const VoiceStart& start) override { RecordStart(AudioEventKind::Play, start); }
    void PlayOneShot(const VoiceStart& start) override {
        RecordStart(AudioEventKind::PlayOneShot, start);
    }
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override { Record(AudioEventKind::Pause, voice); }
    void Resume(VoiceId voice) override { Record(AudioEventKind::Resume, voice); }
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetListenerVolume(float volume) override;
    void Reset(const AudioConfiguration& configuration) override;

    const AudioEventLog& events() const { return events_; }
    std::vector<AudioEvent> EventsOf(AudioEventKind kind) const;
    // Every Play and PlayOneShot, in order.
    std::vector<AudioEvent> plays() const;
    void Clear() { events_.Clear(); }

  private:
    // Each voice's clip and latest settings, in a slot of its own by its number; a voice whose
    // slot a much newer one took is forgotten (one-shots end on their own without a Stop).
    struct Voice {
        VoiceId id = 0;  // 0: the slot is free
        AudioEvent settings;
    };
    AudioEvent& Record(AudioEventKind kind, VoiceId voice);
    void RecordStart(AudioEventKind kind, const VoiceStart& start);
    Voice* FindVoice(VoiceId voice);

    const Time* clock_;
    AudioEventLog events_;
    std::vector<Voice> voices_;
};

}  // namespace engine
