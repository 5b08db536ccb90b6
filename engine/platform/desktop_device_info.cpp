#include "engine/platform/desktop_device_info.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
// The game builds paths as folder + "/name", so a trailing slash would double up.
std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo(std::string dataFolder)
    : dataFolder_(WithoutTrailingSlash(std::move(dataFolder))) {}

void DesktopDeviceInfo::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond > 0) frameRate_ = framesPerSecond;
}

void DesktopDeviceInfo::SetScreenSize(int width, int height) {
    if (width < 1 || height < 1) return;
    width_ = width;
    height_ = height;
}

void DesktopDeviceInfo::SetDpi(float dpi) {
    if (std::isfinite(dpi) && dpi > 0.0f) dpi_ = dpi;
}

}  // namespace engine
