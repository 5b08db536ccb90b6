// Stand-ins for the manager's store and social-page services, which the popups call before the
// piece that owns them is built: each opens the page. The piece that builds the real one deletes it
// here.
#include <string>

#include "core/game_manager_script.h"
#include "engine/hidden_string.h"
#include "engine/platform/url_opener.h"

namespace {

void OpenAddress(const engine::Platform& platform, const std::string& address) {
    if (platform.urlOpener) platform.urlOpener->OpenUrl(address);
}

}  // namespace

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
    OpenAddress(platform_, address);
}

void GameManagerScript::GotoDunkmereInStore() {
    const std::string address =
        engine::HiddenString(
            "https://play.google.com/store/apps/details?id=com.brindlecove.dunkmere")
            .Reveal();
    OpenAddress(platform_, address);
}

void GameManagerScript::VisitFacebookPage() {
    const std::string address =
        engine::HiddenString("https://www.facebook.com/brindlecove").Reveal();
    OpenAddress(platform_, address);
}

void GameManagerScript::VisitTwitterPage() {
    const std::string address = engine::HiddenString("https://twitter.com/brindlecove").Reveal();
    OpenAddress(platform_, address);
}
