// The test set of phone services: each fake at its own type, to script answers and read records.
#pragma once

#include <memory>

#include "engine/platform/fake_analytics.h"
#include "engine/platform/fake_device_info.h"
#include "engine/platform/fake_local_notifications.h"
#include "engine/platform/fake_native_alert.h"
#include "engine/platform/fake_rewarded_ads.h"
#include "engine/platform/fake_screen_capture.h"
#include "engine/platform/fake_share_service.h"
#include "engine/platform/fake_url_opener.h"
#include "engine/platform/fake_vibrator.h"
#include "engine/platform/platform.h"

namespace engine {

struct FakePlatform {
    Platform platform;  // what the code under test is handed
    std::shared_ptr<FakeDeviceInfo> device;
    std::shared_ptr<FakeAnalytics> analytics;
    std::shared_ptr<FakeLocalNotifications> notifications;
    std::shared_ptr<FakeRewardedAds> adNetwork;
    std::shared_ptr<FakeRewardedAds> adMediation;
    std::shared_ptr<FakeVibrator> vibrator;
    std::shared_ptr<FakeUrlOpener> urlOpener;
    std::shared_ptr<FakeShareService> sharing;
    std::shared_ptr<FakeNativeAlert> alert;
    std::shared_ptr<FakeScreenCapture> screenCapture;
};

FakePlatform MakeFakePlatform();

}  // namespace engine
