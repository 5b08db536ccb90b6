// Tournament ids and months, on the UTC calendar.
#include "localserver/contest_calendar.h"

#include <chrono>

namespace localserver {
namespace {

constexpr std::int64_t kStartOffsetSeconds = kContestStartHour * 3600;
// The first second of the year 10000: later starts are not tournaments anybody fished in.
constexpr std::int64_t kLastPlaceableSecond = 253402300800;

}  // namespace

std::int64_t LiveContestId(std::int64_t now, std::int64_t lengthSeconds) {
    if (lengthSeconds <= 0) return 0;
    return (now - kStartOffsetSeconds) / lengthSeconds;
}

int MonthOf(std::int64_t seconds) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_seconds{std::chrono::seconds{seconds}})};
    return static_cast<int>(date.year()) * 100 + static_cast<int>(unsigned{date.month()});
}

int PreviousMonth(int month) {
    return month % 100 == 1 ? month - 100 + 11 : month - 1;
}

std::optional<int> ContestMonth(std::int64_t contestId, std::int64_t lengthSeconds) {
    if (contestId <= 0 || lengthSeconds <= 0) return std::nullopt;
    if (contestId > (kLastPlaceableSecond - kStartOffsetSeconds) / lengthSeconds) {
        return std::nullopt;
    }
    return MonthOf(contestId * lengthSeconds + kStartOffsetSeconds);
}

}  // namespace localserver
