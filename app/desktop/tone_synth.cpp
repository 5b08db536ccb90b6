/*
 * Renders a recipe sample by sample, as the waveform at a running phase times gain and envelope.
 * Pitch is worked into length, frequencies and envelope times before the loop, which then counts
 * output seconds. The phase is summed step by step, so a gliding frequency bends the wave without
 * jumps.
 */
#include "app/desktop/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace desktop {

namespace {

bool Positive(float v) {
    return std::isfinite(v) && v > 0.0f;
}

float Clamp01(float v) {
    // std::clamp would let NaN through; here NaN and even an infinite gain become 0, which is
    // silence.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// Attack and release never overlap: when together they are longer than the sound, both shrink
// in proportion, so a short blip still rises and falls.
struct Envelope {
    double attack;
    double release;
    double length;

    // The lower ramp wins: with attack 0.1, release 0.2 and length 1, both t = 0.05 and t = 0.9
    // give 0.5. A zero ramp is skipped, which also avoids dividing by zero.
    float At(double t) const {
        float level = 1.0f;
        if (attack > 0.0 && t < attack) level = static_cast<float>(t / attack);
        const double untilEnd = length - t;
        if (release > 0.0 && untilEnd < release) {
            level = std::min(level, static_cast<float>(std::max(untilEnd, 0.0) / release));
        }
        return level;
    }
};

Envelope MakeEnvelope(const engine::GeneratedSound& sound, double length, float pitch) {
    double attack = Positive(sound.attackSeconds) ? sound.attackSeconds / pitch : 0.0;
    double release = Positive(sound.releaseSeconds) ? sound.releaseSeconds / pitch : 0.0;
    if (attack + release > length) {
        // Attack 0.3 and release 0.1 in a 0.2 second sound shrink by 0.5 to 0.15 and 0.05, so they
        // just meet.
        const double shrink = length / (attack + release);
        attack *= shrink;
        release *= shrink;
    }
    return {attack, release, length};
}

float Wave(engine::Waveform waveform, double phase, std::uint32_t& noise) {
    using engine::Waveform;
    const double cycle = phase - std::floor(phase);  // 0..1 within the period
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
        case Waveform::Square:
            return cycle < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
        case Waveform::Sawtooth:
            return static_cast<float>(2.0 * cycle - 1.0);
        case Waveform::Noise:
            // Xorshift never leaves zero once there, so the caller's seed must not be zero. The
            // division then spreads the 32-bit state over -1 to 1.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

}  // namespace

std::vector<float> SynthesiseTone(const engine::GeneratedSound& sound, float lengthSeconds,
                                  float pitch, int sampleRate) {
    if (!Positive(lengthSeconds) || !Positive(pitch) || sampleRate <= 0) return {};
    const double length =
        std::min(static_cast<double>(lengthSeconds) / pitch, static_cast<double>(kMaxSynthSeconds));
    // Rounds down, so a length under one sample gives an empty result.
    const auto count = static_cast<std::size_t>(length * sampleRate);
    std::vector<float> samples(count);

    const double from = Positive(sound.startFrequency) ? sound.startFrequency * pitch : 0.0;
    const double to = Positive(sound.endFrequency) ? sound.endFrequency * pitch : 0.0;
    const float gain = Clamp01(sound.gain);
    const Envelope envelope = MakeEnvelope(sound, length, pitch);
    std::uint32_t noise = 0x9e3779b9u;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        samples[i] = gain * envelope.At(t) * Wave(sound.waveform, phase, noise);
        // A straight glide: from 400 to 800 Hz the halfway frequency is 600, which at 48000
        // samples a second moves the phase by 0.0125 periods.
        const double frequency = from + (to - from) * (t / length);
        phase += frequency / sampleRate;
    }
    return samples;
}

}  // namespace desktop
