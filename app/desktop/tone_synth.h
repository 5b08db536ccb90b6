// Turns a clip's sound recipe into mono samples: the desktop has no sound files, only recipes.
#pragma once

#include <vector>

#include "engine/audio_clip.h"

namespace desktop {

// The longest sound we make at once; a longer clip is cut here (a loop repeats this much) so
// that a careless length never costs more than a few megabytes.
inline constexpr float kMaxSynthSeconds = 20.0f;

// Mono samples in [-1, 1] of `sound` lasting `lengthSeconds` / `pitch` at `sampleRate` Hz: the
// pitch speeds the whole sound up, its frequencies and its envelope alike. Lengths, pitches and
// rates that are not positive numbers give no samples. Noise is the same for the same recipe.
std::vector<float> SynthesiseTone(const engine::GeneratedSound& sound, float lengthSeconds,
                                  float pitch, int sampleRate);

}  // namespace desktop
