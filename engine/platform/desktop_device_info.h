// Device facts on the desktop: the window stands in for the phone's screen.
#pragma once

#include <string>

#include "engine/platform/device_info.h"

namespace engine {

class DesktopDeviceInfo : public DeviceInfo {
  public:
    explicit DesktopDeviceInfo(std::string dataFolder);

    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    float Dpi() const override { return dpi_; }
    PlatformKind Kind() const override { return PlatformKind::Desktop; }
    std::string InstallerPackageName() const override { return {}; }
    bool ScreenMagnificationEnabled() const override { return false; }
    std::string DataFolder() const override { return dataFolder_; }
    int TargetFrameRate() const override { return frameRate_; }
    void SetTargetFrameRate(int framesPerSecond) override;

    // The front end reports the window once it is open and whenever it changes. Sizes below one
    // pixel and densities that are not positive numbers are ignored.
    void SetScreenSize(int width, int height);
    void SetDpi(float dpi);

  private:
    std::string dataFolder_;
    int width_ = 1280;
    int height_ = 720;
    float dpi_ = 96.0f;
    int frameRate_ = kDefaultTargetFrameRate;
};

}  // namespace engine
