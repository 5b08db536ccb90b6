/*
 * Checks the game's sound, music and vibration through a game manager running in a built scene,
 * with a null audio backend and a fake vibrator recording what was asked of them. A test
 * constructs an AudioGame, optionally with a preparation step that alters sources or stored
 * settings before the manager reads them, then calls the manager and inspects the sources, the
 * backend's play log or the vibrator's call list. Player options are changed through the manager's
 * static profile after construction, because construction is what loads it. Fades move on when the
 * test steps the world, so timing is exact and needs no real clock.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/audio_clip_table.h"
#include "core/game_audio.h"
#include "core/game_manager_script.h"
#include "core/touch_sensitivity.h"
#include "engine/audio_backend.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_slider.h"
#include "profile/profile_store.h"
#include "tests/core/game_scene.h"

namespace {

using engine::AudioEventKind;
using engine::AudioSource;

// The main scene with its audio objects, as the scene builder lays them out.
class AudioGame : public core_test::GameScene {
  public:
    // The audio objects are built first, so the optional step can already look them up and change
    // them. The lambda runs while the base class is being constructed, before any ordinary member
    // of this class exists, which is why it stores its result in a static. It keeps its own copy
    // of the step.
    explicit AudioGame(const Prepare& more = {})
        : GameScene([more](GameScene& g) {
              audio = BuildGameAudio(g.world);
              if (more) more(g);
          }) {}

    // Static so that a preparation lambda can call it while the AudioGame is still under
    // construction. The path must name an object below the audio root that has a source, since
    // both results are dereferenced unchecked.
    static AudioSource& SourceIn(const char* path) {
        return *audio->Find(path)->GetComponent<AudioSource>();
    }

    engine::NullAudioBackend& backend() { return world.audioSettings().nullBackend(); }
    // Names of the one-shot effects in the order they were asked for, repeats included. Music and
    // loops have other event kinds and are left out.
    std::vector<std::string> OneShots() {
        std::vector<std::string> names;
        for (const auto& e : backend().plays()) {
            if (e.kind == AudioEventKind::PlayOneShot) names.emplace_back(e.clip);
        }
        return names;
    }
    // Every clip started, apart from the lake's ambient loop.
    std::vector<std::string> Started() {
        std::vector<std::string> names;
        for (const auto& e : backend().plays()) {
            // The ambient source is already playing once the scene is up, so without this filter
            // no test could expect an empty list.
            if (e.clip != AmbientRecipe().name) names.emplace_back(e.clip);
        }
        return names;
    }
    const engine::AudioConfiguration& output() const {
        return world.audioSettings().GetConfiguration();
    }
    AudioSource& Effects() { return *manager->soundEffectsSource; }
    AudioSource& Music(AUDIO_MUSIC track) { return *manager->musicSources[track]; }
    // Refers to the profile the running manager uses, so a change made here affects the next call
    // on the manager. Whatever is written before construction has to go through ProfileStore
    // instead.
    static PlayerProfile& Profile() { return *GameManagerScript::profile; }

    // Inline static storage exists before the base constructor runs. Each new AudioGame overwrites
    // it, so it refers to the scene built last.
    static inline engine::Handle<engine::SceneObject> audio;
};

// The enum value is the index into the recipe table, so the clip must be a real one, not NONE or
// the MAX value.
std::string ClipName(AUDIO_CLIP clip) {
    return AudioClipRecipes()[static_cast<std::size_t>(clip)].name;
}

TEST(SoundTables, EveryClipAndTrackHasItsOwnNameAndASoundToSynthesise) {
    EXPECT_EQ(AudioClipRecipes().size(), static_cast<std::size_t>(MAX_NUM_AUDIO_CLIPS));
    // One set serves both tables, so a music track sharing a name with an effect fails too. Tests
    // and the play log tell clips apart by name alone.
    std::set<std::string> names;
    for (const SoundRecipe& r : AudioClipRecipes()) {
        EXPECT_TRUE(names.insert(r.name).second) << r.name;
        EXPECT_GT(r.lengthSeconds, 0.0f) << r.name;
    }
    for (const MusicRecipe& r : MusicRecipes()) {
        EXPECT_TRUE(names.insert(r.name).second) << r.name;
    }
    const std::vector<engine::AudioClipRef> clips = BuildAudioClips();
    // Fatal on a mismatch, because the lines below index the vector by enum value.
    ASSERT_EQ(clips.size(), static_cast<std::size_t>(MAX_NUM_AUDIO_CLIPS));
    // Two spot checks that the table's order matches the enum's: an entry inserted in only one of
    // them would shift the names.
    EXPECT_EQ(clips[AUDIO_CLIP_NEW_SELECT]->name, "NewSelect");
    EXPECT_EQ(clips[AUDIO_CLIP_UNLOCK_LAKE_EXCITER]->name, "UnlockLakeExciter");
    for (const auto& clip : clips) EXPECT_TRUE(clip->generated.has_value()) << clip->name;
    // The MAX value is one past the last track and must give an empty clip.
    EXPECT_FALSE(BuildMusicClip(MAX_NUM_AUDIO_MUSIC));
}

TEST(SoundWake, FindsTheSceneSourcesAndReadsTheirLevels) {
    // Both values are set before the manager wakes, so they count as the scene's own levels, which
    // it remembers as defaults.
    AudioGame g([](core_test::GameScene&) {
        AudioGame::SourceIn("SoundEffects").SetPitch(0.8f);
        AudioGame::SourceIn("Music/CaughtFish").SetVolume(0.6f);
    });
    ASSERT_TRUE(g.manager->soundEffectsSource);
    ASSERT_TRUE(g.manager->ambientSound);
    for (const auto& source : g.manager->musicSources) EXPECT_TRUE(source);
    EXPECT_FLOAT_EQ(g.manager->defaultSoundEffectsPitch, 0.8f);
    EXPECT_FLOAT_EQ(g.manager->caughtFishMusicVolume, 0.6f);
    EXPECT_EQ(g.manager->audioClips.size(), static_cast<std::size_t>(MAX_NUM_AUDIO_CLIPS));
    EXPECT_TRUE(g.manager->ambientSound->isPlaying());
}

TEST(SoundWake, StoredSensitivityIsBoundedBySliderAndSnappedToTheMiddle) {
    // The slider runs from 0.5 to 2.0, so 0.1 becomes 0.5 and 9.0 becomes 2.0. Values close to the
    // middle snap to 1.0: 1.04 and 0.95 do, while 1.06 is kept as it is.
    const struct {
        float stored;
        float shown;
    } cases[] = {
        {1.04f, 1.0f}, {0.95f, 1.0f}, {1.06f, 1.06f}, {0.1f, 0.5f}, {9.0f, 2.0f}, {0.7f, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Declared outside the lambda so the handle is still there to check after the scene has
        // been built.
        engine::Handle<engine::Slider> slider;
        AudioGame g([&](core_test::GameScene& g) {
            auto popup = g.world.CreateObject(SceneObjectName(SceneName::SettingsPopup));
            // The popup is closed when the manager wakes, so this also shows that a slider below
            // an inactive object is found and set.
            popup->SetActive(false);
            slider = g.world.CreateObject("Sensitivity", popup)->AddComponent<engine::Slider>();
            slider->SetMinValue(0.5f);
            slider->SetMaxValue(2.0f);
            PlayerProfile saved;
            saved.touchSensitivity = c.stored;
            // The save must be in place under the production prefix before the manager loads its
            // profile; saving after construction would test nothing.
            ProfileStore(g.settings).Save(saved, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
        });
        EXPECT_FLOAT_EQ(AudioGame::Profile().touchSensitivity, c.shown);
        EXPECT_FLOAT_EQ(slider->value(), c.shown);
    }
}

TEST(SoundWake, CrackleFixRestartsTheOutputWithItsBufferSize) {
    // Only the value 1 turns the fix on. For -1 and 0 the buffer stays at 1024 and the backend
    // sees no reset.
    for (int option : {-1, 0, 1}) {
        SCOPED_TRACE(option);
        AudioGame g([option](core_test::GameScene& g) {
            PlayerProfile saved;
            saved.soundCrackleFixOption = option;
            ProfileStore(g.settings).Save(saved, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
        });
        EXPECT_EQ(g.output().dspBufferSize, option == 1 ? 64 : 1024);
        EXPECT_EQ(g.backend().EventsOf(AudioEventKind::Reset).size(), option == 1 ? 1u : 0u);
    }
}

TEST(SoundDsp, KeepsTheRestOfTheConfigurationAndRefusesAnUnusableSize) {
    AudioGame g;
    // A copy taken before the change. Putting the new size into it and comparing whole structures
    // shows that no other setting moved during the restart.
    engine::AudioConfiguration before = g.output();
    g.manager->SetDSPForSoundIssueFix(256);
    EXPECT_EQ(g.output().dspBufferSize, 256);
    before.dspBufferSize = 256;
    EXPECT_EQ(g.output(), before);
    // A settings popup that never stored the device's size passes 0.
    g.manager->SetDSPForSoundIssueFix(0);
    EXPECT_EQ(g.output().dspBufferSize, 256);
}

TEST(SoundEffects, PlayOnlyARealClipWhileSoundEffectsAreOn) {
    // Effects count as on for the option value 1 alone, so 2 is silent like 0. With effects on,
    // NONE, the MAX value and a negative number must all be dropped before they index the clip
    // table.
    const struct {
        int option;
        AUDIO_CLIP clip;
        bool plays;
    } cases[] = {
        {1, AUDIO_CLIP_REEL, true},      {1, AUDIO_CLIP_NONE, false},
        {0, AUDIO_CLIP_REEL, false},     {2, AUDIO_CLIP_REEL, false},
        {1, MAX_NUM_AUDIO_CLIPS, false}, {1, static_cast<AUDIO_CLIP>(-7), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << " " << c.clip);
        AudioGame g;
        AudioGame::Profile().soundEffectsOption = c.option;
        g.manager->PlaySound(c.clip);
        g.manager->PlaySound(true, c.clip);
        // Two entries, one for the plain call and one for the random-pitch call. ClipName is
        // evaluated only for cases that play, which keeps the out-of-range clips away from the
        // table.
        const std::vector<std::string> expected =
            c.plays ? std::vector<std::string>(2, ClipName(c.clip)) : std::vector<std::string>{};
        EXPECT_EQ(g.OneShots(), expected);
    }
}

TEST(SoundEffects, EffectsOverlapAndMusicIsUnaffectedBySwitchingThemOff) {
    AudioGame g;
    g.manager->PlaySound(AUDIO_CLIP_EXPLOSION_00);
    g.manager->PlaySound(AUDIO_CLIP_TADA);
    // The second effect does not cut off the first: both are still counted on the one shared
    // source.
    EXPECT_EQ(g.Effects().oneShotCount(), 2);

    AudioGame::Profile().soundEffectsOption = 0;
    g.manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_FIGHT);
    EXPECT_TRUE(g.Music(AUDIO_MUSIC_FIGHT).isPlaying());
}

TEST(SoundEffects, RandomPitchStaysNearNormalAndThePlainFormPutsTheScenePitchBack) {
    // 0.8 lies outside the random range of 0.95 to 1.05, so the final check can tell the restored
    // scene pitch from a leftover random one.
    AudioGame g([](core_test::GameScene&) { AudioGame::SourceIn("SoundEffects").SetPitch(0.8f); });
    std::set<float> pitches;
    for (int i = 0; i < 50; ++i) {
        g.manager->PlaySound(true, AUDIO_CLIP_HIT_00);
        const float pitch = g.Effects().pitch();
        EXPECT_GE(pitch, 0.95f);
        EXPECT_LE(pitch, 1.05f);
        pitches.insert(pitch);
    }
    // Rules out a fixed pitch or a handful of steps without depending on particular random values.
    EXPECT_GT(pitches.size(), 10u);
    // The random form leaves its pitch on the shared source, so the plain form has to put the
    // default back before playing.
    g.manager->PlaySound(AUDIO_CLIP_HIT_00);
    EXPECT_FLOAT_EQ(g.Effects().pitch(), 0.8f);
}

TEST(SoundEffects, ListPlaysOneOfItsEntriesAndAnEmptyListNothing) {
    AudioGame g;
    g.manager->PlaySound(std::vector<AUDIO_CLIP>{});
    g.manager->PlaySound(true, std::vector<AUDIO_CLIP>{});
    EXPECT_TRUE(g.OneShots().empty());

    const std::vector<AUDIO_CLIP> hits{AUDIO_CLIP_HIT_00, AUDIO_CLIP_HIT_01, AUDIO_CLIP_HIT_02};
    // Enough draws that missing an entry is negligible: with three equally likely clips the chance
    // is about 3 * (2/3)^60, below one in a billion.
    for (int i = 0; i < 60; ++i) g.manager->PlaySound(hits);
    const std::vector<std::string> shots = g.OneShots();
    const std::set<std::string> heard(shots.begin(), shots.end());
    EXPECT_EQ(heard, (std::set<std::string>{"Hit00", "Hit01", "Hit02"}));
}

TEST(SoundEffects, VoiceLinesAreAcceptedAndNeverPlayed) {
    AudioGame g;
    // Covers the single and list overloads, with and without the pitch flag. Started() is checked
    // instead of OneShots() so that a voice line begun in any other way would show up too.
    g.manager->PlaySound(VOICE_CLIP::ITS_ON_1);
    g.manager->PlaySound(true, VOICE_CLIP::PERFECT_1);
    g.manager->PlaySound(std::vector<VOICE_CLIP>{VOICE_CLIP::ITS_ON_1});
    g.manager->PlaySound(false, std::vector<VOICE_CLIP>{VOICE_CLIP::PERFECT_1});
    EXPECT_TRUE(g.Started().empty());
}

TEST(Music, WithMusicOffOnlyTheMainThemeAnswersAndOnlyByPausing) {
    AudioGame g;
    // Both tracks have to be started while music is still on; afterwards a PLAY request would be
    // ignored and there would be nothing to observe.
    g.manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_FIGHT);
    g.manager->TurnMusicOnOff();
    ASSERT_TRUE(g.Music(AUDIO_MUSIC_MAIN_THEME).isPlaying());
    AudioGame::Profile().musicOption = MUSIC_OPTION_OFF;

    // A track that was playing when music went off plays on: even STOP does nothing now.
    for (int type = 0; type < MAX_NUM_AUDIO_MUSIC_PLAY_TYPES; ++type) {
        for (AUDIO_MUSIC track : {AUDIO_MUSIC_FIGHT, AUDIO_MUSIC_TITLE, AUDIO_MUSIC_BATTLE_WON}) {
            g.manager->PlayMusic(static_cast<AUDIO_MUSIC_PLAY_TYPE>(type), track);
        }
    }
    EXPECT_TRUE(g.Music(AUDIO_MUSIC_FIGHT).isPlaying());
    EXPECT_FALSE(g.Music(AUDIO_MUSIC_TITLE).isPlaying());
    EXPECT_FALSE(g.Music(AUDIO_MUSIC_BATTLE_WON).isPlaying());

    // With music off, this call pauses the main theme instead of muting it and leaves the effects
    // source alone. Compare the music-on case further down, where both are muted.
    g.manager->MuteAllSounds();
    EXPECT_TRUE(g.Music(AUDIO_MUSIC_MAIN_THEME).isPaused());
    EXPECT_FALSE(g.Music(AUDIO_MUSIC_MAIN_THEME).mute());
    EXPECT_FALSE(g.Effects().mute());
    // Neither call resumes the theme while the option is off, so it stays paused.
    g.manager->UnMuteAllSounds();
    g.manager->TurnMusicOnOff();
    EXPECT_TRUE(g.Music(AUDIO_MUSIC_MAIN_THEME).isPaused());
    EXPECT_FALSE(g.Effects().mute());
}

TEST(Music, TurningMusicBackOnStartsTheMainTheme) {
    AudioGame g;
    AudioGame::Profile().musicOption = MUSIC_OPTION_OFF;
    // With the option off and the theme idle, the call must not start it; the same call after
    // switching the option on does.
    g.manager->TurnMusicOnOff();
    EXPECT_FALSE(g.Music(AUDIO_MUSIC_MAIN_THEME).isPlaying());
    AudioGame::Profile().musicOption = MUSIC_OPTION_ON;
    g.manager->TurnMusicOnOff();
    EXPECT_TRUE(g.Music(AUDIO_MUSIC_MAIN_THEME).isPlaying());
}

// What a request leaves a track's source doing, from a source that is idle, playing or paused.
enum class Was { Idle, Playing, Paused };
// Fading has no counterpart among the starting states: it is read from a lowered volume, whether
// or not the source is playing.
enum class Is { Idle, Playing, Paused, Fading };

TEST(Music, RequestsActOnTheTrackByItsRules) {
    // Tracks differ in how they take a request. FADE_TO_STOP fades the title even from idle and
    // the caught-fish jingle only while it plays, but stops the fight track and the main theme at
    // once. STOP leaves a paused main theme or battle-lost track paused, yet ends a paused title
    // or bonus-round track. MUTE does not stop playback.
    const struct {
        AUDIO_MUSIC track;
        AUDIO_MUSIC_PLAY_TYPE type;
        Was was;
        Is is;
    } cases[] = {
        {AUDIO_MUSIC_FIGHT, AUDIO_MUSIC_PLAY_TYPE_PLAY, Was::Idle, Is::Playing},
        {AUDIO_MUSIC_FIGHT, AUDIO_MUSIC_PLAY_TYPE_PAUSE, Was::Playing, Is::Paused},
        {AUDIO_MUSIC_FIGHT, AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, Was::Paused, Is::Playing},
        {AUDIO_MUSIC_FIGHT, AUDIO_MUSIC_PLAY_TYPE_FADE_TO_STOP, Was::Playing, Is::Idle},
        {AUDIO_MUSIC_FIGHT, AUDIO_MUSIC_PLAY_TYPE_MUTE, Was::Playing, Is::Playing},
        {AUDIO_MUSIC_TITLE, AUDIO_MUSIC_PLAY_TYPE_FADE_TO_STOP, Was::Playing, Is::Fading},
        {AUDIO_MUSIC_TITLE, AUDIO_MUSIC_PLAY_TYPE_FADE_TO_STOP, Was::Idle, Is::Fading},
        {AUDIO_MUSIC_TITLE, AUDIO_MUSIC_PLAY_TYPE_STOP, Was::Paused, Is::Idle},
        {AUDIO_MUSIC_CAUGHT_FISH, AUDIO_MUSIC_PLAY_TYPE_FADE_TO_STOP, Was::Playing, Is::Fading},
        {AUDIO_MUSIC_CAUGHT_FISH, AUDIO_MUSIC_PLAY_TYPE_FADE_TO_STOP, Was::Idle, Is::Idle},
        {AUDIO_MUSIC_CAUGHT_FISH, AUDIO_MUSIC_PLAY_TYPE_FADE_TO_STOP, Was::Paused, Is::Paused},
        {AUDIO_MUSIC_MAIN_THEME, AUDIO_MUSIC_PLAY_TYPE_FADE_TO_STOP, Was::Playing, Is::Idle},
        {AUDIO_MUSIC_MAIN_THEME, AUDIO_MUSIC_PLAY_TYPE_STOP, Was::Paused, Is::Paused},
        {AUDIO_MUSIC_MAIN_THEME, AUDIO_MUSIC_PLAY_TYPE_PLAY, Was::Playing, Is::Playing},
        {AUDIO_MUSIC_BATTLE_LOST, AUDIO_MUSIC_PLAY_TYPE_STOP, Was::Paused, Is::Paused},
        {AUDIO_MUSIC_BATTLE_LOST, AUDIO_MUSIC_PLAY_TYPE_STOP, Was::Playing, Is::Idle},
        {AUDIO_MUSIC_BONUS_ROUND, AUDIO_MUSIC_PLAY_TYPE_STOP, Was::Paused, Is::Idle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "track " << c.track << " request " << c.type << " from "
                                        << static_cast<int>(c.was));
        AudioGame g;
        AudioSource& source = g.Music(c.track);
        // The starting state is set on the source directly, so it does not depend on the rules
        // under test. A paused source has to be played first.
        if (c.was != Was::Idle) source.Play();
        if (c.was == Was::Paused) source.Pause();
        g.manager->PlayMusic(c.type, c.track);
        // One short step is enough for a fade to lower the volume, but far too short to finish it.
        g.world.Step(0.05);
        // The order matters. A fading source may still be playing, so the volume is tested first,
        // which relies on the tracks starting at full volume 1; paused is then tested before
        // playing.
        const Is is = source.volume() < 1.0f ? Is::Fading
                      : source.isPaused()    ? Is::Paused
                      : source.isPlaying()   ? Is::Playing
                                             : Is::Idle;
        EXPECT_EQ(static_cast<int>(is), static_cast<int>(c.is));
        if (c.is == Is::Fading) {
            // 30 frames of 0.05 s are 1.5 s, longer than the one-second fade.
            g.world.StepFrames(30, 0.05);
            EXPECT_FALSE(source.isPlaying());
            EXPECT_FLOAT_EQ(source.volume(), 0.0f);
        }
    }
}

TEST(Music, FadeReachesSilenceJustAfterOneSecondAndStopsTheTrackAFrameLater) {
    AudioGame g;
    AudioSource& title = g.Music(AUDIO_MUSIC_TITLE);
    // The fade is proportional to the starting volume, losing 0.8 per second here. The first 0.3 s
    // step takes off 0.24 and leaves 0.56; the fourth would reach -0.16 and is held at 0.
    title.SetVolume(0.8f);
    g.manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_TITLE);
    g.manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_FADE_TO_STOP, AUDIO_MUSIC_TITLE);
    const float expected[] = {0.56f, 0.32f, 0.08f, 0.0f};  // at 0.3, 0.6, 0.9 and 1.2 s
    for (float volume : expected) {
        g.world.Step(0.3);
        EXPECT_NEAR(title.volume(), volume, 1e-5f);
        // Holds in the fourth step too: the track is silent by then but is stopped only in the
        // following frame.
        EXPECT_TRUE(title.isPlaying());
    }
    g.world.Step(0.3);
    EXPECT_FALSE(title.isPlaying());
    // Nothing gives the title its volume back.
    g.manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_TITLE);
    EXPECT_FLOAT_EQ(title.volume(), 0.0f);
}

TEST(Music, CaughtFishJinglePlaysAtTheSceneVolumeAfterAFade) {
    AudioGame g(
        [](core_test::GameScene&) { AudioGame::SourceIn("Music/CaughtFish").SetVolume(0.6f); });
    g.manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_CAUGHT_FISH);
    g.manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_FADE_TO_STOP, AUDIO_MUSIC_CAUGHT_FISH);
    // Three seconds, well past the end of the fade, so the jingle is both stopped and silent
    // before it is played again.
    g.world.StepFrames(30, 0.1);
    ASSERT_FALSE(g.Music(AUDIO_MUSIC_CAUGHT_FISH).isPlaying());
    ASSERT_FLOAT_EQ(g.Music(AUDIO_MUSIC_CAUGHT_FISH).volume(), 0.0f);
    // Unlike the title, this track gets its volume back on PLAY, from the 0.6 the manager
    // remembered when it woke.
    g.manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_CAUGHT_FISH);
    EXPECT_TRUE(g.Music(AUDIO_MUSIC_CAUGHT_FISH).isPlaying());
    EXPECT_FLOAT_EQ(g.Music(AUDIO_MUSIC_CAUGHT_FISH).volume(), 0.6f);
}

TEST(Music, MuteAroundAnAdTakesTheMainThemeAndTheEffectsTogether) {
    AudioGame g;
    // Starts the main theme, since the profile begins with music on. Muting treats a theme that is
    // not playing differently, as the second half shows.
    g.manager->TurnMusicOnOff();
    g.manager->MuteAllSounds();
    EXPECT_TRUE(g.Music(AUDIO_MUSIC_MAIN_THEME).mute());
    EXPECT_TRUE(g.Effects().mute());
    // Muting silences the theme without stopping it, so it needs no restart afterwards.
    EXPECT_TRUE(g.Music(AUDIO_MUSIC_MAIN_THEME).isPlaying());
    g.manager->UnMuteAllSounds();
    EXPECT_FALSE(g.Music(AUDIO_MUSIC_MAIN_THEME).mute());
    EXPECT_FALSE(g.Effects().mute());

    // A main theme that is not playing is left unmuted; the effects are muted all the same.
    g.Music(AUDIO_MUSIC_MAIN_THEME).Stop();
    g.manager->MuteAllSounds();
    EXPECT_FALSE(g.Music(AUDIO_MUSIC_MAIN_THEME).mute());
    EXPECT_TRUE(g.Effects().mute());
}

TEST(Music, RequestsOutsideTheTablesAreDropped) {
    // Each request has exactly one argument out of range: a track past the end, a negative track,
    // then an unknown play type. The last is tried on the main theme as well, which follows rules
    // of its own elsewhere.
    AudioGame g;
    g.manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, MAX_NUM_AUDIO_MUSIC);
    g.manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, static_cast<AUDIO_MUSIC>(-1));
    g.manager->PlayMusic(MAX_NUM_AUDIO_MUSIC_PLAY_TYPES, AUDIO_MUSIC_FIGHT);
    g.manager->PlayMusic(MAX_NUM_AUDIO_MUSIC_PLAY_TYPES, AUDIO_MUSIC_MAIN_THEME);
    EXPECT_TRUE(g.Started().empty());
}

TEST(HandheldVibration, BuzzesByLevelAndPatternFlag) {
    // Level 0 and below is silent. Level 1 buzzes for 100 ms, or 50 ms when a random pattern is
    // asked for. Level 2 also buzzes for 100 ms, but answers the flag with a real pattern.
    const struct {
        int level;
        bool randomPattern;
        int millis;    // a single buzz, or 0
        bool pattern;  // a pattern call
    } cases[] = {
        {0, false, 0, false}, {0, true, 0, false},    {-3, true, 0, false}, {1, false, 100, false},
        {1, true, 50, false}, {2, false, 100, false}, {2, true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.randomPattern);
        AudioGame g;
        AudioGame::Profile().vibrationOption = c.level;
        g.manager->HandheldVibrate(c.randomPattern);
        const auto& calls = g.fake.vibrator->calls;
        if (c.millis == 0 && !c.pattern) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        // A pattern call must carry 0 here, so the two kinds of call cannot be confused.
        EXPECT_EQ(calls[0].milliseconds, c.millis);
        EXPECT_EQ(calls[0].pattern.has_value(), c.pattern);
        if (c.pattern) {
            EXPECT_EQ(calls[0].pattern->repeatIndex, -1);
        }
    }
}

TEST(HandheldVibration, LevelTwoPatternFollowsTheDraw) {
    // The draw runs from 0 to 99 and is split into four bands of 25. Both ends of each band are
    // tested, so a boundary moved by one fails: 24 still gives {0, 50}, while 25 gives {0, 150}.
    const struct {
        int draw;
        std::vector<int> millis;
    } cases[] = {
        {0, {0, 50}},  {24, {0, 50}}, {25, {0, 150}},          {49, {0, 150}},
        {50, {0, 75}}, {74, {0, 75}}, {75, {0, 100, 50, 100}}, {99, {0, 100, 50, 100}},
    };
    for (const auto& c : cases) {
        const engine::VibrationPattern p = GameManagerScript::HandheldVibrationPattern(c.draw);
        EXPECT_EQ(p.millis, c.millis) << c.draw;
        EXPECT_EQ(p.repeatIndex, -1) << c.draw;
    }

    AudioGame g;
    std::set<std::vector<int>> seen;
    // 80 draws make it all but certain that each of the four patterns turns up. The loop below
    // reads a pattern from every call, so this relies on the profile starting at vibration level
    // 2.
    for (int i = 0; i < 80; ++i) g.manager->HandheldVibrate(true);
    for (const auto& call : g.fake.vibrator->calls) seen.insert(call.pattern->millis);
    EXPECT_EQ(seen.size(), 4u);
}

TEST(HandheldVibration, EpicRumbleOnlyAtTheHighestLevel) {
    for (int level : {0, 1, 2}) {
        AudioGame g;
        AudioGame::Profile().vibrationOption = level;
        g.manager->HandheldVibrateEpic();
        // The fake keeps every call, so an empty list means the vibrator was not touched at all,
        // not merely that a zero-length buzz was sent.
        const auto& calls = g.fake.vibrator->calls;
        if (level < 2) {
            EXPECT_TRUE(calls.empty()) << level;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].pattern->millis,
                  (std::vector<int>{900, 70, 10, 70, 10, 70, 10, 70, 10, 70, 10, 70}));
        EXPECT_EQ(calls[0].pattern->repeatIndex, -1);
    }
}

TEST(HandheldVibration, DeviceWithoutAVibratorIsLeftAlone) {
    // The vibrator is taken from the platform before the manager wakes, while the fake keeps its
    // own hold on it, so the call list can still be read at the end.
    AudioGame g([](core_test::GameScene& g) { g.fake.platform.vibrator.reset(); });
    g.manager->HandheldVibrate(true);
    g.manager->HandheldVibrate(false);
    g.manager->HandheldVibrateEpic();
    EXPECT_TRUE(g.fake.vibrator->calls.empty());
}

}  // namespace
