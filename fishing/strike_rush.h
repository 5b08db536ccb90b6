// The strike fish's rush at the camera: its one-shot steps and their times.
#pragma once

// Armed once the dive has ended, started a second later, its punch played and its exclamation
// shown; each step happens once per strike.
struct StrikeRush {
    bool armed = false;
    float armedTime = 0.0f;
    bool started = false;
    float startTime = 0.0f;
    bool punchPlayed = false;
    bool textShown = false;
    float endTime = 0.0f;

    void Reset() { armed = started = punchPlayed = textShown = false; }
};
