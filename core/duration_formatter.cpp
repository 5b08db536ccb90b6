#include "core/duration_formatter.h"

#include <string>

namespace {

constexpr std::int64_t kSecondsPerYear = 31536000;  // 365 days; leap days are not counted
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;

struct DurationParts {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

// Divisions truncate toward zero, so a negative duration leaves its sign on every part; neither
// form shows a part that is not positive except the clock's seconds.
DurationParts Split(std::int64_t total) {
    const std::int64_t inYear = total % kSecondsPerYear;
    const std::int64_t inDay = inYear % kSecondsPerDay;
    const std::int64_t inHour = inDay - (inDay / kSecondsPerHour) * kSecondsPerHour;
    return {inYear / kSecondsPerDay, inDay / kSecondsPerHour, inHour / kSecondsPerMinute,
            inHour % kSecondsPerMinute};
}

// The years and days in front of both forms.
std::string YearsAndDays(std::int64_t total, const DurationParts& parts) {
    std::string text;
    if (total >= kSecondsPerYear) text += std::to_string(total / kSecondsPerYear) + "y ";
    if (parts.days > 0) text += " " + std::to_string(parts.days) + "d ";
    return text;
}

// At least two digits, the sign in front: 5 -> "05", -5 -> "-05".
std::string TwoDigits(std::int64_t value) {
    const std::int64_t magnitude = value < 0 ? -value : value;
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string DurationFormatter::FormatDuration(std::int64_t seconds) {
    const DurationParts parts = Split(seconds);
    std::string text = YearsAndDays(seconds, parts);
    if (parts.hours > 0) {
        text += std::to_string(parts.hours) + ":" + TwoDigits(parts.minutes) + ":" +
                TwoDigits(parts.seconds);
    } else if (parts.minutes > 0) {
        text += std::to_string(parts.minutes) + ":" + TwoDigits(parts.seconds);
    } else {
        text += ":" + TwoDigits(parts.seconds);
    }
    return text;
}

std::string DurationFormatter::FormatDurationUnits(std::int64_t seconds) {
    const DurationParts parts = Split(seconds);
    std::string text = YearsAndDays(seconds, parts);
    if (parts.hours > 0) text += std::to_string(parts.hours) + "h ";
    if (parts.minutes > 0) text += std::to_string(parts.minutes) + "m ";
    if (parts.seconds > 0) text += std::to_string(parts.seconds) + "s";
    return text;
}
