// Every sound of the game by name, with the waveform that the desktop synthesises it from.
#pragma once

#include <span>
#include <vector>

#include "core/audio_clip_ids.h"
#include "engine/audio_clip.h"

struct SoundRecipe {
    const char* name;
    float lengthSeconds;
    engine::GeneratedSound sound;
};

struct MusicRecipe {
    const char* name;
    float lengthSeconds;
    bool loop;
    engine::GeneratedSound sound;
};

// One entry per AUDIO_CLIP value from 0, in order.
std::span<const SoundRecipe> AudioClipRecipes();
// One entry per VOICE_CLIP value from 0, in order.
std::span<const SoundRecipe> VoiceClipRecipes();
// One entry per AUDIO_MUSIC value, in order.
std::span<const MusicRecipe> MusicRecipes();
// The lake's background sound, which loops while sound effects are on.
const MusicRecipe& AmbientRecipe();

// Fresh clips made from the recipes, indexed by the clip's value.
std::vector<engine::AudioClipRef> BuildAudioClips();
std::vector<engine::AudioClipRef> BuildVoiceClips();
// Empty for a value that is not a track.
engine::AudioClipRef BuildMusicClip(AUDIO_MUSIC track);
