// The desktop's set of phone services, each also at its own type for the front end.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/desktop_ad_mediation.h"
#include "engine/platform/desktop_ad_network.h"
#include "engine/platform/desktop_ad_overlay.h"
#include "engine/platform/desktop_analytics.h"
#include "engine/platform/desktop_device_info.h"
#include "engine/platform/desktop_local_notifications.h"
#include "engine/platform/desktop_native_alert.h"
#include "engine/platform/desktop_screen_capture.h"
#include "engine/platform/desktop_share_service.h"
#include "engine/platform/desktop_url_opener.h"
#include "engine/platform/desktop_vibrator.h"
#include "engine/platform/platform.h"

namespace engine {

// The front end reads the typed members (what to draw, where to send the player's answer);
// the game is handed `platform`, which shares the same objects.
struct DesktopPlatform {
    Platform platform;
    std::shared_ptr<DesktopDeviceInfo> device;
    std::shared_ptr<DesktopAnalytics> analytics;
    std::shared_ptr<DesktopLocalNotifications> notifications;
    std::shared_ptr<DesktopAdOverlay> adOverlay;  // shared by both ad services
    std::shared_ptr<DesktopAdNetwork> adNetwork;
    std::shared_ptr<DesktopAdMediation> adMediation;
    std::shared_ptr<DesktopVibrator> vibrator;
    std::shared_ptr<DesktopUrlOpener> urlOpener;
    std::shared_ptr<DesktopShareService> sharing;
    std::shared_ptr<DesktopNativeAlert> alert;
    std::shared_ptr<DesktopScreenCapture> screenCapture;
};

// `dataDir` is the player's data folder: device facts report it, analytics write into it.
DesktopPlatform MakeDesktopPlatform(const std::string& dataDir);

}  // namespace engine
