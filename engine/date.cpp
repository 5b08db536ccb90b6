#include "engine/date.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years, March-based years).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (m + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

DateTime CivilFromUnixMillis(std::int64_t unixMillis, int offsetSeconds) {
    const std::int64_t shifted = unixMillis + static_cast<std::int64_t>(offsetSeconds) * 1000;
    const std::int64_t days = FloorDiv(shifted, 86400000);
    const std::int64_t msOfDay = shifted - days * 86400000;

    const std::int64_t z = days + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    DateTime t;
    t.year = static_cast<int>(year);
    t.month = month;
    t.day = day;
    t.hour = static_cast<int>(msOfDay / 3600000);
    t.minute = static_cast<int>(msOfDay / 60000 % 60);
    t.second = static_cast<int>(msOfDay / 1000 % 60);
    t.millisecond = static_cast<int>(msOfDay % 1000);
    t.dayOfYear = static_cast<int>(days - DaysFromCivil(year, 1, 1) + 1);
    // 1970-01-01 was a Thursday (4).
    t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);
    t.unixSeconds = FloorDiv(unixMillis, 1000);
    t.utcOffsetSeconds = offsetSeconds;
    return t;
}

std::int64_t UnixSecondsFromCivil(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

std::int64_t DateSource::UnixSeconds() const {
    return FloorDiv(UnixMillis(), 1000);
}

DateTime DateSource::UtcNow() const {
    return CivilFromUnixMillis(UnixMillis(), 0);
}

DateTime DateSource::LocalNow() const {
    const std::int64_t ms = UnixMillis();
    return CivilFromUnixMillis(ms, UtcOffsetSeconds(FloorDiv(ms, 1000)));
}

void FixedDateSource::AdvanceSeconds(double seconds) {
    unixMillis_ += static_cast<std::int64_t>(std::llround(seconds * 1000.0));
}

std::int64_t SystemDateSource::UnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemDateSource::UtcOffsetSeconds(std::int64_t unixSeconds) const {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
