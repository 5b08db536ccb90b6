// The game's sound effects, music tracks and music requests; they live with the game manager's
// sound.
#pragma once

#include "core/audio_clip_ids.h"
