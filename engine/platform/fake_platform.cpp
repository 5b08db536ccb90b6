/*
 * Builds a new set of fakes on every call, so no records carry over from one set to the next, and
 * links them once all are in place.
 */
#include "engine/platform/fake_platform.h"

namespace engine {

FakePlatform MakeFakePlatform() {
    FakePlatform set;
    set.device = std::make_shared<FakeDeviceInfo>();
    set.analytics = std::make_shared<FakeAnalytics>();
    set.notifications = std::make_shared<FakeLocalNotifications>();
    set.adNetwork = std::make_shared<FakeRewardedAds>();
    // A second object, not the network's: scripting one leaves the other alone.
    set.adMediation = std::make_shared<FakeRewardedAds>();
    set.vibrator = std::make_shared<FakeVibrator>();
    set.urlOpener = std::make_shared<FakeUrlOpener>();
    set.sharing = std::make_shared<FakeShareService>();
    set.alert = std::make_shared<FakeNativeAlert>();
    set.screenCapture = std::make_shared<FakeScreenCapture>();
    LinkPlatform(set);
    return set;
}

}  // namespace engine
