// Stand-ins for the manager's store-link services, which the popups call before the piece that
// owns them is built: each opens the page. The piece that builds the real one deletes it here.
#include <string>

#include "core/game_manager_script.h"
#include "engine/hidden_string.h"
#include "engine/platform/url_opener.h"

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
