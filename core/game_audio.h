// The main scene's audio sources: built for the scene, found by the game manager by name.
#pragma once

#include <array>
#include <string>

#include "core/audio_clip_ids.h"
#include "engine/audio_source.h"
#include "engine/handle.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

struct GameAudioSources {
    engine::Handle<engine::AudioSource> soundEffects;
    std::array<engine::Handle<engine::AudioSource>, MAX_NUM_AUDIO_MUSIC> music;
};

// The object that holds the sources; its children are "SoundEffects", the ambient sound's object
// (SceneName::AmbientSoundObject, which the game manager finds on its own) and, under "Music", one
// object per track named after the track's recipe.
std::string GameAudioObjectName();

// Builds that object (under `parent`, or as a root) with a source on each child: the effects
// source without a clip, each track with its clip and loop flag, neither playing by itself; the
// ambient sound looping and playing whenever its source is enabled.
engine::Handle<engine::SceneObject> BuildGameAudio(engine::World& world,
                                                   engine::SceneObject* parent = nullptr);

// The effects and music sources under the object of that name, inactive ones included; missing
// ones stay empty.
GameAudioSources FindGameAudio(const engine::World& world);
