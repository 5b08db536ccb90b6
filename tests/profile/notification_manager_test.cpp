// The notification manager: one channel set up once, one pending notification per id, and the
// same calls (and trace) without a notification service.
#include "profile/notification_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "core/trace.h"
#include "engine/platform/fake_local_notifications.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace {

// Runs a NotificationManager inside a world, with a fake service that the tests can inspect. With
// withService false, fake stays null and the component receives that null pointer, so such a test
// must not touch w.fake.
struct ManagerWorld {
    explicit ManagerWorld(bool withService = true) {
        // The flag is static and outlives each world. Left set by an earlier test, it would make
        // the manager skip the channel setup that the next test counts.
        NotificationManager::notificationsInitialized = false;
        if (withService) fake = std::make_shared<engine::FakeLocalNotifications>();
        manager = world.CreateObject("GameManager")->AddComponent<NotificationManager>(fake);
    }
    engine::World world;
    std::shared_ptr<engine::FakeLocalNotifications> fake;
    engine::Handle<NotificationManager> manager;
};

TEST(NotificationManager, TheFirstOperationSetsUpTheChannelAndAsksForThePermissionOnce) {
    ManagerWorld w;
    // Nothing happens when the component wakes.
    EXPECT_TRUE(w.fake->channelRegistrations.empty());
    EXPECT_EQ(w.fake->permissionRequests, 0);

    w.manager->ScheduleLocalNotification(NOTIFICATION_TYPE_DAILY_GIFT, "Brindlecove", "a", 10);
    w.manager->ScheduleLocalNotification(NOTIFICATION_TYPE_UPGRADE, "Brindlecove", "b", 10);
    w.manager->CancelLocalNotification(NOTIFICATION_TYPE_UPGRADE);
    w.manager->CancelAllLocalNotifications();

    // Four operations of three kinds lead to a single registration and a single permission
    // request, even though the permission was not granted at the start.
    ASSERT_EQ(w.fake->channelRegistrations.size(), 1u);
    const engine::NotificationChannel& channel = w.fake->channelRegistrations.front();
    EXPECT_EQ(channel.id, "default_channel_id");
    EXPECT_EQ(channel.name, "Default Channel Name");
    EXPECT_EQ(channel.description, "Notification Channel Description");
    EXPECT_EQ(channel.importance, 3);
    EXPECT_EQ(w.fake->permissionRequests, 1);
}

TEST(NotificationManager, AGrantedPermissionIsNotAskedForAgain) {
    ManagerWorld w;
    // This has to be set before the first operation, since that is when the manager looks at the
    // permission. The channel is still registered.
    w.fake->permissionGranted = true;
    w.manager->InitLocalNotifications();
    EXPECT_EQ(w.fake->permissionRequests, 0);
    EXPECT_EQ(w.fake->channelRegistrations.size(), 1u);
}

TEST(NotificationManager, SchedulingAnIdAgainLeavesOneTimedByTheSecondCall) {
    ManagerWorld w;
    w.manager->ScheduleLocalNotification(NOTIFICATION_TYPE_DAILY_GIFT, "Brindlecove", "first", 100);
    // Moving the clock between the calls tells the two timings apart: the first would fire at 0 +
    // 100 = 100, the second at 40 + 100 = 140.
    w.fake->now = 40;
    w.manager->ScheduleLocalNotification(NOTIFICATION_TYPE_DAILY_GIFT, "Brindlecove", "second",
                                         100);

    const auto pending = w.fake->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].notification.text, "second");
    EXPECT_EQ(pending[0].notification.title, "Brindlecove");
    EXPECT_EQ(pending[0].notification.channelId, "default_channel_id");
    EXPECT_DOUBLE_EQ(pending[0].fireTime, 140.0);
}

TEST(NotificationManager, ADelayOfZeroFiresAtOnceAndCancelsReachOnlyTheirIds) {
    ManagerWorld w;
    w.manager->ScheduleLocalNotification(NOTIFICATION_TYPE_WE_MISSED_YOU, "Brindlecove", "now", 0);
    w.manager->ScheduleLocalNotification(NOTIFICATION_TYPE_UPGRADE, "Brindlecove", "later", 60);
    w.manager->ScheduleLocalNotification(NOTIFICATION_TYPE_BATTLE, "Brindlecove", "later", 60);
    // A tick of zero length moves no time, so only the notification with no delay is due; the two
    // set for 60 seconds stay pending.
    w.fake->Tick(0.0);
    ASSERT_EQ(w.fake->delivered.size(), 1u);
    EXPECT_EQ(w.fake->delivered[0].id, NOTIFICATION_TYPE_WE_MISSED_YOU);

    // The two pending entries differ only in their id, so the one that is left shows that the
    // cancel matched by id.
    w.manager->CancelLocalNotification(NOTIFICATION_TYPE_UPGRADE);
    ASSERT_EQ(w.fake->Pending().size(), 1u);
    EXPECT_EQ(w.fake->Pending()[0].notification.id, NOTIFICATION_TYPE_BATTLE);
    w.manager->CancelAllLocalNotifications();
    EXPECT_TRUE(w.fake->Pending().empty());
}

TEST(NotificationManager, WithoutAServiceEveryOperationOnlyReportsAndAScheduleAnswersItsId) {
    ManagerWorld w(false);
    std::ostringstream trace;
    // The sink points at a local stream, so it must be set back to null before the test returns.
    // The checks in between are EXPECT and not ASSERT, because a failed ASSERT would return early
    // and leave the sink dangling.
    SetTraceSink(&trace);
    EXPECT_EQ(w.manager->ScheduleLocalNotification(NOTIFICATION_TYPE_DAILY_GIFT, "Brindlecove",
                                                   "Your Daily Gift is Here!", 86520),
              NOTIFICATION_TYPE_DAILY_GIFT);
    w.manager->CancelLocalNotification(NOTIFICATION_TYPE_DAILY_GIFT);
    w.manager->CancelAllLocalNotifications();
    SetTraceSink(nullptr);
    // The setup counts as done even when there was no service to set up.
    EXPECT_TRUE(NotificationManager::notificationsInitialized);
    // The delay is traced in seconds as passed: 86520 is 24 hours (86400) plus 120 seconds.
    EXPECT_NE(trace.str().find("notification schedule id=3 seconds=86520\n"), std::string::npos)
        << trace.str();
}

}  // namespace
