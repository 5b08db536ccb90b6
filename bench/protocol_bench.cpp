// What the protocol costs on top of HTTP: one server-status request signed, posted through the
// game's HTTP client and its reply parsed (session key included), against a bare libcurl POST
// of the same form to the same local server on loopback. Prints the ratio of the two.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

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

void BM_ServerStatusThroughTheProtocol(benchmark::State& state) {
    // Frames on the machine's clock, as in the game: game time keeps pace with the posts.
    engine::SystemClock clock;
    engine::World world;
    world.SetClockSource(&clock);
    engine::CurlHttpClient http;
    world.SetHttpClient(&http);
    ServerScript::ResetSharedState();
    auto server = world.CreateObject("ServerObject")->AddComponent<ServerScript>();
    server->SetClientFactsSource([] { return ClientFacts{"0000", "bench", {}, {}, 0}; });
    server->AppendSigningSalt();
    server->SetBaseAddressOverride(Local().BaseAddress());
    server->ServerSetServerMode(ServerType::SERVER_TYPE_PRODUCTION_SERVER);

    for (auto _ : state) {
        bool done = false;
        server->ServerQueueRequest(
            FishingMessageId::FISHING_MESSAGE_ID_GET_SERVER_STATUS,
            TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY, 0, [&done](RequestTicket& ticket) {
                done = true;
                if (ticket.status != TicketStatus::TICKET_STATUS_READY) {
                    std::fprintf(stderr, "protocol_bench: a request failed\n");
                }
            });
        while (!done) world.Step();
    }
}

void BM_BareCurlPostOfTheSameForm(benchmark::State& state) {
    const auto& layout = protocol::ServerStatusLayout();
    const std::vector<std::string> values = {"0000",  "0", "72", "0", "0",
                                             "bench", "0", "0",  "0", "0"};
    const std::string body = engine::EncodeFormBody(protocol::BuildForm(
        layout, protocol::BuildFormFieldNames(), values,
        protocol::Sign(layout, values, protocol::RevealFullSigningSalt(nullptr))));
    const std::string url = StatusUrl();
    std::string reply;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
            static_cast<std::string*>(out)->append(data, size * count);
            return size * count;
        });
    for (auto _ : state) {
        reply.clear();
        if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("post failed");
        benchmark::DoNotOptimize(reply);
    }
    curl_easy_cleanup(curl);
}

BENCHMARK(BM_ServerStatusThroughTheProtocol)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCurlPostOfTheSameForm)->Unit(benchmark::kMicrosecond);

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
