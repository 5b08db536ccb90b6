// What the video layer asks of the popups that own a video's reward: the Big Spin popup's free
// spin and the contest results popup's doubled prize. Each popup fills its own hooks when it
// wakes; an empty hook is skipped.
#pragma once

#include <functional>

struct RewardedVideoHooks {
    // A watched free-spin video: the popup adds its spin (WatchedMovieForFreeSpinComplete).
    std::function<void()> freeSpinWatched;
    // A free-spin video the mediation service could not finish: the popup shows the second of
    // the two spin buttons it hid when the video was asked for.
    std::function<void()> freeSpinButtonBack;
    // The end of a double-winnings video, after the round-complete music came back: doubles
    // and shows the prize when watched, shows the watch-video button again when not.
    std::function<void(bool watched)> doubleWinningsEnded;
};
