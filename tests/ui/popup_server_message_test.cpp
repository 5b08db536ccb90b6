/*
 * Checks how a server message is shown and answered: the link type and the Android store together
 * choose the buttons, the label and the page to open. OpenMessage puts the store and the server's
 * reply in place before opening, because the popup reads both as it opens. Button presses act at
 * once on sounds and pages, but the popup closes only on the following frame. The last test leaves
 * the opening to the manager's popup chain instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"

namespace {

using ui_test::PopupWorld;
using ui_test::Shown;
using ui_test::TraceLog;

const std::string kGamePage = "https://play.google.com/store/apps/details?id=com.brindlecove.game";
const std::string kAmazonPage = "https://www.amazon.com/gp/mas/dl/android?p=com.brindlecove.game";
const std::string kOtherGamePage =
    "https://play.google.com/store/apps/details?id=com.brindlecove.dunkmere";

// Serves only to label failing rows; the default branch covers the Unknown store.
const char* StoreName(AndroidMarketPlace store) {
    switch (store) {
        case AndroidMarketPlace::GooglePlay:
            return "GooglePlay";
        case AndroidMarketPlace::Amazon:
            return "Amazon";
        case AndroidMarketPlace::SamsungStore:
            return "SamsungStore";
        default:
            return "Unknown";
    }
}

// Opens without a dimmer and with -1 as launch value, the same values the popup chain is expected
// to use.
void OpenMessage(PopupWorld& w, AndroidMarketPlace store, int linkType) {
    GameManagerScript::androidMarketPlace = store;
    GameSettingsReply& settings = w.server->messageGameSettings;
    settings.serverMessageTitle = "Spring Derby";
    settings.serverMessageText = "Big bass are biting at every lake this week.";
    settings.serverMessageAction = linkType;
    w.Open(*w.serverMessage, false, -1);
}

// Link types 1 and 3 replace OK by the link and second buttons, type 2 keeps OK beside the link,
// and other types leave OK alone. Store rules come on top: Amazon with type 3 falls back to OK
// alone.
TEST(ServerMessagePopup, LinkTypeAndStoreChooseTheButtonsAndTheLinkLabel) {
    using Store = AndroidMarketPlace;
    const struct {
        Store store;
        int linkType;
        bool ok;
        bool link;
        bool second;
        std::string label;
    } cases[] = {
        {Store::GooglePlay, 1, false, true, true, "RATE GAME HERE"},
        {Store::Amazon, 1, false, true, true, "RATE GAME HERE"},
        {Store::GooglePlay, 2, true, true, false, "UPDATE GAME HERE"},
        {Store::GooglePlay, 3, false, true, true, "CHECK OUT DUNKMERE"},
        // The other game has no Amazon page: the label changes, but there is no link to press.
        {Store::Amazon, 3, true, false, false, "CHECK OUT DUNKMERE"},
        {Store::GooglePlay, 0, true, false, false, "earlier label"},
        {Store::Amazon, 7, true, false, false, "earlier label"},
        // Stores without our pages show the OK button alone, whatever the link.
        {Store::SamsungStore, 1, true, false, false, "earlier label"},
        {Store::SamsungStore, 3, true, false, false, "earlier label"},
        {Store::Unknown, 2, true, false, false, "earlier label"},
    };
    for (const auto& c : cases) {
        PopupWorld w;
        // A known starting label separates rows that write the label from rows that leave it. Type
        // 0 keeps it, while Amazon with type 3 replaces it even though the link button is hidden.
        w.serverMessage->linkLabel->SetText("earlier label");
        OpenMessage(w, c.store, c.linkType);
        const std::string what =
            std::string(StoreName(c.store)) + " link " + std::to_string(c.linkType);
        EXPECT_EQ(Shown(w.serverMessage->okButtonObject), c.ok) << what;
        EXPECT_EQ(Shown(w.serverMessage->linkButton), c.link) << what;
        EXPECT_EQ(Shown(w.serverMessage->secondButton), c.second) << what;
        EXPECT_EQ(w.serverMessage->linkLabel->text(), c.label) << what;
        EXPECT_EQ(w.serverMessage->titleText->text(), "Spring Derby") << what;
        EXPECT_EQ(w.serverMessage->bodyText->text(), "Big bass are biting at every lake this week.")
            << what;
    }
}

// An empty list means that the press opened nothing, yet the popup must still close, or the player
// would be stuck on a message without a page.
TEST(ServerMessagePopup, TheLinkButtonOpensTheStorePageTheMessageNamesAndAlwaysCloses) {
    using Store = AndroidMarketPlace;
    const struct {
        Store store;
        int linkType;
        std::vector<std::string> opened;
    } cases[] = {
        {Store::GooglePlay, 1, {kGamePage}},
        {Store::GooglePlay, 2, {kGamePage}},
        {Store::Amazon, 1, {kAmazonPage}},
        {Store::GooglePlay, 3, {kOtherGamePage}},
        {Store::GooglePlay, 0, {}},
        {Store::SamsungStore, 1, {}},
        {Store::Unknown, 3, {}},
    };
    for (const auto& c : cases) {
        PopupWorld w;
        OpenMessage(w, c.store, c.linkType);
        const std::string what =
            std::string(StoreName(c.store)) + " link " + std::to_string(c.linkType);
        w.serverMessage->ButtonPressedGotoRatePage();
        // The popup is still open within this frame, so the second press does reach it. It must
        // not open the page again: Google Play with type 1 gives one entry, not two.
        w.serverMessage->ButtonPressedGotoRatePage();
        EXPECT_EQ(w.fake.urlOpener->opened, c.opened) << what;
        EXPECT_TRUE(w.serverMessage->isOpen) << what;
        w.Frames(1);
        EXPECT_FALSE(w.serverMessage->isOpen) << what;
    }
}

// Both presses fall in the same frame, and the trace must hold a single clip. Link type 0 has no
// page, so the list of opened pages stays empty too.
TEST(ServerMessagePopup, OkPlaysTheCloseSoundOnceAndClosesOnTheNextFrame) {
    TraceLog trace;
    PopupWorld w;
    OpenMessage(w, AndroidMarketPlace::GooglePlay, 0);
    w.serverMessage->ButtonPressedOk();
    w.serverMessage->ButtonPressedOk();
    EXPECT_EQ(trace.Of("sound"), std::vector<std::string>{"sound clip=21"});
    w.Frames(1);
    EXPECT_FALSE(w.serverMessage->isOpen);
    EXPECT_TRUE(trace.Has("popup close=ServerMessagePopup"));
    EXPECT_TRUE(w.fake.urlOpener->opened.empty());
}

TEST(ServerMessagePopup, ThePopupChainOpensItOnceWithTheServersMessage) {
    PopupWorld w;
    w.OpenGame();
    w.manager->titlePageDismissed = true;
    w.server->messageGameSettings.serverMessageText = "Tournament tonight!";
    // The popup's body comes from the server's reply, the only place OpenMessage fills. The chain
    // test puts the same text in the session record as well before the frame that opens the popup.
    GameManagerScript::session->serverMessageText = "Tournament tonight!";
    w.Frames(1);
    ASSERT_TRUE(w.serverMessage->isOpen);
    EXPECT_EQ(w.serverMessage->bodyText->text(), "Tournament tonight!");
    EXPECT_EQ(w.serverMessage->launchRecord.param, -1);
    EXPECT_FALSE(w.serverMessage->launchRecord.showDimmer);

    w.serverMessage->ButtonPressedOk();
    // The first frame closes the popup. The second gives the chain another turn with the text
    // still set, and the message must not come back.
    w.Frames(2);
    EXPECT_FALSE(w.serverMessage->isOpen);
}

}  // namespace
