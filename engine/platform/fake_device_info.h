// Device facts for tests: every answer is a field the test sets.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/device_info.h"

namespace engine {

// Answers each question straight from a public field, so a test can change a fact at any moment
// and the next read sees it. The one method with logic is SetTargetFrameRate, which logs the
// request and then applies it if it is above zero.
class FakeDeviceInfo : public DeviceInfo {
  public:
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    float Dpi() const override { return dpi; }
    PlatformKind Kind() const override { return kind; }
    std::string InstallerPackageName() const override { return installerPackageName; }
    bool ScreenMagnificationEnabled() const override { return magnificationEnabled; }
    std::string DataFolder() const override { return dataFolder; }
    int TargetFrameRate() const override { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) override {
        // Logged before the check: asking for 30 and then 0 leaves {30, 0} here while
        // targetFrameRate stays 30.
        frameRateRequests.push_back(framesPerSecond);
        if (framesPerSecond > 0) targetFrameRate = framesPerSecond;
    }

    int width = 1920;
    int height = 1080;
    float dpi = 160.0f;
    PlatformKind kind = PlatformKind::Android;
    std::string installerPackageName;
    bool magnificationEnabled = false;
    std::string dataFolder = "/tmp/brindlecove-fake";
    int targetFrameRate = kDefaultTargetFrameRate;

    std::vector<int> frameRateRequests;  // every rate asked for, in order
};

}  // namespace engine
