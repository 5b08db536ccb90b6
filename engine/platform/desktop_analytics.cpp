#include "engine/platform/desktop_analytics.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/platform/analytics_json.h"
#include "engine/platform/take_and_call.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::int64_t UnixSecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

DesktopAnalytics::DesktopAnalytics(std::string dataFolder, std::uintmax_t maxFileBytes)
    : dataFolder_(std::move(dataFolder)), maxFileBytes_(maxFileBytes) {}

std::string DesktopAnalytics::FilePath() const {
    return (fs::path(dataFolder_) / kFileName).string();
}

bool DesktopAnalytics::Initialise(const std::string& environment, std::function<void(bool)> done) {
    if (state_ != AnalyticsState::NotStarted) return false;
    environment_ = environment;
    done_ = std::move(done);
    state_ = AnalyticsState::Starting;
    return true;
}

void DesktopAnalytics::SendEvent(const std::string& name,
                                 const std::vector<AnalyticsParam>& params) {
    if (name.empty()) return;
    switch (state_) {
        case AnalyticsState::Ready:
            Write(name, params);
            return;
        case AnalyticsState::Failed:
            return;
        case AnalyticsState::NotStarted:
        case AnalyticsState::Starting:
            if (held_.size() == kMaxHeldEvents) held_.pop_front();
            held_.push_back({name, params});
            return;
    }
}

void DesktopAnalytics::Tick(double) {
    if (state_ != AnalyticsState::Starting) return;
    const bool ok = OpenFile();
    state_ = ok ? AnalyticsState::Ready : AnalyticsState::Failed;
    if (ok) {
        for (const auto& event : held_) Write(event.name, event.params);
    }
    held_.clear();
    // The state is final before the callback runs: it may send events at once.
    TakeAndCall(done_, ok);
}

bool DesktopAnalytics::OpenFile() {
    std::error_code error;
    fs::create_directories(dataFolder_, error);
    file_.close();
    file_.clear();
    file_.open(FilePath(), std::ios::app | std::ios::binary);
    if (!file_) return false;
    const auto size = fs::file_size(FilePath(), error);
    fileBytes_ = error ? 0 : size;
    return true;
}

void DesktopAnalytics::Write(const std::string& name, const std::vector<AnalyticsParam>& params) {
    if (!file_.is_open()) return;
    const std::string line = AnalyticsEventJson(name, params, environment_, UnixSecondsNow());
    file_ << line << '\n';
    // Flushed per event: events are rare, and a crash should not take the last ones with it.
    file_.flush();
    fileBytes_ += line.size() + 1;
    RotateIfLarge();
}

void DesktopAnalytics::RotateIfLarge() {
    if (fileBytes_ <= maxFileBytes_) return;
    file_.close();
    std::error_code error;
    fs::rename(FilePath(), FilePath() + ".1", error);
    file_.clear();
    file_.open(FilePath(), std::ios::app | std::ios::binary);
    fileBytes_ = 0;
}

}  // namespace engine
