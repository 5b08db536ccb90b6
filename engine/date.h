// The device's calendar: local and UTC date and time through a replaceable source.
#pragma once

#include <cstdint>

namespace engine {

// A calendar reading. `unixSeconds` is the instant itself (seconds since 1970-01-01 UTC), the
// same for the local and the UTC reading of one moment.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfYear = 1;  // 1..366
    int dayOfWeek = 4;  // 0 = Sunday
    std::int64_t unixSeconds = 0;
    int utcOffsetSeconds = 0;  // local time minus UTC for this reading
};

// The calendar fields of `unixMillis` shifted by `offsetSeconds` (proleptic Gregorian).
DateTime CivilFromUnixMillis(std::int64_t unixMillis, int offsetSeconds = 0);
// Seconds since 1970-01-01 00:00:00 UTC of a UTC calendar time.
std::int64_t UnixSecondsFromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                  int second = 0);

class DateSource {
  public:
    virtual ~DateSource() = default;
    // Milliseconds since 1970-01-01 UTC, now.
    virtual std::int64_t UnixMillis() const = 0;
    // Local time minus UTC, in seconds, at that instant.
    virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;

    std::int64_t UnixSeconds() const;
    DateTime UtcNow() const;
    DateTime LocalNow() const;
};

// A settable calendar for tests and scripted runs; it only moves when told.
class FixedDateSource : public DateSource {
  public:
    // 2024-03-01 00:00:00 UTC, a Friday, unless told otherwise.
    static constexpr std::int64_t kDefaultUnixMillis = 1709251200000;

    explicit FixedDateSource(std::int64_t unixMillis = kDefaultUnixMillis, int offsetSeconds = 0)
        : unixMillis_(unixMillis), offsetSeconds_(offsetSeconds) {}

    std::int64_t UnixMillis() const override { return unixMillis_; }
    int UtcOffsetSeconds(std::int64_t) const override { return offsetSeconds_; }

    void SetUnixMillis(std::int64_t unixMillis) { unixMillis_ = unixMillis; }
    void SetUnixSeconds(std::int64_t unixSeconds) { unixMillis_ = unixSeconds * 1000; }
    void SetUtcOffsetSeconds(int offsetSeconds) { offsetSeconds_ = offsetSeconds; }
    void AdvanceSeconds(double seconds);

  private:
    std::int64_t unixMillis_;
    int offsetSeconds_;
};

// The machine's clock and time zone.
class SystemDateSource : public DateSource {
  public:
    std::int64_t UnixMillis() const override;
    int UtcOffsetSeconds(std::int64_t unixSeconds) const override;
};

}  // namespace engine
