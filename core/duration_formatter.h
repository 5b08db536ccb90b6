// Count-down and timer texts: a number of seconds as a clock ("1:02:05") or in units ("1h 2m 5s").
#pragma once

#include <cstdint>
#include <string>

class DurationFormatter {
  public:
    DurationFormatter() = delete;

    // Clock form. Under a minute it is ":05"; with minutes "2:05"; with hours "1:02:05". Whole
    // days and years go in front as " 1d " and "1y " (so " 1d 1:01:01", and "1y  1d :00" with
    // both). A negative duration shows its seconds after the colon: -5 gives ":-05".
    static std::string FormatDuration(std::int64_t seconds);

    // Unit form: "1y ", " 1d ", "1h ", "2m ", "5s", each only when not zero, so 3725 gives
    // "1h 2m 5s" and 0 or any negative duration gives the empty text.
    static std::string FormatDurationUnits(std::int64_t seconds);
};
