// A fish's weight, or a sum of catches, as pounds and ounces for the screen.
#pragma once

#include <string>

// "2 lb 5 oz", "2 lb" when the ounces are hidden or whole pounds, "5 oz" under a pound, and
// "0 lb 0 oz" for nothing at all. Pounds carry thousands separators ("1,250 lb"). A negative
// weight has nothing to show and gives the empty text, as does a part pound with showOunces off.
std::string OuncesToString(int ounces, bool showOunces);
