// Stand-ins for the manager's screen-area and store-link services, which the popups call before
// the pieces that own them are built. Each writes what was asked to the trace; the
// store links also open the page. The piece that builds the real one deletes it here.
#include <string>

#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/hidden_string.h"
#include "engine/platform/url_opener.h"

namespace {

std::string Flag(bool on) {
    return on ? "1" : "0";
}

}  // namespace

void GameManagerScript::ShowSideArea(bool show) {
    Trace("area", {{"side", Flag(show)}});
}

void GameManagerScript::ShowBottomArea(bool show) {
    Trace("area", {{"bottom", Flag(show)}});
}

void GameManagerScript::ShowUIArea(bool show, int area) {
    Trace("area", {{"ui", std::to_string(area)}, {"show", Flag(show)}});
}

void GameManagerScript::GotoGamePageInStore() {
    std::string address;
    if (androidMarketPlace == AndroidMarketPlace::Amazon) {
        address =
            engine::HiddenString("https://www.amazon.com/gp/mas/dl/android?p=com.brindlecove.game")
                .Reveal();
        DebugLog(engine::HiddenString("Amazon Rate: ").Reveal() + address);
    } else {
        address = engine::HiddenString(
                      "https://play.google.com/store/apps/details?id=com.brindlecove.game")
                      .Reveal();
        DebugLog(engine::HiddenString("Google Rate: ").Reveal() + address);
    }
    if (platform_.urlOpener) platform_.urlOpener->OpenUrl(address);
}

void GameManagerScript::GotoDunkmereInStore() {
    const std::string address =
        engine::HiddenString(
            "https://play.google.com/store/apps/details?id=com.brindlecove.dunkmere")
            .Reveal();
    if (platform_.urlOpener) platform_.urlOpener->OpenUrl(address);
}
