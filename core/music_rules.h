// What each music request does to each track while music is on.
#pragma once

#include "core/audio_clip_ids.h"

// "If idle" acts only when the track's source is not playing, "if playing" only when it is.
enum class MusicAction {
    Nothing,
    PlayIfIdle,
    // The caught-fish jingle: its volume back to the scene's level first, since a fade left it
    // at 0.
    PlayAtSceneVolumeIfIdle,
    Pause,
    PauseIfPlaying,
    UnpauseIfIdle,
    Fade,
    FadeIfPlaying,
    Stop,
    StopIfPlaying,
    // The main theme carries the effects source with it around rewarded ads.
    MuteWithEffects,
    UnmuteWithEffects,
};

// Nothing for a track or play type outside the tables.
MusicAction MusicActionFor(AUDIO_MUSIC track, AUDIO_MUSIC_PLAY_TYPE playType);
