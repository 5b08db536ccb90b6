/*
 * Exercises static helpers of the game manager that turn device facts and a weight into settings
 * or text. They take all their input as arguments, so no scene or manager is built here.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game_manager_script.h"

namespace {

// The store is found by a word inside the installer name, with case and surrounding blanks
// ignored. Since one name may hold several of the words, the order of the tests decides.
TEST(DeviceServices, InstallerNameGivesTheStore) {
    const struct {
        const char* installer;
        AndroidMarketPlace expected;
    } cases[] = {
        {"com.android.vending", AndroidMarketPlace::GooglePlay},
        {"com.amazon.venezia", AndroidMarketPlace::Amazon},
        {"com.sec.android.app.samsungapps", AndroidMarketPlace::SamsungStore},
        // The samsung test comes first, then amazon, then android.
        {"samsung.amazon.android", AndroidMarketPlace::SamsungStore},
        {"amazon.android", AndroidMarketPlace::Amazon},
        {"  COM.Android.Vending\t", AndroidMarketPlace::GooglePlay},
        {"org.fdroid.fdroid", AndroidMarketPlace::Unknown},
        {"", AndroidMarketPlace::Unknown},
        {"   ", AndroidMarketPlace::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManagerScript::MarketPlaceForInstaller(c.installer), c.expected)
            << '"' << c.installer << '"';
    }
}

// The default is scaled by dpi over 160 and the fraction dropped: 250 gives 15.625, so 15. At 100
// the result would be 6.25, so the default of 10 holds, as it does for zero or negative densities.
TEST(DeviceServices, DragThresholdScalesWithDensityButNeverDropsBelowTheDefault) {
    const struct {
        float dpi;
        int expected;
    } cases[] = {
        {160.0f, 10}, {480.0f, 30}, {100.0f, 10}, {250.0f, 15}, {0.0f, 10}, {-50.0f, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManagerScript::DragThresholdForDpi(10, c.dpi), c.expected) << c.dpi;
    }
}

// The speed rises in a straight line from 20 at 5 inches to 30 at 11 and is held at both ends. For
// 1080 by 2340 at 400 dpi the diagonal is 2577 pixels or 6.44 inches, giving 20 + 10 * 1.44 / 6 =
// 22.4.
TEST(DeviceServices, AimTurnSpeedFollowsTheScreenDiagonal) {
    const struct {
        int width;
        int height;
        float dpi;
        float expected;
    } cases[] = {
        {1080, 2340, 400.0f, 22.4f},  // 6.44 inches
        {720, 1280, 320.0f, 20.0f},   // 4.6 inches: a small phone
        {300, 400, 100.0f, 20.0f},    // exactly 5 inches
        {1100, 0, 100.0f, 30.0f},     // exactly 11 inches
        {2560, 1600, 150.0f, 30.0f},  // 20 inches: capped
        {1080, 1920, 0.0f, 20.0f},    // no density known
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(GameManagerScript::AimTurnSpeedForScreen(c.width, c.height, c.dpi), c.expected,
                    0.01f)
            << c.width << "x" << c.height << " at " << c.dpi;
    }
}

TEST(DeviceServices, OuncesToStringIsTheWeightText) {
    EXPECT_EQ(GameManagerScript::OuncesToString(17, true), "1 lb 1 oz");
    EXPECT_EQ(GameManagerScript::OuncesToString(0, false), "0 lb 0 oz");
}

}  // namespace
