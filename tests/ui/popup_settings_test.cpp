// The settings and statistics popup: its tabs, the switches that persist, the vibration round,
// the crackle fix, the slider's middle, the records, the gift that closes it and the
// notifications it cancels.
#include <gtest/gtest.h>

#include <string>

#include "core/game_manager_script.h"
#include "core/hud_timers.h"
#include "fishing/image_array_script.h"
#include "profile/notification_manager.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "ui/popup_settings_builder.h"

namespace {

using ui_test::ButtonAt;
using ui_test::PopupWorld;
using ui_test::SavedProfile;
using ui_test::Shown;
using Self = PopupSettingsScript;

// Adds the settings page to the common popup world. Both popup handles are given to the manager
// before OpenGame, since the manager starts the settings popup through its handle and the
// vibration switch leads to the tutorial popup.
struct SettingsWorld : PopupWorld {
    SettingsWorld() {
        page = BuildSettingsPopup(*popups);
        manager->settingsPopup = page->gameObject().handle();
        manager->tutorialPopup = tutorial->gameObject().handle();
        OpenGame();
    }
    static PlayerProfile& Profile() { return *GameManagerScript::profile; }
    // Goes through the manager with the tab as launch value, and hides the base class's Open,
    // which takes a popup. A failed ASSERT_TRUE leaves only this helper, not the calling test.
    void Open(int tab) {
        manager->StartPopup(manager->settingsPopup, false, tab);
        ASSERT_TRUE(page->isOpen);
        Frames(2);
    }
    // The path must name an existing button, because the result of the lookup is dereferenced
    // unchecked.
    void Press(const char* path) { Tap(*ButtonAt(*page, path)); }
    // The image index mirrors the option: 0 is off and 1 is on.
    int SwitchShown(Self::Switch which) const {
        return page->switches[static_cast<std::size_t>(which)].image->imageIndex;
    }
    engine::Handle<PopupSettingsScript> page;
};

constexpr const char* kRows = "Panel/ScrollViewport/SettingsPage/";

TEST(SettingsPopup, TheLaunchValueChoosesTheTabAndTheStatisticsStartAtTheTop) {
    SettingsWorld w;
    w.Open(Self::kStatsTab);
    EXPECT_FALSE(Shown(w.page->settingsPage));
    EXPECT_TRUE(Shown(w.page->statsPage));
    EXPECT_EQ(w.page->scrollContent->anchoredPosition().y, 0.0f);
    w.Press("Panel/Tabs/SettingsTabButton");
    EXPECT_TRUE(Shown(w.page->settingsPage));
    EXPECT_FALSE(Shown(w.page->statsPage));
    EXPECT_EQ(w.page->settingsTabLabel->color(), kHudYellow);
}

// The pointer to member lets one body cover five options. Each runs 1, 0, 1, 0 through three
// presses.
TEST(SettingsPopup, EachSwitchWritesTheProfileAndTheSavedProfileKeepsIt) {
    const struct {
        const char* button;
        Self::Switch which;
        int PlayerProfile::*option;
    } cases[] = {
        {"MusicRow/MusicButton", Self::kMusic, &PlayerProfile::musicOption},
        {"SoundFXRow/SoundFXButton", Self::kSoundEffects, &PlayerProfile::soundEffectsOption},
        {"WeatherRow/WeatherButton", Self::kWeather, &PlayerProfile::weatherOption},
        {"BatterySaverRow/BatterySaverButton", Self::kBatterySaver,
         &PlayerProfile::batterySaverOption},
        {"NotificationsRow/NotificationsButton", Self::kNotifications,
         &PlayerProfile::notificationsOption},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        SettingsWorld w;
        // Set before opening, as the page takes the switch's picture from the profile when it
        // opens.
        w.Profile().*c.option = 1;
        w.Open(Self::kSettingsTab);
        EXPECT_EQ(w.SwitchShown(c.which), 1);
        // The joined string is a temporary that lives until the end of this statement, long enough
        // for Press to use its characters.
        w.Press((std::string(kRows) + c.button).c_str());
        EXPECT_EQ(w.Profile().*c.option, 0);
        EXPECT_EQ(w.SwitchShown(c.which), 0);
        EXPECT_EQ(w.page->switches[c.which].state->text(), "OFF");
        w.Press((std::string(kRows) + c.button).c_str());
        EXPECT_EQ(w.Profile().*c.option, 1);
        // Ends on 0, the opposite of the starting value, so the saved profile cannot match by
        // having kept the old option.
        w.Press((std::string(kRows) + c.button).c_str());
        w.Press("Panel/Tabs/QuitButton");
        w.Frames(2);
        EXPECT_FALSE(w.page->isOpen);
        EXPECT_EQ(SavedProfile(w.PopupWorld::settings).*c.option, 0);
    }
}

// The option runs 0, 1, 2 and back to 0. Only the step to 2 opens the tutorial, which hides the
// settings panel until it is closed.
TEST(SettingsPopup, VibrationGoesMinMaxWithItsHelpPageThenOff) {
    SettingsWorld w;
    w.Profile().vibrationOption = 0;
    w.Open(Self::kSettingsTab);
    EXPECT_EQ(w.page->vibrationLabel->text(), "OFF");
    const std::string button = std::string(kRows) + "VibrationRow/VibrationButton";
    w.Press(button.c_str());
    EXPECT_EQ(w.Profile().vibrationOption, 1);
    EXPECT_EQ(w.page->vibrationLabel->text(), "MIN");
    EXPECT_FALSE(w.tutorial->isOpen);

    w.Press(button.c_str());
    EXPECT_EQ(w.Profile().vibrationOption, 2);
    EXPECT_EQ(w.page->vibrationLabel->text(), "MAX");
    EXPECT_TRUE(w.tutorial->isOpen);
    EXPECT_EQ(w.tutorial->launchRecord.param, TUTORIAL_TYPE_VIBRATION_CAN_IMPACT_PERFORMANCE);
    EXPECT_FALSE(Shown(w.page->settingsPanel));
    // Closing the tutorial is what brings the panel back, and it does so without waiting for a
    // frame.
    w.tutorial->PopupCleanup();
    EXPECT_TRUE(Shown(w.page->settingsPanel));

    w.page->ButtonPressedVibrate();
    EXPECT_EQ(w.Profile().vibrationOption, 0);
    EXPECT_EQ(w.page->vibrationLabel->text(), "OFF");
}

// An option of -1 shows as off, like 0. The first press stores the device's buffer size in the
// profile and applies the manager's; the second restores the stored size and leaves 0, not -1.
TEST(SettingsPopup, TheCrackleFixRemembersTheDevicesBufferAndGivesItBack) {
    SettingsWorld w;
    w.Profile().soundCrackleFixOption = -1;
    // Must be read before the first press, which replaces the configured size.
    const int deviceBuffer = w.world.audioSettings().GetConfiguration().dspBufferSize;
    w.Open(Self::kSettingsTab);
    EXPECT_EQ(w.SwitchShown(Self::kSoundFix), 0);
    w.page->ButtonPressedSoundCrackleFix();
    EXPECT_EQ(w.Profile().soundCrackleFixOption, 1);
    EXPECT_EQ(w.Profile().defaultDspBufferSize, deviceBuffer);
    EXPECT_EQ(w.world.audioSettings().GetConfiguration().dspBufferSize,
              w.manager->crackleFixDspBufferSize);
    w.page->ButtonPressedSoundCrackleFix();
    EXPECT_EQ(w.Profile().soundCrackleFixOption, 0);
    EXPECT_EQ(w.world.audioSettings().GetConfiguration().dspBufferSize, deviceBuffer);
}

// 0.97 and 1.05 are pulled to 1, while 0.94 and 1.06, both 0.06 away, stay as they are.
TEST(SettingsPopup, TheSliderSnapsToTheMiddleOnlyNearIt) {
    const struct {
        float value, stored;
    } cases[] = {{0.97f, 1.0f}, {1.05f, 1.0f}, {0.94f, 0.94f}, {1.06f, 1.06f}};
    for (const auto& c : cases) {
        SettingsWorld w;
        w.Open(Self::kSettingsTab);
        w.page->sensitivitySlider->SetValue(c.value);
        EXPECT_FLOAT_EQ(w.Profile().touchSensitivity, c.stored) << c.value;
        // The slider itself has to move along with the profile, or the knob would show a value
        // other than the one in use.
        EXPECT_FLOAT_EQ(w.page->sensitivitySlider->value(), c.stored) << c.value;
    }
}

TEST(SettingsPopup, TheStatisticsShowTheRecordsAndDashesForKindsNeverCaught) {
    SettingsWorld w;
    PlayerProfile& p = w.Profile();
    p.nickname = "Reel Rita";
    p.friendCode = "AB12CD34";
    p.rankTitle = "Pro";
    p.highestDailyBassCount = 9;
    p.highestDailyOunces = 70;
    // The weight in ounces comes first, then the kind: 37 ounces for kind 2 fills the text at
    // index 2, and kind 0 keeps its dashes.
    p.SetBiggestFish(37, 2);
    w.Open(Self::kStatsTab);
    EXPECT_EQ(w.page->nicknameText->text(), "Reel Rita");
    EXPECT_EQ(w.page->titleText->text(), "Pro");
    EXPECT_EQ(w.page->highestDailyCountText->text(), "9");
    // The expected text comes from the game's own formatter, so this checks which value lands in
    // the field, not how weights are written.
    EXPECT_EQ(w.page->highestDailyWeightText->text(), GameManagerScript::OuncesToString(70, true));
    EXPECT_EQ(w.page->biggestBassTexts[0]->text(), "---");
    EXPECT_EQ(w.page->biggestBassTexts[2]->text(), GameManagerScript::OuncesToString(37, true));
    // The unique id keeps its brackets after the first frame.
    w.Frames(3);
    EXPECT_EQ(w.page->uniqueIdText->text(), "(AB12CD34)");
    EXPECT_EQ(w.page->versionText->text(), "v0.72.0p");
}

// Pressing quit twice must still cancel only once with the option at 0, and not at all with it at
// 1.
TEST(SettingsPopup, ClosingWithNotificationsOffCancelsThemAll) {
    const struct {
        int option;
        int cancelAll;
    } cases[] = {{0, 1}, {1, 0}};
    for (const auto& c : cases) {
        SettingsWorld w;
        w.Open(Self::kSettingsTab);
        // Changed after opening, so the result shows that the option is read at closing time.
        w.Profile().notificationsOption = c.option;
        // Counting from here leaves out any cancelling done while the game and the page were
        // opening.
        const int before = w.fake.notifications->cancelAllCalls;
        w.page->ButtonPressedQuit(true);
        w.page->ButtonPressedQuit(true);
        EXPECT_EQ(w.fake.notifications->cancelAllCalls - before, c.cancelAll) << c.option;
    }
}

TEST(SettingsPopup, AGiftThatArrivesClosesThePageAndTheGiftIsAskedForOncePerHalfMinute) {
    SettingsWorld w;
    w.Open(Self::kSettingsTab);
    const float asked = w.page->lastGiftRequestTime;
    EXPECT_GT(asked, 0.0f);
    w.server->messagePlayerData.giftAmount = 50;
    w.Frames(2);
    EXPECT_FALSE(w.page->isOpen);
    // The gift has to be gone before reopening, because a waiting gift closes the page again.
    w.server->messagePlayerData.giftAmount = 0;
    w.Open(Self::kSettingsTab);
    // Only a few frames have passed since the first request, far less than 30 seconds, so the
    // recorded time must be unchanged.
    EXPECT_EQ(w.page->lastGiftRequestTime, asked) << "asked again within 30 s";
}

TEST(StatsButton, OpensTheSettingsPopupOnItsStatisticsPage) {
    SettingsWorld w;
    w.manager->ButtonPressedStats();
    EXPECT_TRUE(w.page->isOpen);
    EXPECT_EQ(w.page->currentTab, Self::kStatsTab);
}

}  // namespace
