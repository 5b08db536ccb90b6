// One set of phone services, handed whole to the world and the game manager.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/analytics.h"
#include "engine/platform/device_info.h"
#include "engine/platform/local_notifications.h"
#include "engine/platform/native_alert.h"
#include "engine/platform/rewarded_ads.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/share_service.h"
#include "engine/platform/url_opener.h"
#include "engine/platform/vibrator.h"

namespace engine {

struct Platform {
    std::shared_ptr<DeviceInfo> device;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<LocalNotifications> notifications;
    std::shared_ptr<AdNetwork> adNetwork;
    std::shared_ptr<RewardedAdService> adMediation;
    std::shared_ptr<Vibrator> vibrator;
    std::shared_ptr<UrlOpener> urlOpener;
    std::shared_ptr<ShareService> sharing;
    std::shared_ptr<NativeAlert> alert;
    std::shared_ptr<ScreenCapture> screenCapture;

    // Gives every service its tick; the main loop calls it once a frame. Empty slots are skipped.
    void Tick(double deltaSeconds) const;
};

// Fills a typed set's `platform` (see desktop_platform.h, fake_platform.h) from its typed members,
// so the game's view and the typed one always hold the same objects.
template <typename Set>
void LinkPlatform(Set& set) {
    set.platform = {set.device,   set.analytics, set.notifications, set.adNetwork, set.adMediation,
                    set.vibrator, set.urlOpener, set.sharing,       set.alert,
                    set.screenCapture};
}

}  // namespace engine
