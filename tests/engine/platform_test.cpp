/*
 * Checks the behaviour of the platform services, first each service alone and then wired together
 * as a fake set and a desktop set. Time moves only when a test moves it: services get frame times
 * through Tick, and the desktop notifications read a clock the test owns, so countdowns and
 * reminders need no sleeping. Callbacks append to vectors, and comparing a whole vector checks
 * count and order at once. Many results arrive on a Tick after the call that asked for them, so
 * the tests first assert that nothing has come yet. Whatever needs real files works in a TempDir.
 */
#include "engine/platform/platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/ad_keys.h"
#include "engine/platform/child_processes.h"
#include "engine/platform/desktop_ad_mediation.h"
#include "engine/platform/desktop_ad_network.h"
#include "engine/platform/desktop_ad_overlay.h"
#include "engine/platform/desktop_analytics.h"
#include "engine/platform/desktop_device_info.h"
#include "engine/platform/desktop_local_notifications.h"
#include "engine/platform/desktop_native_alert.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/desktop_screen_capture.h"
#include "engine/platform/desktop_share_service.h"
#include "engine/platform/desktop_url_opener.h"
#include "engine/platform/desktop_vibrator.h"
#include "engine/platform/fake_analytics.h"
#include "engine/platform/fake_local_notifications.h"
#include "engine/platform/fake_native_alert.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/fake_rewarded_ads.h"
#include "engine/platform/mail_link.h"
#include "engine/settings_store.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempDir {
  public:
    // mkdtemp replaces the X's inside the buffer it is given, so the pattern has to be a writable
    // string. The pointer it returns points into that buffer, and path_ takes a copy before
    // pattern goes out of scope.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "brindlecove-platform-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The overload with an error code reports a failed removal through it. Without it a file
        // system error would throw out of a destructor and end the whole test run.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// A file that can't be opened gives an empty vector, so a missing file shows up in the callers'
// line counts. A final newline adds no extra entry: "a\nb\n" gives two lines.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Mail links

TEST(MailLink, PercentEncodesEverythingButUnreservedCharacters) {
    // Line ends are encoded as they come, with no conversion: a lone \n becomes %0A, while \r\n
    // becomes %0D%0A.
    const struct {
        std::string text, encoded;
    } cases[] = {
        {"Bug Report", "Bug%20Report"},  // a space is %20, never "+"
        {"fish & chips=yes", "fish%20%26%20chips%3Dyes"},
        {"line one\nline two\r\n", "line%20one%0Aline%20two%0D%0A"},
        {"M\xc3\xbcller", "M%C3%BCller"},  // UTF-8 bytes one by one
        {"1+1?#%", "1%2B1%3F%23%25"},      // a literal "+" must not read as a space
        {"AZaz09-._~", "AZaz09-._~"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
}

TEST(MailLink, BuildsAnOpenableMailtoUrl) {
    const std::string url =
        MakeMailtoUrl("bugs@example.com", "Bug Report", "ID: AB12\n----------------\n");
    // The address keeps its literal "@", while subject and body are encoded: ":" turns into %3A
    // and each newline into %0A. The dashes are unreserved and stay.
    EXPECT_EQ(url,
              "mailto:bugs@example.com?subject=Bug%20Report"
              "&body=ID%3A%20AB12%0A----------------%0A");
    // Ties the builder to the opener's own check, so that a link made here is one OpenUrl would
    // accept.
    EXPECT_TRUE(IsOpenableUrl(url));
    // A body full of field separators still gives exactly one subject and one body.
    const std::string tricky = MakeMailtoUrl("a@b.c", "x&body=evil", "y?subject=z");
    // "&", "=" and "?" from the texts become %26, %3D and %3F. The only separators left are the
    // ones the builder wrote itself.
    EXPECT_EQ(tricky, "mailto:a@b.c?subject=x%26body%3Devil&body=y%3Fsubject%3Dz");
}

// ---------------------------------------------------------------------------------------------
// Opening URLs

TEST(UrlOpener, RunsXdgOpenWithTheUrlAsOneArgumentAndRefusesOthers) {
    // The opener gets this recording function in place of a real process start, so the test sees
    // the exact argument list and no browser opens.
    std::vector<std::vector<std::string>> runs;
    DesktopUrlOpener opener([&](const std::vector<std::string>& argv) {
        runs.push_back(argv);
        return true;
    });
    // The refused rows show how strict the match is: the scheme must be lower case, start at the
    // first character and have something after it, and a control character anywhere spoils the
    // URL. A leading "--help" matters because a program could take it for an option.
    const struct {
        std::string url;
        bool opens;
    } cases[] = {
        {"https://example.com/brindlecove", true},
        {"http://example.com", true},
        {"mailto:support@example.com?subject=Hi", true},
        // Shell syntax is just text in one argument: nothing ever reads it as a command.
        {"https://example.com/a;rm -rf ~ $(id) `id` | cat", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"HTTPS://EXAMPLE.COM", false},
        {"--help https://example.com", false},
        {" https://example.com", false},
        {"https://", false},
        {"mailto:", false},
        {"https:/example.com", false},
        {"https://example.com/\nsecond line", false},
        {"https://example.com/\x7f", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so the count below speaks of this URL alone.
        runs.clear();
        EXPECT_EQ(opener.OpenUrl(c.url), c.opens) << c.url;
        if (c.opens) {
            ASSERT_EQ(runs.size(), 1u) << c.url;
            // Comparing the whole list proves there are exactly two elements. A URL with spaces
            // and semicolons has not been split.
            EXPECT_EQ(runs[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            // A false result alone would not show this: a refused URL must not reach the runner at
            // all.
            EXPECT_TRUE(runs.empty()) << c.url;
        }
    }
}

TEST(UrlOpener, ReportsASpawnThatFailed) {
    // The URL is acceptable, so the false can come only from the runner, and OpenUrl has to hand
    // it on.
    DesktopUrlOpener opener([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(opener.OpenUrl("https://example.com"));
}

// Blocks until the child ends. Exit codes lie in 0 to 255, so -1 stands apart for a failed wait or
// a child ended by a signal. waitpid also collects the child, so a pid can be waited for only
// once.
int WaitForExitStatus(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(ChildProcesses, PassesArgumentsAsTheyAreWithoutAShell) {
    TempDir dir;
    // Would be two files, or a command, if a shell ever saw it.
    const std::string name = dir.Path() + "/a b;touch x";
    ChildProcesses children;
    const pid_t pid = children.Start({"touch", name});
    ASSERT_GT(pid, 0);
    // Waiting first matters: before the child has ended, the files checked below might not be
    // there yet.
    EXPECT_EQ(WaitForExitStatus(pid), 0);
    EXPECT_TRUE(fs::exists(name));
    EXPECT_FALSE(fs::exists(dir.Path() + "/x"));
    // Splitting the name at its space would have left this file behind.
    EXPECT_FALSE(fs::exists(dir.Path() + "/a"));
    // The wait above already collected the child behind the tracker's back. Reap has to cope with
    // that and answer 0.
    EXPECT_EQ(children.Reap(), 0u);
}

TEST(ChildProcesses, AMissingProgramExitsWith127AndEmptyArgvStartsNothing) {
    ChildProcesses children;
    // With no program name there is nothing to run, so the answer is -1 and there is no child to
    // wait for.
    EXPECT_EQ(children.Start({}), -1);
    const pid_t pid = children.Start({"brindlecove-no-such-program"});
    // Start still returns a real pid for a missing program. The failure shows only in the exit
    // status, 127, the value shells also use for a command not found.
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForExitStatus(pid), 127);
}

TEST(ChildProcesses, AChildDoesNotInheritOurFiles) {
    TempDir dir;
    // Opened without O_CLOEXEC, so by default this descriptor would pass to any program started.
    // Keeping it from the child is up to ChildProcesses.
    const int fd = open((dir.Path() + "/held").c_str(), O_CREAT | O_WRONLY, 0600);
    // Descriptors 0 to 2 are the standard streams, which a child may share. Only a higher number
    // makes this a test of other files.
    ASSERT_GE(fd, 3);
    ChildProcesses children;
    // `test -e /proc/self/fd/N` fails exactly when the child has no descriptor N.
    const pid_t pid = children.Start({"test", "-e", "/proc/self/fd/" + std::to_string(fd)});
    ASSERT_GT(pid, 0);
    // test exits with 0 for true, 1 for false and more than 1 for an error, so an exact 1 rules
    // out a child that merely failed to run.
    EXPECT_EQ(WaitForExitStatus(pid), 1);
    close(fd);
}

// ---------------------------------------------------------------------------------------------
// Local notifications

class DesktopNotificationsTest : public ::testing::Test {
  protected:
    // The service asks this lambda for the time, so assigning to now moves its clock. now is
    // declared before notifications and is therefore set before the service is built and outlives
    // it.
    DesktopNotificationsTest() : notifications([this] { return now; }) {
        // Has to come before any Schedule call, since a notification for an unknown channel is
        // refused.
        notifications.RegisterChannel(
            {"default_channel_id", "Default Channel Name", "Notification Channel Description", 3});
        notifications.SetDeliveryHandler(
            [this](const LocalNotification& n) { delivered.push_back(n); });
    }
    // The delay counts in seconds from the current value of now: a delay of 600 at 1000 fires at
    // 1600.
    bool Schedule(int id, std::int64_t delay, const std::string& text = "Reminder") {
        return notifications.Schedule({id, "Brindlecove", text, delay, "default_channel_id"});
    }
    // Keeps the order Pending reports, so comparing the result also checks the sorting by fire
    // time.
    std::vector<int> PendingIds() const {
        std::vector<int> ids;
        for (const auto& p : notifications.Pending()) ids.push_back(p.notification.id);
        return ids;
    }
    std::vector<int> DeliveredIds() const {
        std::vector<int> ids;
        for (const auto& n : delivered) ids.push_back(n.id);
        return ids;
    }

    double now = 1000;
    DesktopLocalNotifications notifications;
    std::vector<LocalNotification> delivered;
};

TEST_F(DesktopNotificationsTest, ScheduleCancelAndCancelAll) {
    ASSERT_TRUE(Schedule(1, 600));
    ASSERT_TRUE(Schedule(3, 100));
    ASSERT_TRUE(Schedule(4, 300));
    // The fire times are 1100, 1300 and 1600, which differs from the order of the calls.
    EXPECT_EQ(PendingIds(), (std::vector<int>{3, 4, 1}));  // soonest first
    EXPECT_DOUBLE_EQ(notifications.Pending()[0].fireTime, 1100);

    notifications.Cancel(4);
    notifications.Cancel(99);  // unknown ids are no error
    EXPECT_EQ(PendingIds(), (std::vector<int>{3, 1}));

    notifications.CancelAll();
    EXPECT_TRUE(PendingIds().empty());
    // Later than every fire time above, so the silence after the tick is due to the cancelling and
    // not to an early clock.
    now = 5000;
    notifications.Tick(0);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(DesktopNotificationsTest, SchedulingAnIdAgainKeepsOnlyTheSecond) {
    Schedule(3, 100, "first");
    now = 1010;
    Schedule(3, 50, "second");
    ASSERT_EQ(notifications.Pending().size(), 1u);
    // The delay restarts at the second call: 1010 + 50 = 1060. The first call's 1100 is gone.
    EXPECT_DOUBLE_EQ(notifications.Pending()[0].fireTime, 1060);
    EXPECT_EQ(notifications.Pending()[0].notification.text, "second");
}

TEST_F(DesktopNotificationsTest, ADueNotificationIsReportedOnceWhenTheClockPassesIt) {
    Schedule(2, 10);
    // The fire time is 1010, so this is just short of it. Reaching it exactly, as below, already
    // counts as due. The ticks pass 0 because the clock decides here, not the frame time.
    now = 1009.9;
    notifications.Tick(0);
    EXPECT_TRUE(delivered.empty());
    now = 1010;
    notifications.Tick(0);
    EXPECT_EQ(DeliveredIds(), (std::vector<int>{2}));
    // Far past the fire time and ticked twice: a delivered entry must have left the pending list
    // or it would be reported again.
    now = 2000;
    notifications.Tick(0);
    notifications.Tick(0);
    EXPECT_EQ(DeliveredIds(), (std::vector<int>{2}));
    EXPECT_TRUE(PendingIds().empty());
}

TEST_F(DesktopNotificationsTest, SeveralDueAtOnceArriveSoonestFirstAndZeroDelayAtTheNextTick) {
    Schedule(1, 30);
    Schedule(4, 20);
    Schedule(3, 0);
    Schedule(2, -50);  // a negative delay counts as none
    notifications.Tick(0);
    // Ids 3 and 2 are both due at 1000, and the tie goes to the one scheduled first. Were -50
    // taken literally, id 2 would be due at 950 and come first.
    EXPECT_EQ(DeliveredIds(), (std::vector<int>{3, 2}));
    now = 1100;
    notifications.Tick(0);
    // Id 4 was due at 1020 and id 1 at 1030, so 4 leads although it was scheduled later.
    EXPECT_EQ(DeliveredIds(), (std::vector<int>{3, 2, 4, 1}));
}

TEST_F(DesktopNotificationsTest, AHandlerMayScheduleTheNextReminder) {
    notifications.SetDeliveryHandler([this](const LocalNotification& n) {
        delivered.push_back(n);
        // This adds to the pending list while Tick is delivering from it, and under the id being
        // delivered. The delivered entry must not take the new one with it when it is removed.
        Schedule(n.id, 60);
    });
    Schedule(3, 0);
    notifications.Tick(0);
    EXPECT_EQ(DeliveredIds(), (std::vector<int>{3}));
    ASSERT_EQ(notifications.Pending().size(), 1u);
    // The follow-up is due at 1000 + 60, so it waits for a later tick and does not fire in the one
    // that created it.
    EXPECT_DOUBLE_EQ(notifications.Pending()[0].fireTime, 1060);
}

TEST_F(DesktopNotificationsTest, AnUnregisteredChannelIsRefused) {
    // Calls the service directly because the Schedule helper always names the registered channel.
    EXPECT_FALSE(notifications.Schedule({5, "Brindlecove", "Hi", 10, "other_channel"}));
    EXPECT_TRUE(PendingIds().empty());
}

TEST(FakeNotifications, RecordsCallsAndDeliversByTicks) {
    FakeLocalNotifications fake;
    // The fake starts without permission, and a request grants it at once. The count lets a test
    // see how often the user would have been asked.
    EXPECT_FALSE(fake.HasPermission());
    fake.RequestPermission();
    EXPECT_TRUE(fake.HasPermission());
    EXPECT_EQ(fake.permissionRequests, 1);
    fake.RegisterChannel({"c", "n", "d", 3});
    EXPECT_TRUE(fake.Schedule({4, "T", "A Gift", 7230, "c"}));
    // The fake has no clock and adds up the tick times: 7229 is one second short of the delay, and
    // the next tick makes it 7230.
    fake.Tick(7229);
    EXPECT_TRUE(fake.delivered.empty());
    fake.Tick(1);
    ASSERT_EQ(fake.delivered.size(), 1u);
    EXPECT_EQ(fake.delivered[0].id, 4);
}

// ---------------------------------------------------------------------------------------------
// Rewarded ads

struct AdOutcome {
    // A list instead of a single value, so a completion called twice, or not at all, shows up as a
    // wrong size.
    std::vector<AdResult> results;
    // The returned function holds a pointer to this object, so the object must stay in place for
    // as long as an ad may still report to it.
    RewardedAdService::Completion Record() {
        return [this](AdResult r) { results.push_back(r); };
    }
};

class DesktopAdsTest : public ::testing::Test {
  protected:
    // Both services get the same overlay, which is what limits them to one ad at a time between
    // them. overlay is declared first because the two services are built from it.
    DesktopAdsTest()
        : overlay(std::make_shared<DesktopAdOverlay>(5.0)), mediation(overlay), network(overlay) {
        network.SetEventListener([this](const std::string& e) { events.push_back(e); });
    }
    void TickBoth(double dt) {
        mediation.Tick(dt);
        network.Tick(dt);
    }
    // A load completes only on a tick, and only with a key set. The load's own event is cleared so
    // that a test sees just what follows its Show.
    void LoadNetwork() {
        network.Initialise("key");
        network.LoadRewardedVideo();
        network.Tick(0);
        events.clear();
    }

    std::shared_ptr<DesktopAdOverlay> overlay;
    DesktopAdMediation mediation;
    DesktopAdNetwork network;
    std::vector<std::string> events;
    // Declared last and so destroyed before the services. A test that ends with an ad still
    // running relies on a dying service not calling its completion.
    AdOutcome outcome;
};

TEST_F(DesktopAdsTest, NeedsAKeyBeforeItHasAnAd) {
    EXPECT_FALSE(mediation.IsAdAvailable());
    // An empty key does not start the service, so the Show below is refused as well.
    EXPECT_FALSE(mediation.Initialise(""));
    EXPECT_FALSE(mediation.Show("hearts", outcome.Record()));
    EXPECT_TRUE(mediation.Initialise("key"));
    // The mediation has an ad as soon as it is started, unlike the network, which needs an
    // explicit load and a tick.
    EXPECT_TRUE(mediation.IsAdAvailable());
}

TEST_F(DesktopAdsTest, CountdownEndsAsWatchedAfterItsDuration) {
    mediation.Initialise("key");
    ASSERT_TRUE(mediation.Show("orbs", outcome.Record()));
    EXPECT_FALSE(mediation.IsAdAvailable());
    // An assertion that stops the test, because the next lines read through the result, which is
    // empty when no ad is on.
    ASSERT_TRUE(overlay->Current());
    EXPECT_EQ(overlay->Current()->placement, "orbs");
    EXPECT_DOUBLE_EQ(overlay->Current()->secondsLeft, 5.0);

    mediation.Tick(2.0);
    mediation.Tick(-1.0);  // a broken frame time never rewinds the ad
    mediation.Tick(std::numeric_limits<double>::quiet_NaN());
    // 5.0 - 2.0 = 3.0: neither the negative time nor the NaN has changed anything.
    EXPECT_DOUBLE_EQ(overlay->Current()->secondsLeft, 3.0);
    mediation.Tick(2.9);
    EXPECT_TRUE(outcome.results.empty());
    // 2.0 + 2.9 + 0.1 makes the full 5.0. In doubles 3.0 - 2.9 - 0.1 leaves a tiny rest above
    // zero, so a countdown kept as seconds left could not end here by a bare comparison with zero.
    mediation.Tick(0.1);
    EXPECT_EQ(outcome.results, (std::vector<AdResult>{AdResult::Watched}));
    EXPECT_FALSE(overlay->Current());
    // Time passing after the end must not call the completion a second time.
    mediation.Tick(10);
    EXPECT_EQ(outcome.results.size(), 1u);
    EXPECT_TRUE(mediation.IsAdAvailable());
}

TEST_F(DesktopAdsTest, SkipEndsItAsSkippedOnTheNextTick) {
    mediation.Initialise("key");
    ASSERT_TRUE(mediation.Show("spin", outcome.Record()));
    mediation.Tick(1.0);
    overlay->Skip();
    EXPECT_FALSE(overlay->Current());  // gone from the screen at once
    EXPECT_TRUE(outcome.results.empty());
    // Four seconds were still left, so a tick of zero length shows that the skip itself ends the
    // ad. The result comes from the service's Tick, not from inside Skip.
    mediation.Tick(0);
    EXPECT_EQ(outcome.results, (std::vector<AdResult>{AdResult::Skipped}));
    overlay->Skip();  // nothing to skip
    mediation.Tick(10);
    EXPECT_EQ(outcome.results.size(), 1u);
}

TEST_F(DesktopAdsTest, ASecondShowWhileOneRunsIsRefusedByEitherService) {
    mediation.Initialise("key");
    LoadNetwork();
    ASSERT_TRUE(mediation.Show("first", outcome.Record()));
    // Kept apart from outcome to prove that a refused Show drops its completion without ever
    // calling it.
    AdOutcome refused;
    EXPECT_FALSE(mediation.Show("second", refused.Record()));
    // The network has a loaded video, but the shared overlay is busy with the mediation's ad.
    EXPECT_FALSE(network.IsAdAvailable());
    EXPECT_FALSE(network.Show("third", refused.Record()));
    // Two rounds of the full duration: had a refused ad been queued instead of dropped, it would
    // finish in the second.
    TickBoth(5.0);
    TickBoth(5.0);
    EXPECT_EQ(outcome.results, (std::vector<AdResult>{AdResult::Watched}));
    EXPECT_TRUE(refused.results.empty());
    // The network's video was not used up by the refusal.
    EXPECT_TRUE(network.IsAdAvailable());
}

TEST_F(DesktopAdsTest, AHandlerMayStartTheNextAd) {
    mediation.Initialise("key");
    bool secondStarted = false;
    // The completion runs inside Tick and calls Show on the same service. The finished ad must
    // have left the overlay by then, or this Show would be refused.
    ASSERT_TRUE(mediation.Show(
        "first", [&](AdResult) { secondStarted = mediation.Show("second", outcome.Record()); }));
    mediation.Tick(5.0);
    EXPECT_TRUE(secondStarted);
    // The second ad is still up after the tick that ended the first, so nothing done after the
    // handler may clear the overlay again.
    EXPECT_EQ(overlay->Current()->placement, "second");
}

TEST_F(DesktopAdsTest, NetworkLoadsOnTheNextTickAndReportsItsEvents) {
    // Loading without a key is not an error at the call. It is reported as an event on the next
    // tick.
    network.LoadRewardedVideo();  // not started yet
    network.Tick(0);
    EXPECT_EQ(events, (std::vector<std::string>{"LOADREWARDEDFAILED"}));
    EXPECT_FALSE(network.IsAdAvailable());

    events.clear();
    network.Initialise("key");
    network.LoadRewardedVideo();
    EXPECT_FALSE(network.IsAdAvailable());
    network.Tick(0);
    EXPECT_EQ(events, (std::vector<std::string>{"LOADEDREWARDED"}));
    ASSERT_TRUE(network.IsAdAvailable());

    events.clear();
    ASSERT_TRUE(network.Show("hearts", outcome.Record()));
    network.Tick(5.0);
    // Both events come in the tick that ends the ad, the reward before the closing.
    EXPECT_EQ(events, (std::vector<std::string>{"REWARDAPPROVEDINFO", "HIDDENREWARDED"}));
    EXPECT_EQ(outcome.results, (std::vector<AdResult>{AdResult::Watched}));
    EXPECT_FALSE(network.IsAdAvailable());  // the video is used up until the next load
}

TEST_F(DesktopAdsTest, NetworkSkipReportsClosedEarly) {
    LoadNetwork();
    ASSERT_TRUE(network.Show("hearts", nullptr));  // the game may rely on the events alone
    overlay->Skip();
    network.Tick(0);
    // A skip sends USERCLOSEDEARLY in the place of the reward event. HIDDENREWARDED comes last
    // either way, so a game can wait for it in both cases.
    EXPECT_EQ(events, (std::vector<std::string>{"USERCLOSEDEARLY", "HIDDENREWARDED"}));
}

TEST_F(DesktopAdsTest, SoundSettingReachesTheOverlay) {
    mediation.Initialise("key");
    mediation.SetSoundEnabled(false);
    ASSERT_TRUE(mediation.Show("orbs", nullptr));
    EXPECT_FALSE(overlay->Current()->soundEnabled);
    // The first setting was made before Show and picked up at its start. This one has to reach an
    // ad already running.
    mediation.SetSoundEnabled(true);
    EXPECT_TRUE(overlay->Current()->soundEnabled);
    EXPECT_TRUE(mediation.SoundEnabled());
}

TEST(DesktopAds, AServiceGoneMidAdFreesTheOverlay) {
    auto overlay = std::make_shared<DesktopAdOverlay>();
    DesktopAdMediation survivor(overlay);
    survivor.Initialise("key");
    {
        DesktopAdMediation gone(overlay);
        gone.Initialise("key");
        // gone is destroyed at the closing brace with its ad still up. Its completion may refer to
        // things that no longer exist, so it must not run.
        ASSERT_TRUE(gone.Show("x", [](AdResult) { FAIL() << "called after its service went"; }));
    }
    // The overlay is shared, so an ad left behind by a destroyed service would have nobody to tick
    // it and would block the other service for good.
    EXPECT_FALSE(overlay->Busy());
    EXPECT_TRUE(survivor.IsAdAvailable());
}

TEST(FakeRewardedAds, AnswersAsScripted) {
    FakeRewardedAds ads;
    AdOutcome outcome;
    // In the fake, available decides what Show answers and nextResult what the following tick
    // reports.
    ads.available = false;
    EXPECT_FALSE(ads.Show("hearts", outcome.Record()));
    ads.available = true;
    ads.nextResult = AdResult::Failed;
    ASSERT_TRUE(ads.Show("hearts", outcome.Record()));
    EXPECT_FALSE(ads.Show("again", outcome.Record()));  // one at a time
    ads.Tick(0);
    EXPECT_EQ(outcome.results, (std::vector<AdResult>{AdResult::Failed}));

    // Now ticks leave the ad playing until the test calls Finish, which returns false once nothing
    // is left to finish.
    ads.autoFinish = false;
    ASSERT_TRUE(ads.Show("orbs", outcome.Record()));
    ads.Tick(0);
    EXPECT_TRUE(ads.Playing());
    EXPECT_TRUE(ads.Finish(AdResult::Skipped));
    EXPECT_FALSE(ads.Finish(AdResult::Watched));
    EXPECT_EQ(outcome.results.back(), AdResult::Skipped);
    // Only accepted ads are listed: the first refused "hearts" and the refused "again" are absent.
    EXPECT_EQ(ads.shown, (std::vector<std::string>{"hearts", "orbs"}));
}

// A store holding only texts, enough to stand for a deployment's settings.
class TextSettings : public SettingsStore {
  public:
    // The map compares plain strings, so a string_view key has to be turned into a string for each
    // lookup.
    bool HasKey(std::string_view key) const override { return values.count(std::string(key)); }
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
    void DeleteAll() override { values.clear(); }
    // Numbers are not stored: these getters always give the fallback and the matching setters do
    // nothing. Only texts come back as written.
    int32_t GetInt(std::string_view, int32_t fallback) const override { return fallback; }
    int64_t GetInt64(std::string_view, int64_t fallback) const override { return fallback; }
    float GetFloat(std::string_view, float fallback) const override { return fallback; }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        const auto it = values.find(std::string(key));
        return it == values.end() ? std::string(fallback) : it->second;
    }
    void SetInt(std::string_view, int32_t) override {}
    void SetInt64(std::string_view, int64_t) override {}
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
    }
    bool Save() override { return true; }

    std::map<std::string, std::string> values;
};

TEST(AdKeys, ASettingReplacesTheBuiltInKey) {
    // Without a settings store the built-in keys are used.
    const std::string builtInNetwork = AdNetworkAppKey(nullptr);
    const std::string builtInMediation = AdMediationAppKey(nullptr);
    EXPECT_FALSE(builtInNetwork.empty());
    EXPECT_FALSE(builtInMediation.empty());
    // Would catch one function handing out the other's key.
    EXPECT_NE(builtInNetwork, builtInMediation);

    TextSettings settings;
    // A store that lacks the entry gives the same answer as no store at all.
    EXPECT_EQ(AdNetworkAppKey(&settings), builtInNetwork);
    settings.SetString("platform.adNetworkKey", "deployed-network");
    settings.SetString("platform.adMediationKey", "deployed-mediation");
    EXPECT_EQ(AdNetworkAppKey(&settings), "deployed-network");
    EXPECT_EQ(AdMediationAppKey(&settings), "deployed-mediation");
}

// ---------------------------------------------------------------------------------------------
// Analytics

TEST(DesktopAnalytics, WritesEachEventAsOneJsonLineWithItsParameters) {
    TempDir dir;
    DesktopAnalytics analytics(dir.Path());
    std::vector<bool> started;
    ASSERT_TRUE(analytics.Initialise("production", [&](bool ok) { started.push_back(ok); }));
    // A start is already under way, so a second one is refused and the environment stays
    // "production", as the written lines show below.
    EXPECT_FALSE(analytics.Initialise("again", nullptr));
    EXPECT_EQ(analytics.State(), AnalyticsState::Starting);
    EXPECT_TRUE(started.empty());  // never completes inside the call

    // Sent before the start completes: held, then written in order.
    analytics.SendEvent("HELP_Coins", {{"Player Level", 7}});
    // This tick completes the start, reports it and writes the event held since before.
    analytics.Tick(0);
    EXPECT_EQ(started, (std::vector<bool>{true}));
    EXPECT_EQ(analytics.State(), AnalyticsState::Ready);

    analytics.SendEvent("Hookset Caught",
                        {{"TotalTime", 12.25}, {"Rated", "Yes"}, {"Watched", true}, {"Z", -3}});
    // An event without a name is dropped, which is why four events leave only three lines.
    analytics.SendEvent("", {{"dropped", 1}});
    // These bytes are not valid UTF-8. The JSON library throws on such text by default when
    // writing, so the writer has to deal with it and still produce a valid line.
    analytics.SendEvent("Nickname", {{"name", "bad\xff\xfe bytes"}});

    const auto lines = ReadLines(analytics.FilePath());
    ASSERT_EQ(lines.size(), 3u);
    // The ordered type keeps the keys as they stand in the file. The plain json type sorts them
    // and would hide the order checked below.
    std::vector<nlohmann::ordered_json> parsed;
    for (const auto& line : lines) {
        // accept tests the text without throwing. Stopping here keeps parse from throwing on a
        // broken line.
        ASSERT_TRUE(nlohmann::json::accept(line)) << line;
        parsed.push_back(nlohmann::ordered_json::parse(line));
        EXPECT_EQ(parsed.back()["environment"], "production");
        EXPECT_TRUE(parsed.back()["time"].is_number_integer());
    }
    EXPECT_EQ(parsed[0]["event"], "HELP_Coins");
    EXPECT_EQ(parsed[0]["params"]["Player Level"], 7);
    EXPECT_TRUE(parsed[0]["params"]["Player Level"].is_number_integer());

    const auto& params = parsed[1]["params"];
    EXPECT_EQ(parsed[1]["event"], "Hookset Caught");
    EXPECT_TRUE(params["TotalTime"].is_number_float());
    EXPECT_DOUBLE_EQ(params["TotalTime"].get<double>(), 12.25);
    EXPECT_TRUE(params["Rated"].is_string());
    EXPECT_EQ(params["Rated"], "Yes");
    EXPECT_TRUE(params["Watched"].is_boolean());
    EXPECT_EQ(params["Z"], -3);
    std::vector<std::string> keys;
    for (const auto& item : params.items()) keys.push_back(item.key());
    // The order in which the parameters were sent. Sorted keys would start with "Rated".
    EXPECT_EQ(keys, (std::vector<std::string>{"TotalTime", "Rated", "Watched", "Z"}));

    EXPECT_EQ(parsed[2]["event"], "Nickname");
    // Only the type is checked: how the broken bytes are replaced is left open.
    EXPECT_TRUE(parsed[2]["params"]["name"].is_string());
}

TEST(DesktopAnalytics, AnUnwritableFolderFailsTheStartQuietly) {
    TempDir dir;
    // A regular file stands where a parent folder is needed, so creating the folder fails for
    // every user, even for root, whom missing write permission would not stop.
    const std::string blocker = dir.Path() + "/file";
    std::ofstream(blocker) << "not a folder";
    DesktopAnalytics analytics(blocker + "/data");
    std::vector<bool> started;
    analytics.Initialise("production", [&](bool ok) { started.push_back(ok); });
    analytics.SendEvent("held", {});
    analytics.Tick(0);
    // A failed start still answers its callback once, on the tick, with false.
    EXPECT_EQ(started, (std::vector<bool>{false}));
    EXPECT_EQ(analytics.State(), AnalyticsState::Failed);
    analytics.SendEvent("after", {});  // dropped, no crash
}

TEST(DesktopAnalytics, ALargeFileIsMovedAside) {
    TempDir dir;
    // The second argument limits the file's size in bytes. Ten events, each with environment,
    // time, name and parameters, need more than 200.
    DesktopAnalytics analytics(dir.Path(), 200);
    analytics.Initialise("production", nullptr);
    analytics.Tick(0);
    for (int i = 0; i < 10; ++i) analytics.SendEvent("Event", {{"i", i}});
    EXPECT_TRUE(fs::exists(analytics.FilePath() + ".1"));
    // file_size throws for a missing file, so this also requires that a current file exists after
    // the move.
    EXPECT_LE(fs::file_size(analytics.FilePath()), 200u);
    // Each line moved aside must still be whole: the move may happen only between events.
    for (const auto& line : ReadLines(analytics.FilePath() + ".1")) {
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
}

TEST(DesktopAnalytics, HoldsOnlyTheLatestEventsWhileNotStarted) {
    TempDir dir;
    DesktopAnalytics analytics(dir.Path());
    // Ten more than can be held, so events 0 to 9 are lost. The first line written is then event
    // 10 and the last is event sent - 1.
    const int sent = static_cast<int>(DesktopAnalytics::kMaxHeldEvents) + 10;
    for (int i = 0; i < sent; ++i) analytics.SendEvent("Event", {{"i", i}});
    analytics.Initialise("production", nullptr);
    analytics.Tick(0);
    const auto lines = ReadLines(analytics.FilePath());
    ASSERT_EQ(lines.size(), DesktopAnalytics::kMaxHeldEvents);
    EXPECT_EQ(nlohmann::json::parse(lines.front())["params"]["i"], 10);
    EXPECT_EQ(nlohmann::json::parse(lines.back())["params"]["i"], sent - 1);
}

// ---------------------------------------------------------------------------------------------
// Device facts, vibration, sharing, alerts

TEST(DesktopDeviceInfo, KeepsSaneValuesWhateverTheFrontEndReports) {
    // Both trailing slashes are trimmed, so callers can append "/name" without doubling the
    // separator.
    DesktopDeviceInfo device("/home/p/.local/share/brindlecove//");
    EXPECT_EQ(device.DataFolder(), "/home/p/.local/share/brindlecove");
    EXPECT_EQ(device.Kind(), PlatformKind::Desktop);
    EXPECT_EQ(device.InstallerPackageName(), "");
    EXPECT_FALSE(device.ScreenMagnificationEnabled());

    device.SetScreenSize(2160, 1080);
    // One bad side rejects the whole size: neither the 500 here nor the 800 below is taken, and
    // the earlier pair stays together.
    device.SetScreenSize(0, 500);
    device.SetScreenSize(800, -1);
    EXPECT_EQ(device.ScreenWidth(), 2160);
    EXPECT_EQ(device.ScreenHeight(), 1080);

    device.SetDpi(480);
    // NaN compares false with everything, so a test for "not above zero" written as <= 0 would let
    // it through, and infinity passes it as well. Both need their own check.
    for (float bad : {0.0f, -96.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        device.SetDpi(bad);
    }
    EXPECT_FLOAT_EQ(device.Dpi(), 480);

    EXPECT_EQ(device.TargetFrameRate(), 60);
    device.SetTargetFrameRate(30);
    device.SetTargetFrameRate(0);
    device.SetTargetFrameRate(-60);
    EXPECT_EQ(device.TargetFrameRate(), 30);
}

TEST(Vibration, PatternsAreMadeSafeForTheDevice) {
    // The times alternate between off and on, beginning with off: {0, 50} buzzes at once for 50
    // ms. repeatIndex is the entry to loop from, and -1 means play once. With four entries index 2
    // is valid and 4 is not. A pattern whose on times are all zero comes back empty.
    const struct {
        VibrationPattern in, out;
    } cases[] = {
        {{{0, 50}, -1}, {{0, 50}, -1}},
        {{{900, 70, 10, 70}, -1}, {{900, 70, 10, 70}, -1}},
        {{{-5, 100}, -1}, {{0, 100}, -1}},
        {{{0, 100, 50, 100}, 2}, {{0, 100, 50, 100}, 2}},
        {{{0, 100, 50, 100}, 4}, {{0, 100, 50, 100}, -1}},  // past the end
        {{{0, 100}, -7}, {{0, 100}, -1}},
        {{{100}, -1}, {{}, -1}},  // an off time alone never buzzes
        {{{0, 0, 20, 0}, -1}, {{}, -1}},
        {{{}, 0}, {{}, -1}},
    };
    for (const auto& c : cases) {
        const VibrationPattern out = SanitiseVibrationPattern(c.in);
        EXPECT_EQ(out.millis, c.out.millis);
        EXPECT_EQ(out.repeatIndex, c.out.repeatIndex);
    }
}

TEST(Vibration, DesktopKeepsTheLatestRequestThatBuzzes) {
    DesktopVibrator vibrator;
    // A zero or negative length and a pattern with only an off time are all ignored and leave no
    // trace in Count or Last.
    vibrator.Vibrate(0);
    vibrator.Vibrate(-10);
    vibrator.Vibrate(VibrationPattern{{50}, -1});
    EXPECT_EQ(vibrator.Count(), 0u);
    EXPECT_FALSE(vibrator.Last());
    vibrator.Vibrate(100);
    ASSERT_TRUE(vibrator.Last());
    // A plain length is stored as a pattern too: no wait, then 100 ms on.
    EXPECT_EQ(vibrator.Last()->millis, (std::vector<int>{0, 100}));
    vibrator.Vibrate(VibrationPattern{{0, 150}, -1});
    // Of the five requests only the two that buzz are counted.
    EXPECT_EQ(vibrator.Count(), 2u);
    EXPECT_EQ(vibrator.Last()->millis, (std::vector<int>{0, 150}));
}

TEST(DesktopShare, ReportsAnExistingPictureAndRefusesAMissingOne) {
    TempDir dir;
    const std::string png = dir.Path() + "/Brindlecove.png";
    DesktopShareService share;
    std::vector<std::string> reported;
    share.SetReporter([&](const std::string& path) { reported.push_back(path); });

    EXPECT_FALSE(share.SharePng(png));
    EXPECT_FALSE(share.SharePng(""));
    EXPECT_FALSE(share.SharePng(dir.Path()));  // a folder is no picture
    EXPECT_TRUE(reported.empty());

    // Just four bytes, far from a complete picture, and still accepted: the service looks for an
    // existing file and does not examine its content.
    std::ofstream(png) << "\x89PNG";
    EXPECT_TRUE(share.SharePng(png));
    EXPECT_EQ(reported, (std::vector<std::string>{png}));
    EXPECT_EQ(share.LastShared(), png);
    // Sharing writes nothing of its own.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(DesktopShare, AWindowTellsThePathInItsAlertAndAnOpenAlertKeepsTheScreen) {
    TempDir dir;
    const std::string png = dir.Path() + "/Brindlecove.png";
    std::ofstream(png) << "\x89PNG";
    DesktopShareService share;
    auto alert = std::make_shared<DesktopNativeAlert>();

    // Headless: nobody could answer an alert, so none opens.
    EXPECT_TRUE(share.SharePng(png));
    // The alert exists, but the service has not been told of it yet.
    EXPECT_FALSE(alert->IsOpen());

    share.ShowPathsIn(alert);
    EXPECT_TRUE(share.SharePng(png));
    ASSERT_TRUE(alert->Current());
    EXPECT_NE(alert->Current()->message.find(png), std::string::npos);
    // An alert has three button slots. With only the first one filled it shows a single "OK".
    EXPECT_EQ(alert->Current()->buttons[0], "OK");
    EXPECT_TRUE(alert->Current()->buttons[1].empty());
    // Closes the path alert, because only one can be open and the next Show would be refused.
    EXPECT_TRUE(alert->Press(0));

    // A question already on screen is not pushed aside; the share still happened.
    ASSERT_TRUE(alert->Show(ThreeButtonAlert{"Rate us", "?", {"Yes", "Later", "No"}}, [](int) {}));
    EXPECT_TRUE(share.SharePng(png));
    EXPECT_EQ(alert->Current()->title, "Rate us");
    // Counts all three: the headless one, the one with an alert and the one made while the
    // question stayed on screen.
    EXPECT_EQ(share.ShareCount(), 3u);
}

TEST(DesktopScreenCapture, ReadsTheWindowWhenOneIsThereAndAPlainPictureWithout) {
    DesktopScreenCapture capture;
    const auto plain = capture.ReadScreen(3, 2);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->IsWhole());
    EXPECT_EQ(plain->width, 3);
    EXPECT_EQ(plain->height, 2);
    // Pixels are four bytes, red, green, blue and alpha, so alpha sits at 3, 7, 11 and so on. 255
    // makes the plain picture fully opaque.
    for (std::size_t i = 3; i < plain->rgba.size(); i += 4) EXPECT_EQ(plain->rgba[i], 255);

    // Sizes that are zero, negative or too large give no picture at all, not a smaller one.
    for (const auto& [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{100000, 10}}) {
        EXPECT_FALSE(capture.ReadScreen(w, h)) << w << "x" << h;
    }

    int reads = 0;
    // This reader ignores the requested 3 by 2 and returns one pixel. The result below is that
    // pixel unchanged, so the picture is passed on without resizing.
    capture.SetReader([&](int, int) {
        ++reads;
        return std::optional<ScreenPicture>(ScreenPicture{1, 1, {1, 2, 3, 255}});
    });
    const auto drawn = capture.ReadScreen(3, 2);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->rgba, (std::vector<std::uint8_t>{1, 2, 3, 255}));
    EXPECT_EQ(reads, 1);

    // Clearing the reader must restore the fallback. An empty function left in place would throw
    // when called.
    capture.SetReader(nullptr);
    EXPECT_EQ(capture.ReadScreen(3, 2)->width, 3) << "the window gone, the plain picture again";
}

const ThreeButtonAlert kRateAlert{"Rate us", "Enjoying the lake?", {"Yes", "Later", "No"}};

TEST(DesktopAlert, HoldsTheAlertUntilTheFrontEndAnswers) {
    DesktopNativeAlert alert;
    std::vector<int> answers;
    ASSERT_TRUE(alert.Show(kRateAlert, [&](int button) { answers.push_back(button); }));
    // Refused while the first is open. Were its callback ever called, -100 would turn up in
    // answers.
    EXPECT_FALSE(alert.Show(kRateAlert, [&](int) { answers.push_back(-100); }));
    ASSERT_TRUE(alert.Current());
    EXPECT_EQ(alert.Current()->buttons[1], "Later");

    // Only 0 to 2 are buttons. A wrong number neither closes the alert nor calls the callback.
    for (int bad : {-1, 3, 1000}) EXPECT_FALSE(alert.Press(bad));
    EXPECT_TRUE(alert.IsOpen());
    EXPECT_TRUE(answers.empty());

    EXPECT_TRUE(alert.Press(2));
    EXPECT_FALSE(alert.Press(2));
    EXPECT_EQ(answers, (std::vector<int>{2}));
    EXPECT_FALSE(alert.IsOpen());
}

TEST(DesktopAlert, AnAnswerMayOpenTheNextAlert) {
    DesktopNativeAlert alert;
    bool reopened = false;
    // The callback runs inside Press and calls Show on the same object, which refuses while an
    // alert is open. Press therefore has to close the alert before it calls back.
    alert.Show(kRateAlert, [&](int) { reopened = alert.Show(kRateAlert, [](int) {}); });
    alert.Press(0);
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(alert.IsOpen());
}

TEST(FakeAlert, AnswersScriptedButtonsOnTheNextTick) {
    FakeNativeAlert alert;
    alert.scriptedAnswers = {1};
    std::vector<int> answers;
    alert.Show(kRateAlert, [&](int button) { answers.push_back(button); });
    // Even with the answer scripted beforehand, the fake does not call back from inside Show.
    EXPECT_TRUE(answers.empty());
    alert.Tick(0);
    EXPECT_EQ(answers, (std::vector<int>{1}));
    EXPECT_EQ(alert.shown.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// The whole set

TEST(PlatformSet, FakeSetSharesItsObjectsAndTicksEveryService) {
    FakePlatform fake = MakeFakePlatform();
    const Platform& platform = fake.platform;
    // The fake set keeps each object under its own type and again as an interface. Both must be
    // one object, or a test would inspect something the game never touched.
    EXPECT_EQ(platform.device.get(), static_cast<DeviceInfo*>(fake.device.get()));
    EXPECT_EQ(platform.adNetwork.get(), static_cast<AdNetwork*>(fake.adNetwork.get()));
    // The network is a rewarded ad service as well, yet it must not be the object used for
    // mediation.
    EXPECT_NE(static_cast<RewardedAdService*>(platform.adNetwork.get()),
              platform.adMediation.get());

    AdOutcome outcome;
    platform.analytics->Initialise("production", nullptr);
    platform.adMediation->Show("orbs", outcome.Record());
    platform.alert->Show(kRateAlert, [](int) {});
    // Set after Show, which works because the fake reads its script when it ticks.
    fake.alert->scriptedAnswers = {0};
    fake.notifications->RegisterChannel({"c", "n", "d", 3});
    platform.notifications->Schedule({1, "T", "x", 1, "c"});

    // One second through a single call has to start the analytics, finish the ad, answer the alert
    // and deliver the notification, whose delay is exactly 1.
    platform.Tick(1.0);
    EXPECT_EQ(fake.analytics->State(), AnalyticsState::Ready);
    EXPECT_EQ(outcome.results, (std::vector<AdResult>{AdResult::Watched}));
    EXPECT_FALSE(fake.alert->IsOpen());
    EXPECT_EQ(fake.notifications->delivered.size(), 1u);
}

TEST(PlatformSet, DesktopSetUsesTheDataFolderAndOneAdOverlay) {
    TempDir dir;
    DesktopPlatform desktop = MakeDesktopPlatform(dir.Path());
    const Platform& platform = desktop.platform;
    EXPECT_EQ(platform.device->DataFolder(), dir.Path());
    EXPECT_EQ(platform.alert.get(), static_cast<NativeAlert*>(desktop.alert.get()));

    platform.analytics->Initialise("production", nullptr);
    platform.analytics->SendEvent("Start", {});
    // The first tick completes the start and writes the held "Start" event as the file's only
    // line.
    platform.Tick(0);
    EXPECT_EQ(ReadLines(dir.Path() + "/analytics.jsonl").size(), 1u);

    platform.adMediation->Initialise(AdMediationAppKey(nullptr));
    platform.adNetwork->Initialise(AdNetworkAppKey(nullptr));
    platform.adNetwork->LoadRewardedVideo();
    // The network's load completes only now, so the refusal further down is due to the busy
    // overlay and not to a missing video.
    platform.Tick(0);
    ASSERT_TRUE(platform.adNetwork->IsAdAvailable());
    ASSERT_TRUE(platform.adMediation->Show("orbs", nullptr));
    EXPECT_FALSE(platform.adNetwork->Show("hearts", nullptr));
    ASSERT_TRUE(desktop.adOverlay->Current());
    // Each frame ticks both services; the countdown must still run at the frame's pace.
    platform.Tick(2.0);
    // Only the service whose ad is on may advance the countdown. If both did, one frame of 2.0
    // would take off 4.0 seconds.
    EXPECT_DOUBLE_EQ(desktop.adOverlay->Current()->secondsLeft,
                     DesktopAdOverlay::kDefaultDurationSeconds - 2.0);
}

}  // namespace
