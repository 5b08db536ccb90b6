/*
 * Splits a weight at 16 ounces to the pound and writes only the parts above zero, so 37 gives "2
 * lb 5 oz".
 */
#include "core/weight_text.h"

#include "core/number_text.h"

namespace {
constexpr int kOuncesPerPound = 16;
}

std::string OuncesToString(int ounces, bool showOunces) {
    if (ounces == 0) return "0 lb 0 oz";

    const int pounds = ounces / kOuncesPerPound;
    const int leftOver = ounces % kOuncesPerPound;  // negative for a negative weight
    const bool showLeftOver = showOunces && leftOver > 0;

    std::string text;
    // Under 16 ounces, negative weights included, no pound part is written.
    if (ounces >= kOuncesPerPound) {
        text = FormatWholeNumber(pounds);
        text += showLeftOver ? " lb " : " lb";
    }
    if (showLeftOver) {
        text += std::to_string(leftOver);
        text += " oz";
    }
    return text;
}
