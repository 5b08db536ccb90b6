// The start-up housekeeping after the first game settings: the version check of the what's-new
// marker, and the reminder for a daily gift that is still to come.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/game_manager_script.h"
#include "profile/notification_manager.h"
#include "tests/core/game_scene.h"

namespace {

using namespace core_test;

// A fixed server time for the reminder cases. Gift times are built as offsets from it, so the
// expected delays come out exact whatever the real clock says.
constexpr std::int64_t kNow = 1'700'000'000;

// Only the unset marker -1 is rewritten, to the newest value. The check is no clamp: a marker five
// above the newest keeps its value and an older 12 is left alone, so its notice can still open.
TEST(DailyHousekeeping, AProfileWithoutAWhatsNewMarkerStartsAtTheNewestAndAnOlderOneStays) {
    const struct {
        int marker;
        int after;
        bool noticeShown;  // by the popup checks that follow
    } cases[] = {
        {-1, PlayerProfile::kWhatsNewLatest, false},  // reset on the settings page this run
        {12, 12, true},                               // from an older version: its notice is due
        {PlayerProfile::kWhatsNewLatest, PlayerProfile::kWhatsNewLatest, false},
        {PlayerProfile::kWhatsNewLatest + 5, PlayerProfile::kWhatsNewLatest + 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker);
        GameScene g;
        g.Frames(1);
        g.OpenGame();
        // Set after the game is opened, so the call below starts from the case's own marker
        // whatever opening did to it.
        GameManagerScript::profile->whatsNewSeen = c.marker;
        g.manager->DailyHousekeeping();
        EXPECT_EQ(GameManagerScript::profile->whatsNewSeen, c.after);
        EXPECT_TRUE(g.fake.notifications->scheduled.empty()) << "the version check has no reminder";
        // Asked after the housekeeping because the order decides the first case: -1 has become the
        // newest marker by now, so no notice is due.
        EXPECT_EQ(g.manager->CheckWhatsNewPopup(), c.noticeShown);
    }
}

// The expected delay is the time left, cut to 86400 seconds, plus 120. An hour to go gives 3720;
// five days give 86520, because the cut comes before the addition.
TEST(DailyHousekeeping, AGiftStillToComeGetsItsReminderForWhenItComes) {
    const struct {
        const char* name;
        std::int64_t nextGift;  // relative to now; 0 means the first gift, never taken
        int option;
        std::uint8_t flags;
        bool reminder;
        std::int64_t delay;
    } cases[] = {
        {"an hour to go", 3600, 1, NOTIFICATION_FLAG_DAILY_GIFT_ON, true, 3600 + 120},
        {"a clock far ahead waits a day at most", 5 * 86400, 1, NOTIFICATION_FLAG_DAILY_GIFT_ON,
         true, 86400 + 120},
        {"due already", -10, 1, NOTIFICATION_FLAG_DAILY_GIFT_ON, false, 0},
        {"the first gift is due", 0, 1, NOTIFICATION_FLAG_DAILY_GIFT_ON, false, 0},
        {"the player switched reminders off", 3600, 0, NOTIFICATION_FLAG_DAILY_GIFT_ON, false, 0},
        {"the server switched them off", 3600, 1, NOTIFICATION_FLAG_BATTLE_BEGUN_ON, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene g;
        g.Frames(1);
        g.OpenGame();
        Session().serverTimeNow = kNow;
        PlayerProfile& p = *GameManagerScript::profile;
        // Zero must stay zero here. Adding it to kNow would describe a gift falling due this
        // second instead of one never taken.
        p.nextGiftAvailableTic = c.nextGift == 0 ? 0 : kNow + c.nextGift;
        p.notificationsOption = c.option;
        g.server->messageGameSettings.notificationFlags = c.flags;
        // Drops whatever opening the game scheduled, so the count below belongs to this one call.
        g.fake.notifications->scheduled.clear();
        g.manager->DailyHousekeeping();
        const auto& scheduled = g.fake.notifications->scheduled;
        // Fatal on a mismatch, since the checks below index the first entry.
        ASSERT_EQ(scheduled.size(), c.reminder ? 1u : 0u);
        if (!c.reminder) continue;
        EXPECT_EQ(scheduled[0].id, NOTIFICATION_TYPE_DAILY_GIFT);
        EXPECT_EQ(scheduled[0].title, "Brindlecove");
        EXPECT_EQ(scheduled[0].text, "Your Daily Gift is Here!");
        EXPECT_EQ(scheduled[0].delaySeconds, c.delay);
    }
}

}  // namespace
