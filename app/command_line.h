// The game's command line: what a run is asked to do.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

struct GameOptions {
    bool headless = false;
    // Stop after this many frames, or this much simulated time, whichever comes first.
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    // The game's server; empty starts the embedded local server.
    std::string serverUrl;
    // The embedded local server's tournament length in seconds; its default when empty.
    std::optional<std::int64_t> contestLengthSeconds;
    // The embedded local server's length of quick and friend battles in seconds; its default
    // when empty.
    std::optional<std::int64_t> battleLengthSeconds;
    // The player's data folder; empty means the default one.
    std::string dataDir;
    bool trace = false;
    bool traceSound = false;
    // A scripted player plays attempts with touches (headless runs).
    bool autoplay = false;
    // Write the last frame drawn to this PNG before the run ends (needs the window).
    std::string screenshot;
};

// What parsing came to: options to run with, or an exit code once help or an error has been
// written.
struct ParsedCommandLine {
    std::optional<GameOptions> options;
    int exitCode = 0;
};

// The longest simulated run asked for with --seconds: a year.
inline constexpr double kMaximumRunSeconds = 365.0 * 24.0 * 3600.0;

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err);

// "http://host:port/" from what the player typed: the scheme must be http or https and a host
// must follow; a missing trailing slash is added. Empty when the text is not such an address.
std::string NormalizeServerUrl(const std::string& text);

}  // namespace app
