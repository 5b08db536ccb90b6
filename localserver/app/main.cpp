// brindlecove-server: the local stand-in for the game's server, on its own.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/sqlite_settings_store.h"
#include "localserver/local_server.h"

// Fills the config from the options, blocks the stop signals, opens the optional settings file,
// then runs the server until a signal comes. A bad gift, an unreadable settings file, a server
// that is not ready or a port that cannot be opened ends the program with 1.
int main(int argc, char** argv) {
    CLI::App app{"brindlecove-server: the game's server protocol on this machine"};
    localserver::LocalServerConfig config;
    config.databasePath = "brindlecove-server.db";
    int port = 8765;
    bool quiet = false;
    std::string settingsFile;
    app.add_option("--host", config.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", port, "Port to listen on (0: any free port)")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--db", config.databasePath, "SQLite file of the server's players")
        ->capture_default_str();
    app.add_option("--settings", settingsFile,
                   "Settings file (the game's SQLite settings store) whose protocol.* entries "
                   "replace the built-in secrets")
        ->check(CLI::ExistingFile);
    app.add_option("--contest-length", config.contestLengthSeconds,
                   "Tournament length in seconds; tournaments start at 05:00 UTC, as the game "
                   "counts them")
        ->check(CLI::Range(std::int64_t{60}, std::int64_t{7} * 86400))
        ->capture_default_str();
    // The 0 is a placeholder, read only when the option was given.
    std::int64_t battleLength = 0;
    auto* battleLengthOption =
        app.add_option("--battle-length", battleLength,
                       "Length in seconds of quick and friend battles; they start as long after "
                       "the entry, at most 5 minutes (default: an hour, 5 minutes after the entry)")
            ->check(CLI::Range(localserver::kShortestBattleSeconds,
                               localserver::kLongestBattleSeconds));
    app.add_option("--rival-seed", config.rivalSeed,
                   "Seed of the rival anglers' paces and catches (the same seed, the same rivals)")
        ->capture_default_str();
    app.add_flag("--quiet", quiet, "Print nothing per request");
    std::vector<std::string> gifts;
    app.add_option("--gift", gifts,
                   "Hold a gift for a player until they take it: USERID:TYPE:AMOUNT:MESSAGE "
                   "(type 0 coins, 1 blue orbs, 2 orbs, 3 unlimited casts; repeatable)");
    // Returns from main on a parse error or a help request, so the code below sees only values
    // that passed the checks above.
    CLI11_PARSE(app, argc, argv);
    // The option tests true only if it was on the command line; otherwise the config keeps its
    // default battle times.
    if (*battleLengthOption) config.battleTimes = localserver::ShortBattleTimes(battleLength);
    // All gifts are parsed before the server exists, so one malformed entry stops the start
    // instead of being dropped silently.
    for (const std::string& text : gifts) {
        const auto gift = localserver::ParseHeldGift(text);
        if (!gift) {
            std::cerr << "brindlecove-server: --gift wants USERID:TYPE:AMOUNT:MESSAGE with a type "
                         "from 0 to 3 and an amount from 1 to 1000000\n";
            return 1;
        }
        config.gifts.push_back(*gift);
    }

    if (!quiet) {
        // std::endl flushes each line, so the log shows up at once even when the output goes to a
        // pipe.
        config.log = [](std::string_view line) { std::cout << line << std::endl; };
    }

    // The listener thread inherits this mask, so the signals reach the sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the server starts its thread. A signal that arrives during startup then
    // stays pending until sigwait instead of ending the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared before the server so that it is destroyed after it: the config holds only a raw
    // pointer to this store.
    std::unique_ptr<engine::SqliteSettingsStore> settings;
    if (!settingsFile.empty()) {
        settings = std::make_unique<engine::SqliteSettingsStore>(settingsFile);
        if (!settings->IsOpen()) {
            std::cerr << "brindlecove-server: cannot read " << settingsFile << "\n";
            return 1;
        }
        config.settings = settings.get();
    }

    localserver::LocalServer server(config);
    if (!server.Ready()) {
        std::cerr << "brindlecove-server: " << server.Problem() << "\n";
        return 1;
    }
    if (!server.Start(port)) {
        std::cerr << "brindlecove-server: cannot listen on " << config.host << ":" << port << "\n";
        return 1;
    }
    // The address is asked of the server, because with port 0 the number given on the command line
    // is not the one in use.
    std::cout << "brindlecove-server: listening on " << server.BaseAddress() << std::endl;

    int signal = 0;
    // The main thread sleeps here until SIGINT or SIGTERM, then stops the server in ordinary code,
    // not in a signal handler.
    sigwait(&stopSignals, &signal);
    server.Stop();
    std::cout << "brindlecove-server: stopped" << std::endl;
    return 0;
}
