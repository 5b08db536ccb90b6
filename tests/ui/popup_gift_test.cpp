// The gift popup: what each source shows and grants, the daily gift's timer and reminder, one
// grant per opening, the wait for its own upload, and the chain link that offers a server gift.
#include <gtest/gtest.h>

#include <string>

#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "profile/notification_manager.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "ui/popup_gift_builder.h"

namespace {

using ui_test::ButtonAt;
using ui_test::PopupWorld;
using ui_test::Shown;

// A fixed server time, so the daily gift's next time can be compared to the second.
constexpr std::int64_t kNow = 1'700'000'000;

struct GiftWorld : PopupWorld {
    // The starting 100 coins and 10 orbs are the base of the totals expected in the tests below:
    // change them and those numbers must change too.
    GiftWorld() {
        gift = BuildGiftPopup(*popups);
        manager->giftPopup = gift->gameObject().handle();
        OpenGame();
        Session().serverTimeNow = kNow;
        Profile().nickname = "Reel Rita";
        Profile().SetCoins(100);
        Profile().SetOrbs(10);
    }
    static SessionRecord& Session() { return *GameManagerScript::session; }
    static PlayerProfile& Profile() { return *GameManagerScript::profile; }
    // A reference to the server's own message, so writing to it acts like an answer that has come
    // in, and a test can see the popup clear it after the grant.
    PlayerDataReply& ServerGift() { return server->messagePlayerData; }

    // Only the daily source passes true as the second argument. A failed ASSERT_TRUE leaves just
    // this helper, so the calling test would run on with a closed popup.
    void Open(int source) {
        manager->StartPopup(manager->giftPopup, source == PopupGiftScript::kDaily, source);
        ASSERT_TRUE(gift->isOpen);
        Frames(12);
    }
    std::string Text(const engine::Handle<engine::Text>& text) const { return text->text(); }
    // The upload on the line ends as the server would end it; an idle line takes the next first.
    void EndUpload(bool accepted) {
        SessionRecord& s = Session();
        // A ticket of -1 marks an idle line, and only then is a new upload taken. One that is
        // already out keeps its ticket, so the call ends that upload and not a later one.
        if (s.statsUploadTicket == -1) s.StatsUploadTaken(9000);
        s.StatsUploadFinished(accepted);
    }

    engine::Handle<PopupGiftScript> gift;
};

TEST(GiftPopup, AServerGiftShowsAndGrantsWhatItSays) {
    // Types 0 to 3 are coins, two kinds that both add orbs, and unlimited casts. Totals count from
    // 100 coins and 10 orbs, so 250 coins give 350 and 4 blue gems give 14 orbs. A message of one
    // blank gets the standard sentence, a backslash followed by n in the text becomes a real line
    // break, and an amount of -5 takes nothing away but turns the gift into a plain message.
    const struct {
        const char* name;
        int type;
        int amount;
        const char* message;
        const char* title;
        const char* shownMessage;
        const char* amountText;
        int coins, orbs;
        bool unlimited;
    } cases[] = {
        {"coins", 0, 250, "For a great season", "GIFT RECEIVED!",
         "Reel Rita,\n\nFor a great season\n", "+250", 350, 10, false},
        {"blue gems are orbs too", 1, 4, " ", "GIFT RECEIVED!",
         "Reel Rita, you've received a gift!", "+4", 100, 14, false},
        {"gems", 2, 6, "Line one\\nLine two", "GIFT RECEIVED!",
         "Reel Rita,\n\nLine one\nLine two\n", "+6", 100, 16, false},
        {"unlimited casts", 3, 1, " ", "GIFT RECEIVED!", "Reel Rita, you've received a gift!",
         "Unlimited", 100, 10, true},
        {"a message only", 0, -5, "Tight lines", "MESSAGE!", "Reel Rita,\n\nTight lines\n", "", 100,
         10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no balance or cleared offer carries over from the one
        // before.
        GiftWorld w;
        w.ServerGift().giftType = c.type;
        w.ServerGift().giftAmount = c.amount;
        w.ServerGift().giftMessage = c.message;
        w.Open(PopupGiftScript::kFromServer);
        EXPECT_EQ(w.Text(w.gift->titleText), c.title);
        EXPECT_EQ(w.Text(w.gift->messageText), c.shownMessage);
        EXPECT_EQ(w.Text(w.gift->amountText), c.amountText);
        // The icons stand in the order of the gift types, so the index can be compared with the
        // type. With an amount of zero or less none of them may show.
        const engine::Handle<engine::SceneObject> icons[] = {
            w.gift->coinsIcon, w.gift->blueGemsIcon, w.gift->gemsIcon, w.gift->unlimitedIcon};
        for (int kind = 0; kind < 4; ++kind) {
            EXPECT_EQ(Shown(icons[kind]), c.amount > 0 && kind == c.type) << kind;
        }

        w.Tap(*ButtonAt(*w.gift, "Panel/OkButton"));
        EXPECT_EQ(w.Profile().GetCoins(), c.coins);
        EXPECT_EQ(w.Profile().GetOrbs(), c.orbs);
        EXPECT_EQ(w.Profile().infiniteHearts, c.unlimited);
        // The offer is gone, and the daily gift falls back to its plain value.
        EXPECT_EQ(w.ServerGift().giftAmount, 0);
        EXPECT_EQ(w.ServerGift().giftType, 0);
        EXPECT_EQ(w.server->messageGameSettings.dailyGiftType, 0);
        EXPECT_EQ(w.server->messageGameSettings.dailyGiftAmount, 1000);
        // The upload must be asked for under the gift's own message id; a plain statistics upload
        // would not satisfy this.
        EXPECT_TRUE(w.Session().StatsUploadAskedFor(
            FishingMessageId::FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_GIFT));
    }
}

TEST(GiftPopup, ASecondOkGrantsNothingMore) {
    GiftWorld w;
    w.ServerGift().giftType = 0;
    w.ServerGift().giftAmount = 250;
    w.Open(PopupGiftScript::kFromServer);
    // Two presses come in the same frame and a third after two more frames. One grant makes 100 +
    // 250 = 350, while a second would make 600.
    w.gift->ButtonPressedOk();
    w.gift->ButtonPressedOk();
    w.Frames(2);
    w.gift->ButtonPressedOk();
    EXPECT_EQ(w.Profile().GetCoins(), 350);
}

TEST(GiftPopup, ItClosesOnlyOnceTheUploadCarryingItsGiftIsAccepted) {
    GiftWorld w;
    w.ServerGift().giftType = 2;
    w.ServerGift().giftAmount = 3;
    // Another upload is already on its way: it left before the gift was taken.
    w.Session().RequestStatsUpload(false, false, false, false);
    w.Frames(15);
    // Makes sure the earlier upload really is out. On an idle line the first EndUpload below would
    // end the gift's own upload and the test would prove nothing.
    ASSERT_NE(w.Session().statsUploadTicket, -1);
    w.Open(PopupGiftScript::kFromServer);
    w.gift->ButtonPressedOk();
    w.Frames(1);
    EXPECT_TRUE(Shown(w.gift->savingIndicator));
    EXPECT_FALSE(Shown(w.gift->okButtonObject));

    w.EndUpload(true);
    w.Frames(2);
    EXPECT_TRUE(w.gift->isOpen) << "closed on an upload that did not carry the gift";
    w.EndUpload(false);  // the gift's own upload fails: it is tried again, the popup waits
    w.Frames(2);
    EXPECT_TRUE(w.gift->isOpen);
    // The retry goes through and only now may the popup close. The orbs stand at 10 + 3 = 13, so
    // the failed attempt did not grant the gift a second time.
    w.EndUpload(true);
    w.Frames(2);
    EXPECT_FALSE(w.gift->isOpen);
    EXPECT_EQ(w.Profile().GetOrbs(), 13);
}

TEST(GiftPopup, TheFirstDailyGiftIsFiveGemsAndLaterOnesFollowTheSettings) {
    // A next-gift time of 0 means no daily gift was ever taken: the settings' 500 coins are
    // ignored and 5 orbs make 15. A time ten seconds past follows the settings, so 100 + 500 = 600
    // coins or 10 + 3 = 13 orbs. Type 7 still opens the popup but grants nothing.
    const struct {
        const char* name;
        std::int64_t nextGift;
        int type, amount;
        int coins, orbs;
    } cases[] = {
        {"the first ever", 0, 0, 500, 100, 15},
        {"a later one", kNow - 10, 0, 500, 600, 10},
        {"a later one of orbs", kNow - 10, 2, 3, 100, 13},
        {"a kind the popup does not know", kNow - 10, 7, 3, 100, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GiftWorld w;
        w.server->messageGameSettings.dailyGiftType = c.type;
        w.server->messageGameSettings.dailyGiftAmount = c.amount;
        w.Profile().nextGiftAvailableTic = c.nextGift;
        w.Open(PopupGiftScript::kDaily);
        EXPECT_EQ(w.Text(w.gift->messageText),
                  "Enjoy your gift!\n\nCheck back tomorrow for another one!");
        // Checked before OK is pressed: the timer moves one day on at the opening, not at the
        // grant.
        EXPECT_EQ(w.Profile().nextGiftAvailableTic, kNow + 86400);
        w.gift->ButtonPressedOk();
        EXPECT_EQ(w.Profile().GetCoins(), c.coins);
        EXPECT_EQ(w.Profile().GetOrbs(), c.orbs);
    }
}

TEST(GiftPopup, TheDailyGiftRemindsTomorrowWhenThePlayerAndTheSettingsAllowIt) {
    // The player's option and the daily gift's flag must both be on. The last case sets a flag,
    // but that of another reminder.
    const struct {
        int option;
        int flags;
        bool reminds;
    } cases[] = {
        {1, NOTIFICATION_FLAG_DAILY_GIFT_ON, true},
        {0, NOTIFICATION_FLAG_DAILY_GIFT_ON, false},
        {1, NOTIFICATION_FLAG_PLAYER_AWAY_GIFT_ON, false},
    };
    for (const auto& c : cases) {
        GiftWorld w;
        w.Profile().notificationsOption = c.option;
        w.server->messageGameSettings.notificationFlags = c.flags;
        w.Open(PopupGiftScript::kDaily);
        const auto pending = w.fake.notifications->Pending();
        // This has to stop the test on a mismatch, because the lines below read the first entry of
        // the list.
        ASSERT_EQ(pending.size(), c.reminds ? 1u : 0u) << c.option << " " << c.flags;
        if (c.reminds) {
            EXPECT_EQ(pending[0].notification.id, NOTIFICATION_TYPE_DAILY_GIFT);
            EXPECT_EQ(pending[0].notification.text, "Your Daily Gift is Here!");
            EXPECT_EQ(pending[0].notification.title, "Brindlecove");
            // A day and two minutes, 86520 seconds. The gift is ready after 86400, so the reminder
            // comes when there is something to collect.
            EXPECT_EQ(pending[0].notification.delaySeconds, 86400 + 120);
        }
    }
}

TEST(GiftPopup, TheWelcomeBackGiftGivesTheSettingsGemsOnce) {
    GiftWorld w;
    w.server->messageGameSettings.giftGems = 12;
    w.Open(PopupGiftScript::kAway);
    // A static flag, not a field of one popup: it is up while this gift shows and must be down
    // again once the popup has closed.
    EXPECT_TRUE(PopupGiftScript::awayGiftShowing);
    EXPECT_EQ(w.Text(w.gift->titleText), "HERE'S A GIFT - JUST FOR YOU!");
    EXPECT_EQ(w.Text(w.gift->messageText),
              "Thanks for playing, Reel Rita!\n\nHere are some Gems you can use for upgrading your "
              "Gear, Talents, or whatever you want!");
    EXPECT_EQ(w.Text(w.gift->amountText), "+12");
    w.gift->ButtonPressedOk();
    EXPECT_EQ(w.Profile().GetOrbs(), 22);
    w.EndUpload(true);
    w.Frames(2);
    EXPECT_FALSE(w.gift->isOpen);
    EXPECT_FALSE(PopupGiftScript::awayGiftShowing);
    EXPECT_EQ(w.Profile().giftGiven, 1);
    // Reads the stored profile as well as the live one, since a gift noted only in memory could be
    // given again after a restart.
    EXPECT_EQ(ui_test::SavedProfile(w.settings).giftGiven, 1);
}

TEST(GiftPopup, TheChainOffersAServerGiftOfAKnownKindOnceTheSettingsHaveCome) {
    // The known kinds end at 3, so type 4 stays closed even with an amount of 100. The last case
    // has a good gift and is held back only because the settings have not come.
    const struct {
        const char* name;
        bool settings;
        int amount, type;
        bool opens;
    } cases[] = {
        {"a gift waits", true, 100, 0, true},
        {"unlimited", true, 1, 3, true},
        {"a kind past the known ones", true, 100, 4, false},
        {"no gift", true, 0, 0, false},
        {"before the settings", false, 100, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GiftWorld w;
        w.Session().settingsReceived = c.settings;
        w.ServerGift().giftAmount = c.amount;
        w.ServerGift().giftType = c.type;
        w.manager->titlePageDismissed = true;
        // A player past the lessons: no tutorial page comes first.
        PlayerProfile& p = w.Profile();
        p.tutorialDone.fill(true);
        p.welcomeTutorialShown = p.enterNicknameShown = p.talentTutorialShown = true;
        w.manager->CheckPendingPopups();
        EXPECT_EQ(w.gift->isOpen, c.opens);
        if (c.opens) {
            // An open popup alone is not enough: the daily gift uses the same one, so the source
            // tells which was offered.
            EXPECT_EQ(w.gift->giftSource, PopupGiftScript::kFromServer);
        }
    }
}

}  // namespace
