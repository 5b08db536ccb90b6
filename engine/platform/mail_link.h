// Building "mailto:" links whose subject and body survive any mail program.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Every byte but the unreserved ASCII letters, digits and "-._~" becomes %XX (upper-case hex),
// so a space is "%20" (never "+"), "&" cannot end the field early and UTF-8 stays intact.
std::string PercentEncode(std::string_view text);

// "mailto:" + address + "?subject=" + encoded subject + "&body=" + encoded body.
std::string MakeMailtoUrl(std::string_view address, std::string_view subject,
                          std::string_view body);

}  // namespace engine
