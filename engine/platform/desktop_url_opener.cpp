/*
 * Checks a link, hands it to xdg-open as an argument of its own, and reaps finished children on
 * ticks.
 */
#include "engine/platform/desktop_url_opener.h"

#include <utility>

namespace engine {

DesktopUrlOpener::DesktopUrlOpener(Spawn spawn) : spawn_(std::move(spawn)) {
    if (!spawn_) {
        // Captures this, so the opener must stay at one address while spawn_ is in use.
        spawn_ = [this](const std::vector<std::string>& argv) { return children_.Start(argv) > 0; };
    }
}

bool DesktopUrlOpener::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) return false;
    return spawn_({"xdg-open", url});
}

void DesktopUrlOpener::Tick(double) {
    children_.Reap();
}

}  // namespace engine
