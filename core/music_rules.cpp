/*
 * A constant table with one row per track and one column per play type turns a music request into
 * the action to take; nothing is played here. MusicActionFor checks both values and then indexes
 * the table, so rows and columns must keep the order of the two enumerations.
 */
#include "core/music_rules.h"

#include <array>

namespace {

using A = MusicAction;
using Row = std::array<MusicAction, MAX_NUM_AUDIO_MUSIC_PLAY_TYPES>;

// Columns: play, pause, unpause, fade to stop, stop, mute, unmute.
constexpr Row kJingle{A::PlayIfIdle, A::Pause,   A::UnpauseIfIdle, A::Stop,
                      A::Stop,       A::Nothing, A::Nothing};
// Differs from kJingle in that pausing and both ways of stopping act only while the source plays.
constexpr Row kBattleEnd{A::PlayIfIdle,    A::PauseIfPlaying, A::UnpauseIfIdle, A::StopIfPlaying,
                         A::StopIfPlaying, A::Nothing,        A::Nothing};

// A row left out at the end still compiles: it is filled with zeros, which is
// MusicAction::Nothing, and that track would ignore each request.
constexpr std::array<Row, MAX_NUM_AUDIO_MUSIC> kRules{{
    // AUDIO_MUSIC_TITLE
    {A::PlayIfIdle, A::PauseIfPlaying, A::UnpauseIfIdle, A::Fade, A::Stop, A::Nothing, A::Nothing},
    // AUDIO_MUSIC_MAIN_THEME
    {A::PlayIfIdle, A::PauseIfPlaying, A::UnpauseIfIdle, A::StopIfPlaying, A::StopIfPlaying,
     A::MuteWithEffects, A::UnmuteWithEffects},
    kJingle,  // AUDIO_MUSIC_FIGHT
    // AUDIO_MUSIC_CAUGHT_FISH
    {A::PlayAtSceneVolumeIfIdle, A::Pause, A::UnpauseIfIdle, A::FadeIfPlaying, A::Stop, A::Nothing,
     A::Nothing},
    kJingle,     // AUDIO_MUSIC_ROUND_COMPLETE
    kJingle,     // AUDIO_MUSIC_TALENT_UPGRADE_COMPLETE
    kJingle,     // AUDIO_MUSIC_LEVEL_UP
    kJingle,     // AUDIO_MUSIC_FIGHT_GIANT
    kBattleEnd,  // AUDIO_MUSIC_BATTLE_LOST
    kBattleEnd,  // AUDIO_MUSIC_BATTLE_WON
    kJingle,     // AUDIO_MUSIC_BONUS_ROUND
    kJingle,     // AUDIO_MUSIC_BONUS_ROUND_TUTORIAL
}};

}  // namespace

MusicAction MusicActionFor(AUDIO_MUSIC track, AUDIO_MUSIC_PLAY_TYPE playType) {
    // Both ends are tested before the casts below, where a negative value would turn into a huge
    // index.
    if (track < 0 || track >= MAX_NUM_AUDIO_MUSIC) return A::Nothing;
    if (playType < 0 || playType >= MAX_NUM_AUDIO_MUSIC_PLAY_TYPES) return A::Nothing;
    return kRules[static_cast<std::size_t>(track)][static_cast<std::size_t>(playType)];
}
