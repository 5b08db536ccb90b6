// Sound clips: what a source plays, with a recipe the desktop can synthesise the sound from.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Sawtooth, Noise };

// A sound made from a waveform rather than a file: the pitch glides from the start to the end
// frequency over the clip, the loudness rises over the attack and falls over the release.
struct GeneratedSound {
    Waveform waveform = Waveform::Sine;
    float startFrequency = 440.0f;  // Hz
    float endFrequency = 440.0f;    // Hz
    float gain = 0.5f;              // peak amplitude, 0 to 1
    float attackSeconds = 0.01f;
    float releaseSeconds = 0.05f;
};

// Clips are made once (by the scenes) and shared: sources and backends hold them by
// AudioClipRef, so a clip outlives every voice that plays it.
struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds at pitch 1; a negative or non-finite length counts as 0
    std::optional<GeneratedSound> generated;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

inline AudioClipRef MakeAudioClip(std::string name, float lengthSeconds,
                                  std::optional<GeneratedSound> generated = std::nullopt) {
    return std::make_shared<const AudioClip>(
        AudioClip{std::move(name), lengthSeconds, std::move(generated)});
}

}  // namespace engine
