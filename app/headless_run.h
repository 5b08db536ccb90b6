// Running the game without a window: frame by frame until its limit, a quit, a failed start-up
// handshake or an interruption; and the line that sums the run up.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

class Autoplay;
class GameHost;

struct RunLimits {
    std::optional<std::int64_t> frames;
    // Simulated seconds, at the world clock's fixed 60 Hz.
    std::optional<double> seconds;
};

enum class RunEnd { LimitReached, QuitRequested, BadConnection, Interrupted };

struct RunOutcome {
    RunEnd end = RunEnd::LimitReached;
    std::int64_t frames = 0;
    double seconds = 0.0;
};

// The frames `limits` allow: the smaller of the two, a part of a frame counting as a whole one;
// empty when neither is set.
std::optional<std::int64_t> FrameLimit(const RunLimits& limits);

// Steps `host` until the limit is used up, the game asks to quit, the handshake ends in a bad
// connection or `interrupt` turns true. Without a limit the frames keep to the wall clock, so a
// run left going neither races ahead of real time nor hammers its server. A `player` given
// chooses its touches before each frame.
RunOutcome RunHeadless(GameHost& host, const RunLimits& limits,
                       const std::atomic<bool>* interrupt = nullptr, Autoplay* player = nullptr);

// "brindlecove: 1200 frames (20.0 s); connection STATE_CONNECTED_AND_LOGGED_IN; logged in: yes"
std::string SummaryLine(const GameHost& host, const RunOutcome& outcome);

// What the process answers: 1 for a game that could not reach its server, 0 otherwise.
int ExitCodeFor(const RunOutcome& outcome);

}  // namespace app
