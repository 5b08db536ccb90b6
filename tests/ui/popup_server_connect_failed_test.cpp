/*
 * Opens the connection-failure popup with different error codes and presses its buttons, then
 * reads back the session record, the button stack, the opened pages and the saved profile.
 * OpenWithCode first fills the session and raises the loading screen, so that what the popup
 * clears on opening can be seen. Session, profile and store are reached through statics of
 * GameManagerScript, and the tests set them after building their PopupWorld.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"

namespace {

using ui_test::ButtonAt;
using ui_test::PopupWorld;
using ui_test::Shown;
using ui_test::TraceLog;

// The two tickets differ from each other and from -1, the value of a forgotten request, so a check
// shows which of the two was dropped.
constexpr std::int32_t kStatusTicket = 11;
constexpr std::int32_t kLoginTicket = 12;

// As the start-up handshake leaves things when it gives up: a failed request, the loading
// screen up.
void OpenWithCode(PopupWorld& w, int code, bool settingsReceived = false) {
    SessionRecord& s = *GameManagerScript::session;
    s.serverStatusTicket = kStatusTicket;
    s.loginTicket = kLoginTicket;
    s.settingsReceived = settingsReceived;
    // Starts true so that the reconnect test can see it being cleared.
    s.loggedIn = true;
    w.loadingScreen->SetActive(true);
    w.Open(*w.connectFailed, false, code, GameManagerScript::NoCloseHandler());
}

// Codes 1 to 5 drop the status ticket, 6 and 7 drop the login ticket, and 0, 8 and -1 fall through
// to the general message with both tickets kept. For codes 1, 4 and 5 the settings flag picks the
// button: reconnect once settings have arrived, quit before that. Code 3 offers no button even
// with settings received.
TEST(ServerConnectFailedPopup, EachCodeHasItsMessageItsButtonsAndTheRequestItForgets) {
    using Store = AndroidMarketPlace;
    const std::string unexpected = "Received an unexpected error, please try again later.\n";
    // Has no closing full stop because the stores differ: the Google Play row appends one, the
    // Amazon row expects the text as it stands.
    const std::string update =
        "Update available!\nPlease update to the latest version.\n\nPress UPDATE to go to the "
        "Store";
    const struct {
        int code;
        bool settingsReceived;
        Store store;
        bool inEditor;
        std::string text;
        bool reconnect;
        bool quit;
        bool update;
        std::int32_t statusTicket;
        std::int32_t loginTicket;
    } cases[] = {
        {1, false, Store::GooglePlay, false,
         "Failed to connect to server.  Please check your internet connection and try "
         "again.\n(code 1)",
         false, true, false, -1, kLoginTicket},
        {1, true, Store::GooglePlay, false,
         "Failed to connect to server.  Please check your internet connection and try "
         "again.\n(code 1)",
         true, false, false, -1, kLoginTicket},
        {2, false, Store::GooglePlay, false, update + ".", false, false, true, -1, kLoginTicket},
        {2, false, Store::Amazon, false, update, false, false, true, -1, kLoginTicket},
        {2, false, Store::GooglePlay, true, "Update available!", false, false, false, -1,
         kLoginTicket},
        {3, true, Store::GooglePlay, false,
         "Server is down for maintenance,\nplease try again later.\n(code 3)", false, false, false,
         -1, kLoginTicket},
        {4, false, Store::GooglePlay, false, unexpected + "(code 4)", false, true, false, -1,
         kLoginTicket},
        {5, true, Store::GooglePlay, false, unexpected + "(code 5)", true, false, false, -1,
         kLoginTicket},
        {6, false, Store::GooglePlay, false,
         "Couldn't retrieve player info, please try again.\n(code 6)", false, true, false,
         kStatusTicket, -1},
        {7, false, Store::GooglePlay, false,
         "Player account retrieval failure.\nContact: support@brindlecove.com\n(code 7)", false,
         false, false, kStatusTicket, -1},
        {0, false, Store::GooglePlay, false, "Server failure", false, false, false, kStatusTicket,
         kLoginTicket},
        {8, false, Store::GooglePlay, false, "Server failure", false, false, false, kStatusTicket,
         kLoginTicket},
        {-1, true, Store::GooglePlay, false, "Server failure", false, false, false, kStatusTicket,
         kLoginTicket},
    };
    // A new world for each row keeps the buttons and tickets of one code from leaking into the
    // next.
    for (const auto& c : cases) {
        PopupWorld w;
        // Store and editor flag must be in place before opening, because the text and buttons are
        // checked straight afterwards without running a frame.
        GameManagerScript::androidMarketPlace = c.store;
        w.connectFailed->runningInEditor = c.inEditor;
        OpenWithCode(w, c.code, c.settingsReceived);
        const std::string what = "code " + std::to_string(c.code) +
                                 (c.settingsReceived ? " after settings" : "") +
                                 (c.inEditor ? " in the editor" : "");
        const SessionRecord& s = *GameManagerScript::session;
        EXPECT_EQ(w.connectFailed->messageText->text(), c.text) << what;
        EXPECT_EQ(Shown(w.connectFailed->settingsReceivedButton), c.reconnect) << what;
        EXPECT_EQ(Shown(w.connectFailed->noSettingsButton), c.quit) << what;
        EXPECT_EQ(Shown(w.connectFailed->updateButton), c.update) << what;
        EXPECT_EQ(s.serverStatusTicket, c.statusTicket) << what;
        EXPECT_EQ(s.loginTicket, c.loginTicket) << what;
        EXPECT_FALSE(Shown(w.loadingScreen)) << what;
        // It does not scale in: it is at its scale from the start.
        EXPECT_FALSE(w.connectFailed->IsPopupScaling()) << what;
    }
}

// The button stack reads 1 before and after the tap although the popup itself has closed, so the
// main button stays disabled while the loading screen is up again.
TEST(ServerConnectFailedPopup, ReconnectStartsTheHandshakeAgainWithTheMainButtonsHeldOff) {
    PopupWorld w;
    OpenWithCode(w, 5, true);
    ASSERT_EQ(w.manager->GetButtonStackCount(), 1);

    w.Tap(*ButtonAt(*w.connectFailed, "Panel/ReconnectButton"));
    const SessionRecord& s = *GameManagerScript::session;
    EXPECT_TRUE(s.reconnectRequested);
    EXPECT_FALSE(s.settingsReceived);
    EXPECT_FALSE(s.loggedIn);
    EXPECT_EQ(s.loginTicket, -1);
    EXPECT_FALSE(w.connectFailed->isOpen);
    EXPECT_EQ(w.manager->openPopupCount, 0);
    // The layer the handshake takes off when it is through.
    EXPECT_EQ(w.manager->GetButtonStackCount(), 1);
    EXPECT_FALSE(w.mainButton->interactable());
    EXPECT_TRUE(Shown(w.loadingScreen));

    // A second press of a closed popup does nothing.
    w.connectFailed->ButtonPressedReconnect();
    // Another layer would make this 2, and the handshake taking off a single one would then leave
    // the main buttons held.
    EXPECT_EQ(w.manager->GetButtonStackCount(), 1);
}

// The press only notes the request; the next frame opens the page. The second frame shows that the
// request is used up, since the list still has one entry.
TEST(ServerConnectFailedPopup, UpdateOpensTheStorePageOnTheNextFrameAndStaysOpen) {
    PopupWorld w;
    GameManagerScript::androidMarketPlace = AndroidMarketPlace::GooglePlay;
    OpenWithCode(w, 2);
    w.connectFailed->ButtonPressedUpdate();
    EXPECT_TRUE(w.fake.urlOpener->opened.empty());
    w.Frames(1);
    EXPECT_EQ(w.fake.urlOpener->opened,
              std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=com.brindlecove.game"});
    w.Frames(1);
    EXPECT_EQ(w.fake.urlOpener->opened.size(), 1u);
    EXPECT_TRUE(w.connectFailed->isOpen);
}

TEST(ServerConnectFailedPopup, QuitSavesTheProfileThenQuits) {
    PopupWorld w;
    OpenWithCode(w, 1);
    // Changed in memory after the popup opened, so a 0 read back from the settings can only come
    // from a save made by the quit button.
    GameManagerScript::profile->musicOption = 0;
    w.Tap(*ButtonAt(*w.connectFailed, "Panel/QuitButton"));
    EXPECT_TRUE(w.world.quitRequested());
    EXPECT_EQ(ui_test::SavedProfile(w.settings).musicOption, 0);
    EXPECT_TRUE(w.connectFailed->isOpen);
}

}  // namespace
