// The command line: what each flag asks for, and what it refuses.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the parser on a list of arguments as if they had been typed after the program name,
// catching its output in memory. The tests then look at three things: the options, which are
// absent when the game should not run, the exit code, and the error text. The URL table calls the
// normalizer directly.
app::ParsedCommandLine Parse(std::vector<std::string> args, std::string* errors = nullptr) {
    // Takes the place of argv[0], so the first real argument is at index 1 as in main.
    args.insert(args.begin(), "brindlecove");
    std::vector<const char*> argv;
    // The pointers borrow from the strings in `args`, so the list must not change after this loop;
    // that is why the program name is inserted first.
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out;
    std::ostringstream err;
    app::ParsedCommandLine parsed =
        app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    if (errors != nullptr) *errors = err.str();
    return parsed;
}

TEST(CommandLine, ReadsEveryFlag) {
    const auto parsed =
        Parse({"--headless", "--frames", "120", "--seconds", "2.5", "--server",
               "http://127.0.0.1:8765", "--data-dir", "/tmp/bc", "--trace", "--autoplay"});
    ASSERT_TRUE(parsed.options);
    const app::GameOptions& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seconds, 2.5);
    // The address was given without a final slash and comes back with one, so the parser stores
    // the normalized form.
    EXPECT_EQ(o.serverUrl, "http://127.0.0.1:8765/");
    EXPECT_EQ(o.dataDir, "/tmp/bc");
    EXPECT_TRUE(o.trace);
    EXPECT_TRUE(o.autoplay);
}

TEST(CommandLine, NothingGivenMeansAWindowedUnlimitedRunOnTheEmbeddedServer) {
    const auto parsed = Parse({});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->headless);
    EXPECT_FALSE(parsed.options->frames);
    EXPECT_FALSE(parsed.options->seconds);
    EXPECT_TRUE(parsed.options->serverUrl.empty());
    EXPECT_TRUE(parsed.options->dataDir.empty());
    EXPECT_FALSE(parsed.options->autoplay);
}

TEST(CommandLine, RefusesBadValuesWithAMessageAndAnErrorCode) {
    // Each entry is a full command line that must fail by itself. The numbers 29 and 86401 lie one
    // outside the accepted battle range of 30 to 86400, "1e12" is finite and positive but still
    // refused, and the bare "--frames" lacks its value. The autoplay and last battle-length
    // entries hold values that are fine alone and fail only in combination.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "0"},
        {"--frames", "-3"},
        {"--frames", "many"},
        {"--seconds", "0"},
        {"--seconds", "-1"},
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "1e12"},
        {"--server", "ftp://host/"},
        {"--server", "http://"},
        {"--server", "127.0.0.1"},
        {"--server", "http:// spaced"},
        {"--no-such-flag"},
        {"--frames"},
        {"--autoplay", "--screenshot", "shot.png"},
        {"--battle-length", "29"},
        {"--battle-length", "86401"},
        {"--battle-length", "soon"},
        {"--battle-length", "60", "--server", "http://127.0.0.1:8765"},
    };
    for (const auto& args : cases) {
        std::string errors;
        const auto parsed = Parse(args, &errors);
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        // The arguments are joined into `shown` so that a failure in this loop names the entry
        // that caused it.
        EXPECT_FALSE(parsed.options) << shown;
        EXPECT_NE(parsed.exitCode, 0) << shown;
        EXPECT_FALSE(errors.empty()) << shown;
    }
}

// Checks both ends of the accepted range, the neighbours of the two values refused above, and that
// leaving the flag out gives an empty option and not a default number.
TEST(CommandLine, ShortBattlesAreForTheEmbeddedServer) {
    const auto shortest = Parse({"--battle-length", "30"});
    ASSERT_TRUE(shortest.options);
    EXPECT_EQ(shortest.options->battleLengthSeconds, 30);
    const auto longest = Parse({"--battle-length", "86400", "--contest-length", "600"});
    ASSERT_TRUE(longest.options);
    EXPECT_EQ(longest.options->battleLengthSeconds, 86400);
    EXPECT_EQ(longest.options->contestLengthSeconds, 600);
    EXPECT_FALSE(Parse({}).options->battleLengthSeconds) << "the server's own battle times";
}

// Help also yields no options, just like a refused command line, so the exit code is what tells
// the two apart.
TEST(CommandLine, HelpEndsTheRunWithoutAnError) {
    const auto parsed = Parse({"--help"});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.exitCode, 0);
}

TEST(ServerUrl, Normalized) {
    // An empty address means the URL was refused. An existing final slash is not doubled, a path
    // is kept, and a missing host, a space or a line break is enough for refusal.
    const struct {
        const char* typed;
        const char* address;
    } cases[] = {
        {"http://127.0.0.1:8765", "http://127.0.0.1:8765/"},
        {"http://127.0.0.1:8765/", "http://127.0.0.1:8765/"},
        {"https://game.example/api/", "https://game.example/api/"},
        {"http://", ""},
        {"http:///path", ""},
        {"HTTP-ish://x", ""},
        {"", ""},
        {"http://a b", ""},
        {"http://host\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(app::NormalizeServerUrl(c.typed), c.address) << c.typed;
}

}  // namespace
