/*
 * Declares the game's options with CLI11, parses argv and returns either filled-in GameOptions or
 * an exit code. Values with a limited range or form are checked by validators during the parse, so
 * the code after it copies them without testing again. Numbers that may be absent are parsed into
 * plain locals and reach their std::optional only when given. The server address goes through
 * NormalizeServerUrl twice: once as the check, once to store the tidied form.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <ostream>

#include "localserver/battle_store.h"

namespace app {

namespace {

// A CLI11 validator returns an empty string to accept and an error text to refuse. The isfinite
// test matters because NaN would slip past both comparisons.
std::string CheckRunSeconds(const std::string& text) {
    double seconds = 0.0;
    if (!CLI::detail::lexical_cast(text, seconds) || !std::isfinite(seconds) || seconds <= 0.0 ||
        seconds > kMaximumRunSeconds) {
        return "must be a number of seconds above 0 and at most a year";
    }
    return {};
}

std::string CheckServerUrl(const std::string& text) {
    if (NormalizeServerUrl(text).empty()) return "must be an http:// or https:// address";
    return {};
}

}  // namespace

std::string NormalizeServerUrl(const std::string& text) {
    std::size_t hostStart = 0;
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (text.compare(0, prefix.size(), prefix) == 0) hostStart = prefix.size();
    }
    if (hostStart == 0 || hostStart >= text.size() || text[hostStart] == '/') return {};
    // Without the cast, bytes above 0x7f would be negative where char is signed and be refused as
    // if they were control characters.
    for (char c : text) {
        // Spaces and control characters never belong in an address.
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return {};
    }
    return text.back() == '/' ? text : text + '/';
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
    CLI::App cli{"Brindlecove: bass fishing", "brindlecove"};
    GameOptions options;
    std::int64_t frames = 0;
    double seconds = 0.0;
    cli.add_flag("--headless", options.headless, "Run without a window");
    auto* framesOption = cli.add_option("--frames", frames, "Stop after N frames")
                             ->check(CLI::Range(std::int64_t{1}, std::int64_t{1} << 40));
    auto* secondsOption = cli.add_option("--seconds", seconds,
                                         "Stop after S seconds of game time (60 frames a second)")
                              ->check(CLI::Validator(CheckRunSeconds, "SECONDS"));
    cli.add_option("--server", options.serverUrl,
                   "The game's server (http://host:port/); without it the game starts its own "
                   "local server")
        ->check(CLI::Validator(CheckServerUrl, "URL"));
    std::int64_t contestLength = 0;
    // excludes() looks the other option up by name at once, so --server has to be declared before
    // this one.
    auto* contestLengthOption =
        cli.add_option("--contest-length", contestLength,
                       "Tournament length in seconds of the game's own local server (default: a "
                       "day)")
            ->check(CLI::Range(std::int64_t{60}, std::int64_t{7} * 86400))
            ->excludes("--server");
    std::int64_t battleLength = 0;
    auto* battleLengthOption =
        cli.add_option("--battle-length", battleLength,
                       "Length in seconds of quick and friend battles on the game's own local "
                       "server; they start as long after the entry, at most 5 minutes (default: "
                       "an hour, 5 minutes after the entry)")
            ->check(
                CLI::Range(localserver::kShortestBattleSeconds, localserver::kLongestBattleSeconds))
            ->excludes("--server");
    cli.add_option("--data-dir", options.dataDir,
                   "The player's data folder (default: $XDG_DATA_HOME/brindlecove or "
                   "~/.local/share/brindlecove)");
    cli.add_flag("--trace", options.trace, "Print one line per notable event");
    cli.add_flag("--trace-sound", options.traceSound,
                 "With --trace, also print a line for every sound played");
    cli.add_flag("--autoplay", options.autoplay,
                 "Let a scripted player play the round with touches (without a window)");
    cli.add_option("--screenshot", options.screenshot,
                   "Save the last frame drawn as a PNG file, then exit (with --frames N: after N "
                   "frames); needs the window")
        ->excludes("--headless")
        ->excludes("--autoplay");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError: cli.exit writes it to out and returns
        // 0, while a real error goes to err with a non-zero code.
        return {std::nullopt, cli.exit(e, out, err)};
    }
    // An option tests true only when it was given, so without --frames the optional stays empty
    // instead of holding 0.
    if (*framesOption) options.frames = frames;
    if (*secondsOption) options.seconds = seconds;
    if (*contestLengthOption) options.contestLengthSeconds = contestLength;
    if (*battleLengthOption) options.battleLengthSeconds = battleLength;
    if (!options.serverUrl.empty()) options.serverUrl = NormalizeServerUrl(options.serverUrl);
    return {options, 0};
}

}  // namespace app
