// Runs the server component's request sequences frame by frame on a test clock, the way the
// frame loop does: time advances, the HTTP client is polled, sequences whose waits are over go on.
#pragma once

#include <memory>
#include <vector>

#include "engine/fake_http_client.h"
#include "server/server_script.h"

namespace test_support {

class RequestDriver {
  public:
    RequestDriver(ServerScript& server, engine::FakeHttpClient& http, double frameSeconds = 0.1)
        : http_(http), frameSeconds_(frameSeconds) {
        server.SetClock([this] { return now; });
        server.SetHttpClient(&http);
        server.SetSequenceStarter([this](std::shared_ptr<RequestRun> run) {
            runs_.push_back({std::move(run), {RunWait::Kind::kSeconds, 0.0f}, now});
        });
    }

    void Step() {
        now += frameSeconds_;
        http_.Poll();
        // By index: a callback may queue a request, which adds a run for a later frame.
        const std::size_t count = runs_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = runs_[i];
            if (entry.wait.kind == RunWait::Kind::kFinished || !Due(entry)) continue;
            const RunWait wait = entry.run->Advance();
            runs_[i].wait = wait;
            runs_[i].wakeAt = now + wait.seconds;
        }
        std::erase_if(runs_,
                      [](const Entry& e) { return e.wait.kind == RunWait::Kind::kFinished; });
    }

    void RunFor(double seconds) {
        const double end = now + seconds - frameSeconds_ / 2;
        while (now < end) Step();
    }

    std::size_t Running() const { return runs_.size(); }

    double now = 0.0;

  private:
    struct Entry {
        std::shared_ptr<RequestRun> run;
        RunWait wait;
        double wakeAt;
    };
    bool Due(const Entry& entry) const {
        if (entry.wait.kind == RunWait::Kind::kPostDone) return entry.run->PostDone();
        return now + 1e-9 >= entry.wakeAt;
    }

    engine::FakeHttpClient& http_;
    double frameSeconds_;
    std::vector<Entry> runs_;
};

}  // namespace test_support
