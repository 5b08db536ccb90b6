// The local server under load: N simulated players at once on loopback, each doing the start-up
// handshake (server status, login, game settings) and then statistics uploads, every request
// on a connection of its own as the game makes them. The anchor, in the same run on the same
// machine: a bare cpp-httplib server that answers "hello" to as many posts from as many
// clients. Each reports requests per second, the 99th-percentile latency and the failed
// requests; the local server's goal is none failed at 200 players and at least half the bare
// server's throughput.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "localserver/local_server.h"
#include "localserver/server_threads.h"
#include "profile/stats_upload_snapshot.h"
#include "server/player_stats_request.h"
#include "server/protocol/protocol_secrets.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_layouts.h"
#include "server/protocol/reply_text.h"
#include "server/protocol/request_layout.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each player's statistics uploads after the handshake, and the most any run may take: the load
// is bounded in count and in time whatever the machine.
constexpr int kUploadsPerPlayer = 5;
constexpr auto kRunDeadline = std::chrono::seconds(60);
constexpr std::time_t kClientTimeoutSeconds = 15;

// What one run of players measured.
struct Load {
    std::int64_t requests = 0;
    std::int64_t failed = 0;
    double seconds = 0;
    double p99Milliseconds = 0;
};

// One player's requests, in order; each answers whether it got a good reply.
using Step = std::function<bool(httplib::Client&)>;
using PlayerScript = std::function<std::vector<Step>(int player)>;

Load RunPlayers(int players, int port, const PlayerScript& script) {
    std::mutex lock;
    std::vector<double> latencies;
    std::atomic<std::int64_t> failed{0};
    const auto start = Clock::now();
    const auto deadline = start + kRunDeadline;
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(players));
    for (int p = 0; p < players; ++p) {
        threads.emplace_back([&, p] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(false);
            client.set_connection_timeout(kClientTimeoutSeconds);
            client.set_read_timeout(kClientTimeoutSeconds);
            std::vector<double> mine;
            for (const Step& step : script(p)) {
                if (Clock::now() > deadline) {
                    ++failed;
                    break;
                }
                const auto begun = Clock::now();
                if (!step(client)) {
                    ++failed;
                    break;  // the rest of the player's steps need this one
                }
                mine.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
            }
            const std::lock_guard guard(lock);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    for (auto& t : threads) t.join();
    Load load;
    load.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    load.requests = static_cast<std::int64_t>(latencies.size());
    load.failed = failed;
    if (!latencies.empty()) {
        const auto at =
            latencies.begin() + static_cast<std::ptrdiff_t>(latencies.size() * 99 / 100);
        std::nth_element(latencies.begin(), at, latencies.end());
        load.p99Milliseconds = *at;
    }
    return load;
}

void Report(benchmark::State& state, const Load& load) {
    state.SetIterationTime(load.seconds);
    state.counters["requests_per_s"] = static_cast<double>(load.requests) / load.seconds;
    state.counters["p99_ms"] = load.p99Milliseconds;
    state.counters["failed"] = static_cast<double>(load.failed);
    state.counters["requests"] = static_cast<double>(load.requests);
}

// ---- The local server's players ----

// The players build the protocol's tables once, as the game does, so that the load is the
// server's work and not the revealing of hidden names on every request.
const std::vector<std::string>& FieldNames() {
    static const std::vector<std::string> names = protocol::BuildFormFieldNames();
    return names;
}

httplib::Params SignedParams(const protocol::RequestLayout& layout,
                             const std::vector<std::string>& values, const std::string& end) {
    httplib::Params params;
    // The field values go in plain: the client form-encodes them once.
    for (const auto& field :
         protocol::BuildForm(layout, FieldNames(), values, protocol::Sign(layout, values, end))) {
        params.emplace(field.name, field.value);
    }
    return params;
}

std::string Target(const protocol::RequestLayout& layout) {
    static const std::string prefix = "/" + protocol::BuildServerTypePrefixes()[3];
    static const std::vector<std::string> paths = protocol::BuildRequestPaths();
    return prefix + paths[layout.pathIndex];
}

bool Accepted(const httplib::Result& result) {
    if (!result || result->status != 200) return false;
    const auto fields = protocol::SplitReply(result->body);
    return !fields.empty() && fields[0] == "0";
}

// One player's way through the handshake and its uploads; the session they share is the
// player's user id and key from the server-status reply.
std::vector<Step> GameScript(int player) {
    struct Session {
        std::string userId = "0000";
        std::string key;
    };
    auto session = std::make_shared<Session>();
    const std::string salt = protocol::RevealFullSigningSalt(nullptr);
    std::vector<Step> steps;
    steps.push_back([session, salt](httplib::Client& c) {
        const auto& layout = protocol::ServerStatusLayout();
        const std::vector<std::string> values = {"0000",  "0", "72", "0", "0",
                                                 "ad-id", "1", "99", "0", "0"};
        const auto r = c.Post(Target(layout), SignedParams(layout, values, salt));
        if (!Accepted(r)) return false;
        namespace ss = protocol::server_status;
        const auto fields = protocol::SplitReply(r->body);
        if (fields.size() != static_cast<std::size_t>(ss::kFieldCount)) return false;
        const auto key = protocol::SessionKeyFromEncryptedParts(
            fields[ss::kKeyPart1], fields[ss::kKeyPart2], protocol::RevealReplyKey(nullptr),
            protocol::RevealSessionKeyMiddle(nullptr));
        if (!key) return false;
        session->userId = fields[ss::kAssignedUserId];
        session->key = *key;
        return true;
    });
    steps.push_back([session, player](httplib::Client& c) {
        const auto& layout = protocol::PlayerLoginLayout();
        return Accepted(
            c.Post(Target(layout),
                   SignedParams(layout, {session->userId, "Angler" + std::to_string(player)},
                                session->key)));
    });
    steps.push_back([session](httplib::Client& c) {
        const auto& layout = protocol::GameSettingsLayout();
        return Accepted(
            c.Post(Target(layout),
                   SignedParams(layout, {session->userId, "0", "72", "0", "0"}, session->key)));
    });
    for (int upload = 0; upload < kUploadsPerPlayer; ++upload) {
        steps.push_back([session, upload](httplib::Client& c) {
            StatsUploadSnapshot s;
            s.userID = session->userId;
            s.coins = 100 * (upload + 1);
            s.todaysBassCount = upload + 1;
            s.todaysOunces = 40 * (upload + 1);
            const auto& layout = protocol::PlayerStatsLayout();
            return Accepted(c.Post(Target(layout),
                                   SignedParams(layout, StatsUploadValues(s, 0), session->key)));
        });
    }
    return steps;
}

// One run of `players` against a fresh local server whose database is a file in `folder`.
Load RunLocalServer(int players, const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder / "server.db");
    localserver::LocalServerConfig config;
    config.databasePath = (folder / "server.db").string();
    localserver::LocalServer server(config);
    const auto port = server.Start(0);
    if (!port) return {.failed = players};
    Load load = RunPlayers(players, *port, GameScript);
    server.Stop();
    return load;
}

std::filesystem::path LoadFolder() {
    return std::filesystem::temp_directory_path() /
           ("brindlecove-load-" + std::to_string(::getpid()));
}

void BM_LocalServerPlayers(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const auto folder = LoadFolder();
    std::filesystem::create_directories(folder);
    for (auto _ : state) Report(state, RunLocalServer(players, folder));
    std::filesystem::remove_all(folder);
}

// ---- The anchor: a bare server that only says hello ----

Load RunBareServer(int players) {
    // The same pool and backlog as the local server: the anchor measures the library.
    httplib::Server hello;
    const auto widenBacklog = localserver::ServeConcurrently(hello);
    hello.Post("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hello", "text/plain");
    });
    const int port = hello.bind_to_any_port("127.0.0.1");
    widenBacklog();
    std::thread listener([&hello] { hello.listen_after_bind(); });
    while (!hello.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto script = [](int) {
        std::vector<Step> steps(3 + kUploadsPerPlayer, [](httplib::Client& c) {
            const auto r = c.Post("/hello", httplib::Params{{"a", "1"}});
            if (r && r->status == 200 && r->body == "hello") return true;
            std::fprintf(
                stderr, "hello: %s\n",
                r ? std::to_string(r->status).c_str() : httplib::to_string(r.error()).c_str());
            return false;
        });
        return steps;
    };
    Load load = RunPlayers(players, port, script);
    hello.stop();
    listener.join();
    return load;
}

void BM_BareHelloServer(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    for (auto _ : state) Report(state, RunBareServer(players));
}

// The goal's figure itself: the bare server and the local server run back to back, so that both
// see the same machine however loaded it is. `share_of_bare` is the local server's requests per
// second over the bare server's in the same pair (goal: 0.5 or more); the median and the worst
// of a few pairs are reported.
void BM_LocalServerShareOfBare(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const auto folder = LoadFolder();
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        const Load bare = RunBareServer(players);
        const Load local = RunLocalServer(players, folder);
        Report(state, local);
        const auto perSecond = [](const Load& l) {
            return l.seconds > 0 ? static_cast<double>(l.requests) / l.seconds : 0.0;
        };
        state.counters["bare_requests_per_s"] = perSecond(bare);
        state.counters["share_of_bare"] =
            perSecond(bare) > 0 ? perSecond(local) / perSecond(bare) : 0.0;
        state.counters["failed"] = static_cast<double>(local.failed + bare.failed);
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_BareHelloServer)
    ->Arg(50)
    ->Arg(200)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocalServerPlayers)
    ->Arg(50)
    ->Arg(200)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocalServerShareOfBare)
    ->Arg(200)
    ->Iterations(1)
    ->Repetitions(7)
    ->ComputeStatistics("worst",
                        [](const std::vector<double>& v) {
                            return *std::min_element(v.begin(), v.end());
                        })
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
