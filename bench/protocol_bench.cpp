// What the protocol costs on top of HTTP: one server-status request signed, posted through the
// game's HTTP client and its reply parsed (session key included), against a bare libcurl POST
// of the same form to the same local server on loopback. Prints the ratio of the two.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "engine/curl_http_client.h"
#include "engine/form_encoding.h"
#include "engine/world.h"
#include "localserver/local_server.h"
#include "server/protocol/protocol_secrets.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/request_layout.h"
#include "server/server_script.h"

namespace {

// One local server for the whole run.
localserver::LocalServer& Local() {
    static localserver::LocalServer server;
    static const bool started = server.Start(0).has_value();
    if (!started) std::fprintf(stderr, "protocol_bench: the local server did not start\n");
    return server;
}

std::string StatusUrl() {
    return Local().BaseAddress() + protocol::BuildServerTypePrefixes()[3] +
           protocol::BuildRequestPaths()[protocol::path::kServerStatus];
}

// The game's side of one server-status request: its server component in a world whose frames
// run on the machine's clock, as in the game, so that game time keeps pace with the posts.
class ProtocolClient {
  public:
    ProtocolClient() {
        world_.SetClockSource(&clock_);
        world_.SetHttpClient(&http_);
        ServerScript::ResetSharedState();
        server_ = world_.CreateObject("ServerObject")->AddComponent<ServerScript>();
        server_->SetClientFactsSource([] { return ClientFacts{"0000", "bench", {}, {}, 0}; });
        server_->AppendSigningSalt();
        server_->SetBaseAddressOverride(Local().BaseAddress());
        server_->ServerSetServerMode(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
    }

    // Queues the request and steps frames until its ticket is done; false when it failed.
    bool Request() {
        bool done = false;
        bool ready = false;
        server_->ServerQueueRequest(FishingMessageId::FISHING_MESSAGE_ID_GET_SERVER_STATUS,
                                    TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY, 0,
                                    [&](RequestTicket& ticket) {
                                        done = true;
                                        ready = ticket.status == TicketStatus::TICKET_STATUS_READY;
                                    });
        while (!done) world_.Step();
        return ready;
    }

  private:
    engine::SystemClock clock_;
    engine::World world_;
    engine::CurlHttpClient http_;
    engine::Handle<ServerScript> server_;
};

// The anchor: the same form, already signed and encoded, posted with libcurl alone.
class BareCurlPost {
  public:
    BareCurlPost() {
        const auto& layout = protocol::ServerStatusLayout();
        const std::vector<std::string> values = {"0000",  "0", "72", "0", "0",
                                                 "bench", "0", "0",  "0", "0"};
        body_ = engine::EncodeFormBody(protocol::BuildForm(
            layout, protocol::BuildFormFieldNames(), values,
            protocol::Sign(layout, values, protocol::RevealFullSigningSalt(nullptr))));
        url_ = StatusUrl();
        curl_ = curl_easy_init();
        curl_easy_setopt(curl_, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body_.c_str());
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_.size()));
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &reply_);
        curl_easy_setopt(
            curl_, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
                static_cast<std::string*>(out)->append(data, size * count);
                return size * count;
            });
    }
    ~BareCurlPost() { curl_easy_cleanup(curl_); }
    BareCurlPost(const BareCurlPost&) = delete;
    BareCurlPost& operator=(const BareCurlPost&) = delete;

    bool Post() {
        reply_.clear();
        const bool posted = curl_easy_perform(curl_) == CURLE_OK;
        benchmark::DoNotOptimize(reply_);
        return posted;
    }

  private:
    std::string body_;
    std::string url_;
    std::string reply_;
    CURL* curl_ = nullptr;
};

void BM_ServerStatusThroughTheProtocol(benchmark::State& state) {
    ProtocolClient client;
    for (auto _ : state) {
        if (!client.Request()) std::fprintf(stderr, "protocol_bench: a request failed\n");
    }
}

void BM_BareCurlPostOfTheSameForm(benchmark::State& state) {
    BareCurlPost bare;
    for (auto _ : state) {
        if (!bare.Post()) state.SkipWithError("post failed");
    }
}

// The two side by side, in short runs of each in turn, so that a machine whose load comes and
// goes weighs on both alike. Runs rather than single requests: a thread that has just slept in
// a post of the other kind starts its next request slow, which is no cost of either. An
// iteration is one run of each; its time is the protocol's run, `bare_us` a bare post, and
// `protocol_over_bare` the ratio of their totals (goal: 1.1 at most). The count is fixed at
// about what the protocol's own benchmark makes: the server component keeps each ticket for an
// hour, and tens of thousands of them in a minute are no session a game ever has.
void BM_ProtocolBesideBareCurl(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kRequestsPerRun = 32;
    ProtocolClient client;
    BareCurlPost bare;
    double protocolSeconds = 0;
    double bareSeconds = 0;
    bool failed = false;
    for (auto _ : state) {
        const auto begun = Clock::now();
        for (int i = 0; i < kRequestsPerRun; ++i) failed |= !client.Request();
        const auto between = Clock::now();
        for (int i = 0; i < kRequestsPerRun; ++i) failed |= !bare.Post();
        const auto ended = Clock::now();
        if (failed) {
            state.SkipWithError("a request failed");
            break;
        }
        const double protocol = std::chrono::duration<double>(between - begun).count();
        protocolSeconds += protocol;
        bareSeconds += std::chrono::duration<double>(ended - between).count();
        state.SetIterationTime(protocol / kRequestsPerRun);
    }
    const double posts = static_cast<double>(
        std::max<benchmark::IterationCount>(state.iterations(), 1) * kRequestsPerRun);
    state.counters["bare_us"] = bareSeconds / posts * 1e6;
    state.counters["protocol_over_bare"] = bareSeconds > 0 ? protocolSeconds / bareSeconds : 0;
}

BENCHMARK(BM_ServerStatusThroughTheProtocol)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCurlPostOfTheSameForm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProtocolBesideBareCurl)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                perIteration[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> perIteration;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.perIteration;
    const auto protocolRun = t.find("BM_ServerStatusThroughTheProtocol");
    const auto bareRun = t.find("BM_BareCurlPostOfTheSameForm");
    if (protocolRun != t.end() && bareRun != t.end() && bareRun->second > 0) {
        std::printf("protocol / bare libcurl: %.2f\n", protocolRun->second / bareRun->second);
    }
    benchmark::Shutdown();
    Local().Stop();
    return 0;
}
