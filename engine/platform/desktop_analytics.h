// Analytics on the desktop: each event becomes one JSON line in a file in the data folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/analytics.h"

namespace engine {

class DesktopAnalytics : public Analytics {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // Events held while the start is pending; beyond this the oldest are dropped.
    static constexpr std::size_t kMaxHeldEvents = 256;

    // When the file grows past `maxFileBytes` it is moved aside to "analytics.jsonl.1" (replacing
    // an older one), so a long-lived install never fills the disk.
    explicit DesktopAnalytics(std::string dataFolder, std::uintmax_t maxFileBytes = 4u << 20);

    bool Initialise(const std::string& environment, std::function<void(bool)> done) override;
    AnalyticsState State() const override { return state_; }
    void SendEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;
    // Completes a pending start: opens the file and writes the held events.
    void Tick(double deltaSeconds) override;

    std::string FilePath() const;

  private:
    struct HeldEvent {
        std::string name;
        std::vector<AnalyticsParam> params;
    };

    bool OpenFile();
    void Write(const std::string& name, const std::vector<AnalyticsParam>& params);
    void RotateIfLarge();

    std::string dataFolder_;
    std::uintmax_t maxFileBytes_;
    std::string environment_;
    AnalyticsState state_ = AnalyticsState::NotStarted;
    std::function<void(bool)> done_;
    std::deque<HeldEvent> held_;
    std::ofstream file_;
    std::uintmax_t fileBytes_ = 0;
};

}  // namespace engine
