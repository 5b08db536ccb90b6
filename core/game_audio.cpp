/*
 * Builds a tree of audio sources under one named root and later finds the same sources again by
 * path. The two halves share nothing but names: the root's from GameAudioObjectName, the child
 * names from two constants and the track names from MusicRecipes(), so a name changed on one side
 * only leaves the search with empty handles. Building has to come first; a search before it
 * returns empty sources instead of failing.
 */
#include "core/game_audio.h"

#include "core/audio_clip_table.h"
#include "core/scene_lookup.h"
#include "core/scene_names.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace {

constexpr const char* kSoundEffects = "SoundEffects";
constexpr const char* kMusic = "Music";

engine::Handle<engine::AudioSource> AddSource(engine::World& world, const std::string& name,
                                              engine::SceneObject& parent,
                                              engine::AudioClipRef clip, bool loop,
                                              bool playOnAwake) {
    engine::Handle<engine::SceneObject> object = world.CreateObject(name, &parent);
    engine::Handle<engine::AudioSource> source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(playOnAwake);
    source->SetLoop(loop);
    source->SetClip(std::move(clip));
    // Play comes last, once the clip and the loop flag are set, so the source starts with both in
    // place.
    if (playOnAwake) source->Play();
    return source;
}

engine::Handle<engine::AudioSource> SourceAt(const engine::SceneObject& root,
                                             const std::string& path) {
    engine::Handle<engine::SceneObject> object = root.Find(path);
    return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

std::string GameAudioObjectName() {
    return "GameAudio";
}

engine::Handle<engine::SceneObject> BuildGameAudio(engine::World& world,
                                                   engine::SceneObject* parent) {
    engine::Handle<engine::SceneObject> root = world.CreateObject(GameAudioObjectName(), parent);
    AddSource(world, kSoundEffects, *root, nullptr, false, false);
    const MusicRecipe& ambient = AmbientRecipe();
    AddSource(world, SceneObjectName(SceneName::AmbientSoundObject), *root,
              engine::MakeAudioClip(ambient.name, ambient.lengthSeconds, ambient.sound), true,
              true);
    // This object carries no source of its own; it only groups the tracks, which is why their
    // search path has two parts.
    engine::Handle<engine::SceneObject> music = world.CreateObject(kMusic, root);
    for (int track = 0; track < MAX_NUM_AUDIO_MUSIC; ++track) {
        const MusicRecipe& recipe = MusicRecipes()[static_cast<std::size_t>(track)];
        AddSource(world, recipe.name, *music, BuildMusicClip(static_cast<AUDIO_MUSIC>(track)),
                  recipe.loop, false);
    }
    return root;
}

GameAudioSources FindGameAudio(const engine::World& world) {
    GameAudioSources found;
    engine::Handle<engine::SceneObject> root = FindSceneObject(world, GameAudioObjectName());
    if (!root) return found;
    found.soundEffects = SourceAt(*root, kSoundEffects);
    // The index is the AUDIO_MUSIC value the track was built with, so the result can be indexed by
    // that enum.
    for (std::size_t track = 0; track < found.music.size(); ++track) {
        found.music[track] =
            SourceAt(*root, std::string(kMusic) + "/" + MusicRecipes()[track].name);
    }
    return found;
}
