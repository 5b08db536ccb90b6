/*
 * Checks how the mixer backend treats voices: what opening sets up, which starts are heard, and
 * that calls about ended or unknown voices do no harm. The fixture opens the backend with its
 * defaults before each test, so a test wanting another configuration calls Open again on the same
 * object. Most tests drive it directly with voice numbers they choose; the last one drives it
 * through a world's audio settings and a source.
 */
#include "app/desktop/sdl_mixer_audio_backend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/audio_source.h"
#include "engine/world.h"

namespace {

using desktop::SdlMixerAudioBackend;
using engine::VoiceStart;

engine::AudioClipRef Tone(float seconds) {
    return engine::MakeAudioClip("tone", seconds, engine::GeneratedSound{});
}

// Every test runs on SDL's dummy driver: no sound card needed, the mixer still runs.
class AudioBackendTest : public testing::Test {
  protected:
    void SetUp() override {
        // The driver has to be named before Open, since SDL reads the variable when its audio
        // starts; the 1 replaces a value already in the environment.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(backend.Open()) << SDL_GetError();
    }
    SdlMixerAudioBackend backend;
};

TEST_F(AudioBackendTest, OpensWithTheConfigurationAndClosesCleanly) {
    EXPECT_TRUE(backend.isOpen());
    EXPECT_EQ(backend.sampleRate(), 48000);
    EXPECT_EQ(backend.outputChannels(), 2);
    EXPECT_EQ(backend.mixerChannels(), 32);
    backend.Close();
    EXPECT_FALSE(backend.isOpen());
    backend.Close();  // twice is harmless
    engine::AudioConfiguration mono;
    mono.speakerMode = engine::SpeakerMode::Mono;
    mono.sampleRate = 22050;
    mono.numRealVoices = 4;
    ASSERT_TRUE(backend.Open(mono));
    EXPECT_EQ(backend.sampleRate(), 22050);
    EXPECT_EQ(backend.outputChannels(), 1);
    EXPECT_EQ(backend.mixerChannels(), 4);
}

// The fixture has already opened the backend, so a refused Open must also end what was running,
// not just decline to start.
TEST_F(AudioBackendTest, RefusedConfigurationLeavesItClosedAndHarmless) {
    engine::AudioConfiguration bad;
    bad.dspBufferSize = 1000;  // not a power of two
    EXPECT_FALSE(backend.Open(bad));
    EXPECT_FALSE(backend.isOpen());
    backend.Play({1, Tone(1.0f), 1.0f, 1.0f, false});
    backend.Pause(1);
    backend.SetVolume(1, 0.5f);
    backend.SetListenerVolume(0.0f);
    EXPECT_FALSE(backend.IsSounding(1));
}

TEST_F(AudioBackendTest, VoicesPlayStopAndAreForgottenOnceGone) {
    // Five-second clips keep either voice from running out while the test is still asking about
    // it.
    backend.Play({1, Tone(5.0f), 0.8f, 1.0f, true});
    backend.PlayOneShot({2, Tone(5.0f), 1.0f, 1.5f, false});
    EXPECT_TRUE(backend.IsSounding(1));
    EXPECT_TRUE(backend.IsSounding(2));
    EXPECT_EQ(backend.cachedSounds(), 2u) << "one sound per pitch";
    backend.Pause(1);
    backend.SetPitch(2, 0.0f);  // held still
    backend.Resume(1);
    backend.SetPitch(2, 1.0f);
    backend.Stop(1);
    EXPECT_FALSE(backend.IsSounding(1));
    EXPECT_TRUE(backend.IsSounding(2));
    // Calls about voices that are gone or never were do nothing.
    backend.Stop(1);
    backend.Resume(1);
    backend.SetVolume(99, 1.0f);
    backend.Stop(2);
    EXPECT_FALSE(backend.IsSounding(2));
}

TEST_F(AudioBackendTest, ClipsWithoutARecipeOrLengthStaySilent) {
    backend.Play({1, engine::MakeAudioClip("file only", 1.0f), 1.0f, 1.0f, false});
    backend.Play({2, Tone(0.0f), 1.0f, 1.0f, false});
    backend.Play({3, nullptr, 1.0f, 1.0f, false});
    for (engine::VoiceId v : {1, 2, 3}) EXPECT_FALSE(backend.IsSounding(v)) << v;
}

// Voice 3 ends up on the channel voice 1 had. A stop that went by a remembered channel, without
// checking who holds it now, would silence voice 3.
TEST_F(AudioBackendTest, VoiceWhoseChannelWasTakenIsLeftAlone) {
    engine::AudioConfiguration one;
    one.numRealVoices = 1;
    one.numVirtualVoices = 1;
    ASSERT_TRUE(backend.Open(one));
    backend.Play({1, Tone(5.0f), 1.0f, 1.0f, true});
    backend.Play({2, Tone(5.0f), 1.0f, 1.0f, true});  // no free channel: not heard
    EXPECT_TRUE(backend.IsSounding(1));
    EXPECT_FALSE(backend.IsSounding(2));
    backend.Stop(1);
    backend.Play({3, Tone(5.0f), 1.0f, 1.0f, true});  // reuses the one channel
    backend.Stop(1);                                  // the old voice's stop must not cut it
    EXPECT_TRUE(backend.IsSounding(3));
}

TEST_F(AudioBackendTest, WorldSourcesPlayThroughItAndAResetReopensIt) {
    engine::World world;
    world.audioSettings().SetBackend(&backend);
    EXPECT_TRUE(backend.isOpen());
    auto source = world.CreateObject("Music")->AddComponent<engine::AudioSource>();
    source->SetClip(Tone(3.0f));
    source->SetLoop(true);
    source->Play();
    world.Step(1.0 / 60.0);
    // Asking for a voice uses up a number, so the one before it is the last handed out. This holds
    // only while nothing else takes a number between the source's Play and here.
    const engine::VoiceId played =
        world.audioSettings().NewVoice() - 1;  // the source's Play took it
    EXPECT_TRUE(backend.IsSounding(played));
    engine::AudioConfiguration crackleFix = world.audioSettings().GetConfiguration();
    crackleFix.dspBufferSize = 64;
    ASSERT_TRUE(world.audioSettings().Reset(crackleFix));
    EXPECT_TRUE(backend.isOpen());
    EXPECT_FALSE(source->isPlaying()) << "a reset stops every source";
    source->Play();
    // Detaching the backend must stop a playing source too, which is why it is started again after
    // the reset.
    world.audioSettings().SetBackend(nullptr);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
