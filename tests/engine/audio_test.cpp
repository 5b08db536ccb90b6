/*
 * Drives audio sources and the audio settings through a simulated world, and checks both the state
 * the sources report and the events that reach a null backend. A typical test builds a source,
 * starts playback, moves time on with Step and then reads the event log, so no sound device is
 * involved. Sources, settings and backend meet in the World: a call on a source or on the settings
 * ends up as an entry in the log of the current backend. Time passes only when a test steps the
 * world, which makes expected clip positions and end times plain arithmetic.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio_settings.h"
#include "engine/audio_source.h"
#include "engine/world.h"

namespace {

using engine::AudioConfiguration;
using engine::AudioEvent;
using engine::AudioEventKind;
using engine::AudioSource;
using engine::Handle;
using engine::MakeAudioClip;
using engine::NullAudioBackend;
using engine::World;

// Play on awake is switched off so that playback in a test begins with its own Play or PlayOneShot
// call and the event log holds nothing unexpected. With the default empty clip the source still
// serves for one-shots, which bring their own clip.
Handle<AudioSource> MakeSource(World& world, const char* name, engine::AudioClipRef clip = {},
                               bool loop = false) {
    auto source = world.CreateObject(name)->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    return source;
}

// Reduces the log to its kinds so that a test can compare the whole sequence at once. Such a
// comparison also fails on an extra event, which a search for one kind would miss.
std::vector<AudioEventKind> Kinds(const NullAudioBackend& backend) {
    std::vector<AudioEventKind> out;
    for (const AudioEvent& e : backend.events()) out.push_back(e.kind);
    return out;
}

// Pitch scales how fast the clip is consumed. At pitch 2 the 2 s clip lasts 1 s: after 0.875 s its
// time is 1.75 and it still plays, and the last 0.125 s ends it and puts the time back to 0.
TEST(AudioSource, ClipThatDoesNotLoopEndsAfterItsLengthOverThePitch) {
    struct Case {
        float pitch;
        double endsAt;
    };
    for (Case c : {Case{1.0f, 2.0}, Case{2.0f, 1.0}, Case{0.5f, 4.0}}) {
        SCOPED_TRACE(c.pitch);
        World world;
        auto source = MakeSource(world, "Effect", MakeAudioClip("Splash", 2.0f));
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        // Steps of 0.125 s are exact in binary, so the two steps add up to precisely endsAt and
        // the end does not hinge on rounding.
        world.Step(c.endsAt - 0.125);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), (c.endsAt - 0.125) * c.pitch, 1e-4);
        world.Step(0.125);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
    }
}

// Seven seconds of a 3 s clip are two full rounds and one second more, so the time reads 7 - 2 * 3
// = 1.
TEST(AudioSource, LoopingClipPlaysOnAndItsTimeWraps) {
    World world;
    auto music = MakeSource(world, "Music", MakeAudioClip("Theme", 3.0f), true);
    music->Play();
    world.StepFrames(28, 0.25);  // 7 s
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 1.0f, 1e-4f);
}

TEST(AudioSource, NullBackendRecordsPlaysInOrderWithTimeAndVolume) {
    World world;
    auto effects = MakeSource(world, "Effects");
    effects->SetVolume(0.5f);
    auto music = MakeSource(world, "Music", MakeAudioClip("Theme", 60.0f), true);

    music->Play();
    world.Step(0.5);
    effects->PlayOneShot(MakeAudioClip("Reel", 0.3f), 0.8f);
    world.Step(0.25);
    effects->PlayOneShot(MakeAudioClip("Coins", 0.2f));

    const auto plays = world.audioSettings().nullBackend().plays();
    // This has to be fatal, because the loop below indexes expected by the size of plays and would
    // run past its three entries if more were recorded.
    ASSERT_EQ(plays.size(), 3u);
    struct Expected {
        AudioEventKind kind;
        const char* clip;
        double time;
        float volume;
        bool loop;
    };
    const Expected expected[] = {{AudioEventKind::Play, "Theme", 0.0, 1.0f, true},
                                 {AudioEventKind::PlayOneShot, "Reel", 0.5, 0.4f, false},
                                 {AudioEventKind::PlayOneShot, "Coins", 0.75, 0.5f, false}};
    for (std::size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plays[i].kind, expected[i].kind);
        EXPECT_EQ(plays[i].clip, expected[i].clip);
        EXPECT_DOUBLE_EQ(plays[i].time, expected[i].time);
        EXPECT_FLOAT_EQ(plays[i].volume, expected[i].volume);
        EXPECT_EQ(plays[i].loop, expected[i].loop);
    }
    // Every voice has its own id.
    EXPECT_NE(plays[1].voice, plays[2].voice);
}

TEST(AudioSource, OneShotWhileALoopPlaysLeavesTheLoopAlone) {
    World world;
    auto source = MakeSource(world, "Ambient", MakeAudioClip("Birds", 4.0f), true);
    source->Play();
    world.Step(1.0);
    source->PlayOneShot(MakeAudioClip("Splash", 0.5f));
    source->PlayOneShot(MakeAudioClip("Splash", 0.5f));  // one-shots overlap
    EXPECT_EQ(source->oneShotCount(), 2);
    EXPECT_TRUE(source->isPlaying());

    // Long enough for both 0.5 s one-shots to run out, while the loop moves from 1.0 to 1.75 and
    // stays short of its 4 s wrap.
    world.Step(0.75);
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.75f, 1e-4f);
    // The loop was never stopped or restarted.
    const NullAudioBackend& backend = world.audioSettings().nullBackend();
    // The exact sequence also shows that one-shots reaching their natural end add no Stop event;
    // Stop is logged when something cuts a voice short.
    EXPECT_EQ(Kinds(backend),
              (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::PlayOneShot,
                                           AudioEventKind::PlayOneShot}));
}

// The clip is held at 0.5 of 2 s and the one-shot at the start of its 1 s. After UnPause, 1.25 s
// brings the clip to 1.75 and finishes the one-shot, and another 0.25 s ends the clip exactly at
// 2.
TEST(AudioSource, PauseHoldsTheClipAndItsOneShotsUntilUnPause) {
    World world;
    auto source = MakeSource(world, "Music", MakeAudioClip("Fight", 2.0f));
    source->Play();
    world.Step(0.5);
    source->PlayOneShot(MakeAudioClip("Hit", 1.0f));
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Far longer than either clip, so time leaking into a paused voice would end it here.
    world.Step(10.0);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    EXPECT_EQ(source->oneShotCount(), 1);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    world.Step(1.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0);
    world.Step(0.25);
    EXPECT_FALSE(source->isPlaying());

    const NullAudioBackend& backend = world.audioSettings().nullBackend();
    // Pausing is reported per voice: one event for the clip and one for the one-shot, and likewise
    // on resuming.
    EXPECT_EQ(backend.EventsOf(AudioEventKind::Pause).size(), 2u);
    EXPECT_EQ(backend.EventsOf(AudioEventKind::Resume).size(), 2u);
}

// Calls that change nothing must stay out of the log as well. Before Play there is no voice to
// pause or resume, and during playback UnPause finds nothing held, so the single Play is the whole
// log.
TEST(AudioSource, UnPauseOrPauseWithNothingToHoldDoesNothing) {
    World world;
    auto source = MakeSource(world, "Music", MakeAudioClip("Title", 2.0f));
    source->UnPause();
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->UnPause();  // playing, not paused
    EXPECT_EQ(Kinds(world.audioSettings().nullBackend()),
              (std::vector<AudioEventKind>{AudioEventKind::Play}));
}

// Play on a playing source stops the current voice and starts a new one from 0, but leaves
// one-shots running. Stop is broader and ends the one-shots too.
TEST(AudioSource, PlayAgainRestartsAndStopEndsEverything) {
    World world;
    auto source = MakeSource(world, "Music", MakeAudioClip("Title", 5.0f));
    source->Play();
    world.Step(2.0);
    source->PlayOneShot(MakeAudioClip("Bell", 3.0f));
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->oneShotCount(), 1);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0);
    const NullAudioBackend& backend = world.audioSettings().nullBackend();
    const auto stops = backend.EventsOf(AudioEventKind::Stop);
    ASSERT_EQ(stops.size(), 3u);  // the first play, then the restart and the bell
    EXPECT_EQ(stops[0].clip, "Title");
}

// Muting sets the voice volume to 0 without halting its clock, so the time still reaches 2 s. The
// source keeps its own volume of 0.6 and returns to it when the mute is lifted.
TEST(AudioSource, MutedSourcePlaysOnSilently) {
    World world;
    auto source = MakeSource(world, "Music", MakeAudioClip("Theme", 10.0f));
    source->SetVolume(0.6f);
    source->Play();
    source->SetMute(true);
    world.Step(2.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 2.0f);
    source->PlayOneShot(MakeAudioClip("Reel", 1.0f));  // starts silent too
    source->SetMute(false);

    const NullAudioBackend& backend = world.audioSettings().nullBackend();
    const auto volumes = backend.EventsOf(AudioEventKind::Volume);
    // The first event is the mute of the music, the only voice at that time. Unmuting then reports
    // twice, once for the music and once for the one-shot started meanwhile, both back at 0.6.
    ASSERT_EQ(volumes.size(), 3u);
    EXPECT_FLOAT_EQ(volumes[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(volumes[1].volume, 0.6f);
    EXPECT_FLOAT_EQ(volumes[2].volume, 0.6f);
    EXPECT_FLOAT_EQ(backend.plays().back().volume, 0.0f);
}

// A new pitch affects only the time still to come. One second at pitch 1 gives 1.0, then 1.25 s at
// pitch 2 adds 2.5 to make 3.5, and the final 0.25 s adds 0.5 to reach the 4 s end.
TEST(AudioSource, PitchChangeAppliesFromThatMoment) {
    World world;
    auto source = MakeSource(world, "Spot", MakeAudioClip("Swim", 4.0f));
    source->Play();
    world.Step(1.0);
    source->SetPitch(2.0f);  // 3 s of clip left, played twice as fast
    world.Step(1.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 3.5f);
    world.Step(0.25);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(world.audioSettings().nullBackend().EventsOf(AudioEventKind::Pitch)[0].pitch,
                    2.0f);
}

// Volume is held to 0..1 and pitch to 0..3, so setting 5 gives 1 and 3. NaN needs its own case
// because it fails ordinary comparisons and could slip through a simple clamp; it ends up as 0 for
// both.
TEST(AudioSource, VolumeAndPitchStayInRange) {
    World world;
    auto source = MakeSource(world, "S");
    struct Case {
        float set, volume, pitch;
    };
    for (Case c : {Case{-1.0f, 0.0f, 0.0f}, Case{5.0f, 1.0f, 3.0f}, Case{NAN, 0.0f, 0.0f},
                   Case{0.25f, 0.25f, 0.25f}}) {
        source->SetVolume(c.set);
        source->SetPitch(c.set);
        EXPECT_FLOAT_EQ(source->volume(), c.volume) << c.set;
        EXPECT_FLOAT_EQ(source->pitch(), c.pitch) << c.set;
    }
}

TEST(AudioSource, ClipsOfNoLengthOrNoClipAtAll) {
    World world;
    auto source = MakeSource(world, "S");
    source->Play();  // no clip
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(world.audioSettings().nullBackend().events().empty());

    // A NaN length has to act like a length of zero. Otherwise the end test would never come true,
    // or wrapping the loop time would yield NaN.
    source->SetClip(MakeAudioClip("Broken", NAN));
    source->Play();
    EXPECT_FALSE(source->isPlaying());  // ends at once
    source->SetLoop(true);
    source->Play();
    world.Step(1.0);
    EXPECT_TRUE(source->isPlaying());  // a looped empty clip plays on, silently
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

// A disabled source ignores both Play and PlayOneShot without logging them. Switching the
// component or its object off ends the voice rather than pausing it, so coming back on starts a
// fresh Play.
TEST(AudioSource, SwitchedOffSourcesDoNotPlayAndStopWhenSwitchedOff) {
    World world;
    auto source = MakeSource(world, "Ambient", MakeAudioClip("Wind", 30.0f), true);
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(MakeAudioClip("Bell", 1.0f));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(world.audioSettings().nullBackend().events().empty());

    // Enabling plays it when it plays on awake; disabling or deactivating stops it.
    source->SetPlayOnAwake(true);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());

    EXPECT_EQ(Kinds(world.audioSettings().nullBackend()),
              (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Stop,
                                           AudioEventKind::Play, AudioEventKind::Stop}));
}

// Setting a new clip ends the voice of the old one and does not start the new one, so a caller
// that wants the music to change over must call Play again.
TEST(AudioSource, ChangingTheClipStopsTheOldOne) {
    World world;
    auto source = MakeSource(world, "Music", MakeAudioClip("Title", 30.0f));
    source->Play();
    source->SetClip(MakeAudioClip("Fight", 30.0f));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    const auto plays = world.audioSettings().nullBackend().plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].clip, "Fight");
}

TEST(AudioSource, DestroyedSourceLeavesNothingSounding) {
    NullAudioBackend backend;  // outlives the world, which reports to it while tearing down
    {
        World world;
        world.audioSettings().SetBackend(&backend);
        auto source = MakeSource(world, "Music", MakeAudioClip("Theme", 30.0f), true);
        source->Play();
        auto lingering = MakeSource(world, "Bell");
        lingering->PlayOneShot(MakeAudioClip("Bell", 30.0f));
        // The world is stepped before the handle is checked, and by then it tests false. The bell
        // has used up just 0.1 of its 30 s, so the single Stop counted here belongs to the
        // destroyed music.
        world.Destroy(source->gameObject().handle());
        world.Step(0.1);
        EXPECT_FALSE(source);
        ASSERT_EQ(backend.EventsOf(AudioEventKind::Stop).size(), 1u);
    }
    // The world's own teardown stops the rest.
    EXPECT_EQ(backend.EventsOf(AudioEventKind::Stop).size(), 2u);
}

// A reset discards playback instead of carrying it over, and that includes paused voices: both
// sources get a Stop and neither can be resumed. The Reset event comes after those stops and
// carries the new configuration.
TEST(AudioSettings, ResetTakesANewBufferSizeAndStopsEverySource) {
    World world;
    auto music = MakeSource(world, "Music", MakeAudioClip("Theme", 30.0f), true);
    auto paused = MakeSource(world, "Fight", MakeAudioClip("Fight", 30.0f), true);
    music->Play();
    paused->Play();
    paused->Pause();
    const AudioConfiguration before = world.audioSettings().GetConfiguration();

    // Starting from the current configuration changes the buffer size alone, so the sample rate
    // can be checked as unaffected.
    AudioConfiguration fix = before;
    fix.dspBufferSize = 64;
    ASSERT_TRUE(world.audioSettings().Reset(fix));
    EXPECT_EQ(world.audioSettings().dspBufferSize(), 64);
    EXPECT_EQ(world.audioSettings().GetConfiguration().sampleRate, before.sampleRate);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(paused->isPaused());
    music->UnPause();  // nothing to go on with after a reset
    EXPECT_FALSE(music->isPlaying());

    const NullAudioBackend& backend = world.audioSettings().nullBackend();
    EXPECT_EQ(backend.EventsOf(AudioEventKind::Stop).size(), 2u);
    ASSERT_EQ(backend.EventsOf(AudioEventKind::Reset).size(), 1u);
    EXPECT_EQ(backend.events().back().kind, AudioEventKind::Reset);
    EXPECT_EQ(backend.events().back().configuration, fix);
}

TEST(AudioSettings, ConfigurationsTheOutputCannotTakeAreRefused) {
    World world;
    auto music = MakeSource(world, "Music", MakeAudioClip("Theme", 30.0f), true);
    music->Play();
    const AudioConfiguration good = world.audioSettings().GetConfiguration();
    // Applies one change to a copy of the working configuration, so a refusal can be put down to
    // that one field.
    auto with = [&](auto change) {
        AudioConfiguration c = good;
        change(c);
        return c;
    };
    // Buffer sizes must be powers of two within limits: 8 and 1 << 20 are powers of two and still
    // refused, while 16 and 8192 are accepted below. There must be at least one real voice, and no
    // fewer virtual voices than real ones.
    const AudioConfiguration bad[] = {
        with([](AudioConfiguration& c) { c.dspBufferSize = 0; }),
        with([](AudioConfiguration& c) { c.dspBufferSize = -1; }),
        with([](AudioConfiguration& c) { c.dspBufferSize = 1000; }),  // not a power of two
        with([](AudioConfiguration& c) { c.dspBufferSize = 8; }),
        with([](AudioConfiguration& c) { c.dspBufferSize = 1 << 20; }),
        with([](AudioConfiguration& c) { c.sampleRate = 0; }),
        with([](AudioConfiguration& c) { c.numRealVoices = 0; }),
        with([](AudioConfiguration& c) { c.numVirtualVoices = c.numRealVoices - 1; }),
    };
    for (const AudioConfiguration& c : bad) {
        EXPECT_FALSE(world.audioSettings().Reset(c)) << c.dspBufferSize << " " << c.sampleRate;
    }
    // A refused reset must leave no trace: the configuration stays, the music plays on and the
    // backend hears nothing. These checks come before the accepted sizes because a successful
    // reset would stop the music.
    EXPECT_EQ(world.audioSettings().GetConfiguration(), good);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(world.audioSettings().nullBackend().EventsOf(AudioEventKind::Reset).empty());

    for (int size : {16, 64, 256, 8192}) {
        EXPECT_TRUE(world.audioSettings().Reset(with([&](AudioConfiguration& c) {
            c.dspBufferSize = size;
        }))) << size;
    }
}

// The backend is told the effective volume, which is 0 while muted. The calls report 0.5, then 0
// for the mute, 0 again for the volume set while muted, 1 on unmuting, nothing for the repeated
// unmute, and 0 for NaN.
TEST(AudioSettings, ListenerVolumeAndMuteReachTheBackend) {
    World world;
    engine::AudioSettings& audio = world.audioSettings();
    audio.SetListenerVolume(0.5f);
    audio.SetMuted(true);
    audio.SetListenerVolume(2.0f);  // kept at 1, still muted
    audio.SetMuted(false);
    audio.SetMuted(false);  // no change, no report
    audio.SetListenerVolume(NAN);

    std::vector<float> reported;
    for (const AudioEvent& e : audio.nullBackend().EventsOf(AudioEventKind::ListenerVolume)) {
        reported.push_back(e.volume);
    }
    EXPECT_EQ(reported, (std::vector<float>{0.5f, 0.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 0.0f);
}

TEST(AudioSettings, ANewBackendTakesOverFromAQuietStart) {
    // Declared before the world so that it is destroyed after it, since the world holds a plain
    // pointer to the backend it is given.
    NullAudioBackend desktop;
    World world;
    auto music = MakeSource(world, "Music", MakeAudioClip("Theme", 30.0f), true);
    music->Play();
    world.audioSettings().SetListenerVolume(0.7f);

    world.audioSettings().SetBackend(&desktop);
    EXPECT_FALSE(music->isPlaying());  // stopped on the old backend
    EXPECT_EQ(world.audioSettings().nullBackend().events().back().kind, AudioEventKind::Stop);
    // The new backend receives a Reset first and then the listener volume, so the 0.7 set earlier
    // survives the switch. Playback does not, and the music has to be started again.
    ASSERT_EQ(desktop.events().size(), 2u);
    EXPECT_EQ(desktop.events()[0].kind, AudioEventKind::Reset);
    EXPECT_FLOAT_EQ(desktop.events()[1].volume, 0.7f);

    music->Play();
    EXPECT_EQ(desktop.plays().size(), 1u);
    world.audioSettings().SetBackend(nullptr);  // back to the world's own
    EXPECT_EQ(&world.audioSettings().backend(), &world.audioSettings().nullBackend());
}

// With room for three events, plays 1 to 5 leave 3, 4 and 5, so the oldest are dropped first. Stop
// is given just an id, yet its event names the clip, so the backend must remember which clip a
// voice plays.
TEST(NullAudioBackend, KeepsOnlyTheLatestEvents) {
    NullAudioBackend backend(nullptr, 3);
    auto clip = MakeAudioClip("Tick", 0.1f);
    for (engine::VoiceId id = 1; id <= 5; ++id) backend.PlayOneShot({id, clip, 1.0f, 1.0f, false});
    ASSERT_EQ(backend.events().size(), 3u);
    EXPECT_EQ(backend.events().front().voice, 3u);
    backend.Stop(5);
    EXPECT_EQ(backend.events().back().clip, "Tick");
}

}  // namespace
