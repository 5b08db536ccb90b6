/*
 * Runs the weight, number and duration formatters over tables of inputs with the exact text each
 * should give, down to spaces and commas. A row that fails does not stop its loop, and the input
 * streamed after the check tells which row it was. The duration tables share one helper, so the
 * clock form and the unit form are checked against the same seconds. The tables reach the limits
 * of the integer types, where negating or multiplying could overflow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/duration_formatter.h"
#include "core/number_text.h"
#include "core/weight_text.h"

namespace {

// A year here is 365 days, 365 * 86400 = 31536000, with no leap days. Both constants are 64-bit so
// that products such as 364 * kDay are too.
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kYear = 31536000;

// Sixteen ounces make a pound, so 37 is 2 * 16 + 5. Without showOunces the remainder is dropped,
// which leaves 5 ounces with no text. Zero is spelled out in full whatever the flag, and negative
// weights give an empty string.
TEST(WeightText, PoundsAndOunces) {
    const struct {
        int ounces;
        bool showOunces;
        std::string expected;
    } cases[] = {
        {37, true, "2 lb 5 oz"},
        {32, true, "2 lb"},  // whole pounds: no trailing space
        {37, false, "2 lb"},
        {5, true, "5 oz"},
        {5, false, ""},
        {15, true, "15 oz"},
        {16, true, "1 lb"},
        {17, true, "1 lb 1 oz"},
        {20000, true, "1,250 lb"},
        {20001, true, "1,250 lb 1 oz"},
        {20001, false, "1,250 lb"},
        {std::numeric_limits<int>::max(), true, "134,217,727 lb 15 oz"},
        {0, true, "0 lb 0 oz"},
        {0, false, "0 lb 0 oz"},
        {-5, true, ""},
        {-37, true, ""},
        {-20000, false, ""},
        {std::numeric_limits<int>::min(), true, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OuncesToString(c.ounces, c.showOunces), c.expected)
            << c.ounces << " oz, showOunces " << c.showOunces;
    }
}

// Digits are grouped in threes from the right and the sign is not counted as a digit, so -999
// takes no comma. The smallest 64-bit value has no positive counterpart in its type, so a plain
// negation cannot produce its digits.
TEST(NumberText, ThousandsSeparators) {
    const struct {
        std::int64_t value;
        std::string expected;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {100000, "100,000"},
        {-999, "-999"},
        {-1234, "-1,234"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatWholeNumber(c.value), c.expected) << c.value;
}

// One duration with the text expected from FormatDuration (clock) and from FormatDurationUnits
// (units).
struct DurationCase {
    std::int64_t seconds;
    std::string clock;
    std::string units;
};

// Taking the array by reference keeps its length N, which the range loop needs; a plain pointer
// would lose it.
template <std::size_t N>
void ExpectBothForms(const DurationCase (&cases)[N]) {
    for (const auto& c : cases) {
        EXPECT_EQ(DurationFormatter::FormatDuration(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(DurationFormatter::FormatDurationUnits(c.seconds), c.units) << c.seconds;
    }
}

// The clock keeps two-digit seconds even with no minutes, and pads minutes only after hours: 125
// is 2:05 but 3725 is 1:02:05. The unit form skips parts that are zero, and its larger parts keep
// their trailing space, so 3600 ends in a space. 90061 is one day, hour, minute and second
// together.
TEST(DurationText, ClockAndUnitForms) {
    const DurationCase cases[] = {
        {0, ":00", ""},
        {5, ":05", "5s"},
        {59, ":59", "59s"},
        {60, "1:00", "1m "},
        {125, "2:05", "2m 5s"},
        {3599, "59:59", "59m 59s"},
        {3600, "1:00:00", "1h "},
        {3605, "1:00:05", "1h 5s"},
        {3725, "1:02:05", "1h 2m 5s"},
        {36000, "10:00:00", "10h "},
        {kDay - 1, "23:59:59", "23h 59m 59s"},
        // Days and years lead with their own spacing, so the two run into a double space.
        {kDay, " 1d :00", " 1d "},
        {90061, " 1d 1:01:01", " 1d 1h 1m 1s"},
        {364 * kDay + 125, " 364d 2:05", " 364d 2m 5s"},
        {kYear, "1y :00", "1y "},
        {kYear + 5, "1y :05", "1y 5s"},
        {kYear + 90061, "1y  1d 1:01:01", "1y  1d 1h 1m 1s"},
        {2 * kYear, "2y :00", "2y "},
        {std::numeric_limits<std::int64_t>::max(), "292471208677y  195d 15:30:07",
         "292471208677y  195d 15h 30m 7s"},
    };
    ExpectBothForms(cases);
}

// A timer that has run past its end shows no units, and the clock shows the seconds part
// with its sign; whole negative days, hours or minutes are never shown.
TEST(DurationText, NegativeDurations) {
    // The C++ remainder takes the sign of the dividend: -3725 % 60 is -5, shown as a sign and two
    // digits. An exact number of minutes, such as -kDay, leaves 0 and so no sign.
    const DurationCase cases[] = {
        {-1, ":-01", ""},
        {-5, ":-05", ""},
        {-65, ":-05", ""},
        {-3725, ":-05", ""},
        {-kDay, ":00", ""},
        {-kYear, ":00", ""},
        {std::numeric_limits<std::int64_t>::min(), ":-08", ""},
    };
    ExpectBothForms(cases);
}

}  // namespace
