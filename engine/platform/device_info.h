// Facts about the device the game runs on: screen, density, store, accessibility, data folder.
#pragma once

#include <string>

#include "engine/platform/platform_service.h"

namespace engine {

enum class PlatformKind { Desktop, Android, Ios };

class DeviceInfo : public PlatformService {
  public:
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual float Dpi() const = 0;
    virtual PlatformKind Kind() const = 0;
    // The package name of the store app that installed us; empty when unknown or side-loaded.
    virtual std::string InstallerPackageName() const = 0;
    // Whether the system's screen magnification (an accessibility setting) is switched on.
    virtual bool ScreenMagnificationEnabled() const = 0;
    // Where the game keeps its files between runs (settings, screenshot, logs). No trailing slash.
    virtual std::string DataFolder() const = 0;

    // The frame rate the game asks for (60, or 30 to save battery); the front end paces to it.
    virtual int TargetFrameRate() const = 0;
    // A rate of zero or below is ignored: the previous rate stays.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

// The rate a device starts with before the game chooses one.
inline constexpr int kDefaultTargetFrameRate = 60;

}  // namespace engine
