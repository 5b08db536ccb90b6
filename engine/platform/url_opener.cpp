/*
 * Accepts a link by its scheme prefix, then scans its bytes for control characters.
 */
#include "engine/platform/url_opener.h"

#include <array>

namespace engine {

bool IsOpenableUrl(std::string_view url) {
    static constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};
    bool schemeOk = false;
    for (std::string_view scheme : kSchemes) {
        if (url.size() > scheme.size() && url.starts_with(scheme)) schemeOk = true;
    }
    if (!schemeOk) return false;
    for (const char c : url) {
        // Unsigned, so UTF-8 bytes from 0x80 up cannot turn negative and pass for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

}  // namespace engine
