/*
 * Creates the desktop services, each kept at its own type, and links the set once it is full.
 */
#include "engine/platform/desktop_platform.h"

namespace engine {

DesktopPlatform MakeDesktopPlatform(const std::string& dataDir) {
    DesktopPlatform set;
    set.device = std::make_shared<DesktopDeviceInfo>(dataDir);
    // Needs set.device already made, since the folder comes from it.
    set.analytics = std::make_shared<DesktopAnalytics>(set.device->DataFolder());
    set.notifications = std::make_shared<DesktopLocalNotifications>();
    set.adOverlay = std::make_shared<DesktopAdOverlay>();
    // The overlay must exist by now: this and the next line copy its pointer, and made earlier
    // they would hold null.
    set.adNetwork = std::make_shared<DesktopAdNetwork>(set.adOverlay);
    set.adMediation = std::make_shared<DesktopAdMediation>(set.adOverlay);
    set.vibrator = std::make_shared<DesktopVibrator>();
    set.urlOpener = std::make_shared<DesktopUrlOpener>();
    set.sharing = std::make_shared<DesktopShareService>();
    set.alert = std::make_shared<DesktopNativeAlert>();
    set.screenCapture = std::make_shared<DesktopScreenCapture>();
    LinkPlatform(set);
    return set;
}

}  // namespace engine
