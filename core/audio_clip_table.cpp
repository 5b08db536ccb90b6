#include "core/audio_clip_table.h"

#include <array>

namespace {

using engine::GeneratedSound;
using engine::Waveform;

// The families our effects come in; each row below picks one and its pitches.
constexpr GeneratedSound Blip(float from, float to) {
    return {Waveform::Square, from, to, 0.35f, 0.005f, 0.05f};
}
constexpr GeneratedSound Chime(float from, float to) {
    return {Waveform::Sine, from, to, 0.45f, 0.005f, 0.35f};
}
constexpr GeneratedSound Sweep(float from, float to) {
    return {Waveform::Triangle, from, to, 0.5f, 0.02f, 0.15f};
}
constexpr GeneratedSound Buzz(float from, float to) {
    return {Waveform::Sawtooth, from, to, 0.4f, 0.01f, 0.1f};
}
constexpr GeneratedSound Burst(float from, float to) {
    return {Waveform::Noise, from, to, 0.6f, 0.003f, 0.25f};
}
constexpr GeneratedSound Wash(float from, float to) {
    return {Waveform::Noise, from, to, 0.35f, 0.08f, 0.3f};
}
constexpr GeneratedSound Tune(Waveform wave, float from, float to) {
    return {wave, from, to, 0.3f, 0.5f, 1.0f};
}

constexpr std::array<SoundRecipe, MAX_NUM_AUDIO_CLIPS> kAudioClips{{
    {"StrongPunch", 0.35f, Burst(180, 60)},
    {"FishSwim", 0.8f, Wash(500, 300)},
    {"ShortBell", 0.6f, Chime(1320, 1320)},
    {"Coins00", 0.4f, Blip(1200, 1800)},
    {"Reel", 0.5f, Buzz(90, 110)},
    {"Tada", 1.2f, Chime(523, 784)},
    {"MissFish", 0.9f, Sweep(440, 220)},
    {"CastLine", 0.7f, Wash(1800, 600)},
    {"BubblesUnderWater", 1.0f, Sweep(300, 700)},
    {"SplashUnderWater", 0.8f, Wash(900, 200)},
    {"FishSpawn", 0.4f, Sweep(250, 500)},
    {"SelectSound00", 0.12f, Blip(880, 990)},
    {"SelectSound01", 0.12f, Blip(990, 1100)},
    {"SelectSound02", 0.12f, Blip(1100, 1320)},
    {"SelectPopupScaleUp", 0.25f, Sweep(400, 900)},
    {"Explosion00", 1.1f, Burst(120, 30)},
    {"Powerup03", 0.6f, Blip(400, 1600)},
    {"PageOpen", 0.3f, Wash(2000, 3000)},
    {"Question", 0.4f, Sweep(500, 750)},
    {"SelectionAfterQuestion", 0.3f, Blip(750, 1000)},
    {"NewSelect", 0.15f, Blip(1050, 1250)},
    {"PageClose", 0.3f, Wash(3000, 2000)},
    {"EnterNicknameDailyContest", 0.9f, Chime(660, 990)},
    {"Hit00", 0.2f, Burst(300, 150)},
    {"Hit01", 0.2f, Burst(340, 170)},
    {"Hit02", 0.2f, Burst(380, 190)},
    {"Hit03", 0.2f, Burst(420, 210)},
    {"CoinBlipUp", 0.08f, Blip(1400, 1600)},
    {"CoinBlipDown", 0.08f, Blip(1200, 1000)},
    {"SplashJumpOut", 0.7f, Wash(1500, 500)},
    {"SplashJumpIn1", 0.7f, Wash(600, 150)},
    {"SplashJumpIn2", 0.8f, Wash(700, 180)},
    {"NewSelect2", 0.15f, Blip(1250, 1450)},
    {"LevelUpEffect", 1.5f, Chime(392, 1176)},
    {"FishJumpOut1", 0.5f, Wash(1200, 400)},
    {"FishJumpOut2", 0.5f, Wash(1300, 420)},
    {"FishJumpOut3", 0.5f, Wash(1400, 440)},
    {"FishJumpIn1", 0.6f, Wash(500, 140)},
    {"FishJumpIn2", 0.6f, Wash(550, 150)},
    {"FishJumpIn3", 0.6f, Wash(600, 160)},
    {"FishJumpOut4", 0.5f, Wash(1500, 460)},
    {"FishJumpOut5", 0.5f, Wash(1600, 480)},
    {"FishJumpOut6", 0.5f, Wash(1700, 500)},
    {"FishJumpOut7", 0.5f, Wash(1800, 520)},
    {"ItsAGiant", 1.4f, Buzz(150, 300)},
    {"Hit04", 0.2f, Burst(460, 230)},
    {"BeginBattle", 1.2f, Buzz(220, 440)},
    {"EndBattle", 1.2f, Buzz(440, 220)},
    {"EnteredTournament", 1.0f, Chime(587, 880)},
    {"MenuOk", 0.15f, Blip(900, 1200)},
    {"OnFireExciter", 1.3f, Burst(200, 900)},
    {"SlideOutHooksetResults", 0.35f, Wash(800, 2400)},
    {"YouLandedIt", 1.5f, Chime(494, 988)},
    {"BonusRoundClockTick", 0.06f, Blip(2000, 2000)},
    {"BonusBobberSplash", 0.5f, Wash(900, 300)},
    {"BonusBobberLiftUp", 0.4f, Sweep(300, 800)},
    {"BonusBobberDisappear", 0.4f, Sweep(800, 200)},
    {"BonusTargetOpen", 0.25f, Sweep(500, 1000)},
    {"BonusTargetClose", 0.25f, Sweep(1000, 500)},
    {"BonusFireWeapon", 0.3f, Burst(900, 200)},
    {"BonusTargetBad", 0.5f, Buzz(120, 90)},
    {"BonusRicochet0", 0.4f, Sweep(2400, 1200)},
    {"BonusRicochet1", 0.4f, Sweep(2600, 1300)},
    {"BonusRicochet2", 0.4f, Sweep(2800, 1400)},
    {"BonusExplode00", 0.9f, Burst(150, 40)},
    {"BonusGem00", 0.3f, Chime(1760, 2093)},
    {"TitleEntry", 1.0f, Sweep(200, 1000)},
    {"FishFrenzyExciter", 1.3f, Burst(300, 1200)},
    {"SkeeterBonusMosquito00", 0.8f, Buzz(600, 640)},
    {"SkeeterBonusSwat00", 0.2f, Burst(700, 200)},
    {"WhooshFastWindRR3", 0.6f, Wash(400, 2500)},
    {"Epic00", 1.6f, Buzz(110, 440)},
    {"ExplosionBigSpinBonus", 1.4f, Burst(100, 25)},
    {"GoalReachedIn", 0.5f, Sweep(400, 1200)},
    {"GoalReachedOut", 0.5f, Sweep(1200, 400)},
    {"GoalExplosion", 1.2f, Burst(160, 35)},
    {"UnlockLakeExciter", 1.5f, Chime(330, 990)},
}};

constexpr std::array<SoundRecipe, static_cast<int>(VOICE_CLIP::MAX_NUM_VOICE_CLIPS)> kVoiceClips{{
    {"ItsOn1", 0.8f, Buzz(180, 260)},
    {"Perfect1", 0.8f, Buzz(260, 180)},
}};

constexpr std::array<MusicRecipe, MAX_NUM_AUDIO_MUSIC> kMusic{{
    {"Title", 32.0f, true, Tune(Waveform::Triangle, 262, 262)},
    {"MainTheme", 64.0f, true, Tune(Waveform::Sine, 196, 196)},
    {"Fight", 24.0f, true, Tune(Waveform::Square, 147, 147)},
    {"CaughtFish", 8.0f, false, Tune(Waveform::Triangle, 392, 523)},
    {"RoundComplete", 5.0f, false, Tune(Waveform::Triangle, 330, 494)},
    {"TalentUpgradeComplete", 4.0f, false, Tune(Waveform::Sine, 349, 523)},
    {"LevelUp", 5.0f, false, Tune(Waveform::Triangle, 262, 523)},
    {"FightGiant", 24.0f, true, Tune(Waveform::Sawtooth, 110, 110)},
    {"BattleLost", 4.0f, false, Tune(Waveform::Sine, 294, 196)},
    {"BattleWon", 4.0f, false, Tune(Waveform::Triangle, 392, 587)},
    {"BonusRound", 30.0f, true, Tune(Waveform::Square, 220, 220)},
    {"BonusRoundTutorial", 30.0f, true, Tune(Waveform::Sine, 220, 220)},
}};

constexpr MusicRecipe kAmbient{"Ambient", 20.0f, true, Wash(300, 500)};

// A short initialiser list would leave the last entries blank; every table is full.
static_assert(kAudioClips.back().name != nullptr);
static_assert(kVoiceClips.back().name != nullptr);
static_assert(kMusic.back().name != nullptr);

template <std::size_t N>
std::vector<engine::AudioClipRef> ClipsOf(const std::array<SoundRecipe, N>& recipes) {
    std::vector<engine::AudioClipRef> clips;
    clips.reserve(N);
    for (const SoundRecipe& r : recipes) {
        clips.push_back(engine::MakeAudioClip(r.name, r.lengthSeconds, r.sound));
    }
    return clips;
}

}  // namespace

std::span<const SoundRecipe> AudioClipRecipes() {
    return kAudioClips;
}

std::span<const SoundRecipe> VoiceClipRecipes() {
    return kVoiceClips;
}

std::span<const MusicRecipe> MusicRecipes() {
    return kMusic;
}

const MusicRecipe& AmbientRecipe() {
    return kAmbient;
}

std::vector<engine::AudioClipRef> BuildAudioClips() {
    return ClipsOf(kAudioClips);
}

std::vector<engine::AudioClipRef> BuildVoiceClips() {
    return ClipsOf(kVoiceClips);
}

engine::AudioClipRef BuildMusicClip(AUDIO_MUSIC track) {
    if (track < 0 || track >= MAX_NUM_AUDIO_MUSIC) return {};
    const MusicRecipe& r = kMusic[static_cast<std::size_t>(track)];
    return engine::MakeAudioClip(r.name, r.lengthSeconds, r.sound);
}
