/*
 * Checks SynthesiseTone purely from the samples it returns, so no audio device is needed. A test
 * fills in a GeneratedSound recipe, asks for a length, pitch and sample rate, and measures the
 * returned vector. Its size stands for duration, Peak for loudness and SignChanges for frequency,
 * while single samples near the ends or the middle show the shape of the envelope.
 */
#include "app/desktop/tone_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using desktop::SynthesiseTone;
using engine::GeneratedSound;
using engine::Waveform;

// A low rate keeps the vectors short and the arithmetic easy: half a second is 4000 samples.
constexpr int kRate = 8000;

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

// Compares neighbours inside [from, to), so `to` may not exceed the size. Zero counts as positive,
// so a silent run adds no changes.
int SignChanges(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++changes;
    }
    return changes;
}

TEST(ToneSynth, NothingToMakeGivesNoSamples) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float length;
        float pitch;
        int rate;
    };
    // NaN has cases of its own because a comparison such as `length <= 0` is false for it.
    for (const Case& c : {Case{0.0f, 1.0f, kRate}, Case{-1.0f, 1.0f, kRate}, Case{nan, 1.0f, kRate},
                          Case{1.0f, 0.0f, kRate}, Case{1.0f, nan, kRate}, Case{1.0f, 1.0f, 0}}) {
        EXPECT_TRUE(SynthesiseTone(GeneratedSound{}, c.length, c.pitch, c.rate).empty())
            << c.length << " s at pitch " << c.pitch << ", " << c.rate << " Hz";
    }
}

TEST(ToneSynth, LengthFollowsThePitchAndIsCapped) {
    EXPECT_EQ(SynthesiseTone(GeneratedSound{}, 0.5f, 1.0f, kRate).size(), 4000u);
    // Pitch 2 plays twice as fast: 0.5 s shrinks to 0.25 s, or 2000 samples.
    EXPECT_EQ(SynthesiseTone(GeneratedSound{}, 0.5f, 2.0f, kRate).size(), 2000u);
    EXPECT_EQ(SynthesiseTone(GeneratedSound{}, 1e9f, 1.0f, kRate).size(),
              static_cast<std::size_t>(desktop::kMaxSynthSeconds * kRate));
}

TEST(ToneSynth, EveryWaveformStaysWithinItsGainAndRisesFromSilence) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Sawtooth,
                       Waveform::Noise}) {
        GeneratedSound sound{w, 300.0f, 300.0f, 0.4f, 0.05f, 0.05f};
        const std::vector<float> s = SynthesiseTone(sound, 0.5f, 1.0f, kRate);
        ASSERT_FALSE(s.empty());
        EXPECT_LE(Peak(s), 0.4f + 1e-5f) << static_cast<int>(w);
        // The lower bound keeps near silence from passing the gain check above.
        EXPECT_GT(Peak(s), 0.3f) << static_cast<int>(w);
        EXPECT_EQ(s.front(), 0.0f) << "attack starts silent";
        EXPECT_LT(std::abs(s.back()), 0.01f) << "release ends near silence";
    }
}

TEST(ToneSynth, GainOutsideZeroToOneIsClamped) {
    GeneratedSound loud{Waveform::Square, 200.0f, 200.0f, 7.0f, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(Peak(SynthesiseTone(loud, 0.1f, 1.0f, kRate)), 1.0f);
    loud.gain = -2.0f;
    // A negative gain must end at silence. Peak takes absolute values, so an inverted wave would
    // show up here.
    EXPECT_FLOAT_EQ(Peak(SynthesiseTone(loud, 0.1f, 1.0f, kRate)), 0.0f);
}

TEST(ToneSynth, PitchGlidesFromTheStartToTheEndFrequency) {
    GeneratedSound glide{Waveform::Sine, 200.0f, 800.0f, 0.5f, 0.0f, 0.0f};
    const std::vector<float> s = SynthesiseTone(glide, 1.0f, 1.0f, kRate);
    // Two sign changes a cycle: the first tenth runs near 230 Hz, the last near 770 Hz.
    const int early = SignChanges(s, 0, kRate / 10);
    // The last tenth averages 770 Hz over 0.1 s, which is 77 cycles and so 154 changes.
    const int late = SignChanges(s, kRate * 9 / 10, kRate);
    EXPECT_NEAR(early, 46, 4);
    EXPECT_NEAR(late, 154, 4);
    // Doubling the pitch doubles the frequencies too.
    const std::vector<float> fast = SynthesiseTone(glide, 1.0f, 2.0f, kRate);
    // At pitch 2 the sound lasts half a second, so its first tenth is 400 samples: 460 Hz for 0.05
    // s gives the same 46 changes.
    EXPECT_NEAR(SignChanges(fast, 0, kRate / 20), 46, 4);
}

TEST(ToneSynth, AttackAndReleaseLongerThanTheSoundShareIt) {
    GeneratedSound blip{Waveform::Square, 1000.0f, 1000.0f, 1.0f, 1.0f, 1.0f};
    const std::vector<float> s = SynthesiseTone(blip, 0.2f, 1.0f, kRate);
    // Half up, half down: the loudest moment is in the middle.
    EXPECT_GT(std::abs(s[s.size() / 2]), 0.95f);
    // An eighth of the way in is a quarter of the way up the shared ramp, so about 0.25.
    EXPECT_LT(std::abs(s[s.size() / 8]), 0.3f);
}

TEST(ToneSynth, NoiseIsTheSameForTheSameRecipe) {
    GeneratedSound noise{Waveform::Noise, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f};
    const auto a = SynthesiseTone(noise, 0.1f, 1.0f, kRate);
    EXPECT_EQ(a, SynthesiseTone(noise, 0.1f, 1.0f, kRate));
    EXPECT_GT(SignChanges(a, 0, a.size()), 100) << "noise, not a tone";
}

}  // namespace
