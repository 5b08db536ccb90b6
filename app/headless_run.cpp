/*
 * Steps a GameHost frame by frame with no window, then turns the result into a summary line and an
 * exit code. FrameLimit folds both limits into one frame count, and RunHeadless loops against it,
 * recording in a RunOutcome why it stopped. SummaryLine and ExitCodeFor read that outcome
 * afterwards, the former with the host's session as it then stands.
 */
#include "app/headless_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/autoplay.h"
#include "app/frame_pacer.h"
#include "app/game_host.h"
#include "engine/time.h"

namespace app {

namespace {

constexpr double kFramesPerSecond = 60.0;

}  // namespace

std::optional<std::int64_t> FrameLimit(const RunLimits& limits) {
    std::optional<std::int64_t> limit = limits.frames;
    if (limits.seconds) {
        // A hair under a whole frame still counts as that frame, not the next one.
        const double frames = std::ceil(*limits.seconds * kFramesPerSecond - 1e-6);
        // With 0.51 seconds, 30.6 rounds up to 31 frames; a frames limit of 20 beside it still
        // wins. Zero seconds gives 1 frame here, while a frames limit of 0 stays 0 and the loop
        // never steps.
        const auto fromSeconds = std::max<std::int64_t>(1, static_cast<std::int64_t>(frames));
        limit = limit ? std::min(*limit, fromSeconds) : fromSeconds;
    }
    return limit;
}

RunOutcome RunHeadless(GameHost& host, const RunLimits& limits, const std::atomic<bool>* interrupt,
                       Autoplay* player) {
    const std::optional<std::int64_t> limit = FrameLimit(limits);
    std::optional<FramePacer> pacer;
    // A limited run has no pacer and goes as fast as it can step.
    if (!limit) pacer.emplace(1.0 / kFramesPerSecond);

    RunOutcome outcome;
    outcome.end = RunEnd::LimitReached;
    while (!limit || outcome.frames < *limit) {
        if (interrupt != nullptr && interrupt->load()) {
            outcome.end = RunEnd::Interrupted;
            break;
        }
        if (player != nullptr) player->BeforeFrame();
        host.Step();
        ++outcome.frames;
        // The frame is already counted here. A quit is tested before the connection, so when both
        // hold in one frame the run ends as QuitRequested and exits with 0.
        if (host.world().quitRequested()) {
            outcome.end = RunEnd::QuitRequested;
            break;
        }
        if (host.BadConnection()) {
            outcome.end = RunEnd::BadConnection;
            break;
        }
        if (pacer) pacer->Wait();
    }
    outcome.seconds = host.world().time().unscaledTimeAsDouble();
    return outcome;
}

std::string SummaryLine(const GameHost& host, const RunOutcome& outcome) {
    const SessionRecord* session = host.session();
    const char* state = session != nullptr
                            ? SessionRecord::ConnectionStateName(session->connectionState)
                            : "no game yet";
    const bool loggedIn = session != nullptr && session->loggedIn;
    char line[256];
    std::snprintf(
        line, sizeof line, "brindlecove: %lld frames (%.1f s); connection %s; logged in: %s",
        static_cast<long long>(outcome.frames), outcome.seconds, state, loggedIn ? "yes" : "no");
    return line;
}

int ExitCodeFor(const RunOutcome& outcome) {
    return outcome.end == RunEnd::BadConnection ? 1 : 0;
}

}  // namespace app
