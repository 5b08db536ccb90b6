// The nickname entry popup: what the field takes, the first entry and the change of a nickname,
// the request it sends and what it does with the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "server/protocol/protocol_tables.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "ui/popup_builders.h"

namespace {

using engine::FakeHttpReply;
using ui_test::PopupWorld;
using ui_test::Shown;

// The exact line the trace is compared with. Building it from the clip's constant keeps the tests
// right if the clip's number changes.
const std::string kEntrySound =
    "sound clip=" + std::to_string(AUDIO_CLIP_ENTER_NICKNAME_DAILY_CONTEST);

// The game at the lake with the nickname popup in the scene and a server whose nickname and
// statistics answers the test sets.
class NicknameWorld : public PopupWorld {
  public:
    // Marks the other lessons as done and counts one bass as caught, so the nickname entry is what
    // TutorialCheck has left to open. enterNicknameShown is not touched here: a test that opens
    // the popup by hand sets it first, and the first-entry test leaves it for the popup to set.
    NicknameWorld() {
        OpenGame();
        manager->titlePageDismissed = true;
        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
        PlayerProfile& p = *GameManagerScript::profile;
        p.tutorialDone.fill(true);
        p.welcomeTutorialShown = true;
        p.talentTutorialShown = true;
        p.totalBassCount = 1;
        popup = BuildEnterNicknamePopup(*popups);
        manager->enterNicknamePopup = popup->gameObject().handle();
        settingsPopup = BuildTestPopup(SceneObjectName(SceneName::SettingsPopup), false).popup;
        manager->settingsPopup = settingsPopup->gameObject().handle();
        // A short pause between attempts, so that a request that fails through all its retries
        // still ends within RunUntil's 600 frames.
        server->retryDelay = 0.05f;
        // The start-up's status request would hold the line for the whole test.
        server->StopAllSequences();
        // The replies are read when a request arrives, so a test can swap them between two
        // attempts. The lambda holds `this`, so the world must stay where it is for as long as
        // requests can come.
        http.SetResponder([this](const std::string& url, const std::vector<engine::FormField>&) {
            if (url.find("/nickname") != std::string::npos) {
                ++nicknamePosts;
                return nicknameReply;
            }
            if (url.find("/stats") != std::string::npos) return statsReply;
            return FakeHttpReply::Ok("", 1000000);
        });
    }

    static PlayerProfile& Profile() { return *GameManagerScript::profile; }
    // The field takes the keys after the popup's own step: the popup sees them a frame later.
    void Type(const std::string& text) {
        world.touchFeed().Type(text);
        Frames(2);
    }
    // False in two different states: OK is hidden while a request is out, and shown but not
    // pressable while nothing is typed.
    bool OkOffered() const {
        return Shown(popup->okButton->gameObject().handle()) && popup->okButton->interactable();
    }
    std::string Field() const { return popup->nicknameInput->text(); }
    // Frames until `done` holds, at most `limit`.
    template <typename Done>
    bool RunUntil(Done done, int limit = 600) {
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is asked again after the loop, so it must have no side effects, and false means the
        // limit ran out.
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }

    engine::Handle<PopupEnterNicknameScript> popup;
    engine::Handle<ui_test::TestPopup> settingsPopup;
    // The leading 0 accepts the nickname and the text after the tab becomes the player's friend
    // code. Any test that wants a refusal puts another number first, as in "3\tTaken".
    FakeHttpReply nicknameReply = FakeHttpReply::Ok("0\tAB12CD34");
    FakeHttpReply statsReply = FakeHttpReply::Ok("0\t1800000000");
    int nicknamePosts = 0;
};

TEST(EnterNickname, TheFieldTakesNicknameCharactersUpToTwentyFive) {
    NicknameWorld w;
    w.Profile().enterNicknameShown = true;
    w.Open(*w.popup, true);
    w.Frames(1);
    w.Type("Bass Pro_1!");
    EXPECT_EQ(w.Field(), "Bass Pro_1!");
    // The two bytes of the accented letter, the hash, the hyphen and the tab are dropped one by
    // one while the other seven characters go in, so the field grows from 11 to 18.
    w.Type("\xC3\xA9#-\t$&()*@^");
    EXPECT_EQ(w.Field(), "Bass Pro_1!$&()*@^") << "accents, hashes and hyphens insert nothing";
    // Seven places are left after 18 characters: a to g fill them up to 25, and h, i and j are
    // lost.
    w.Type("abcdefghij");
    EXPECT_EQ(w.Field(), "Bass Pro_1!$&()*@^abcdefg") << "the 26th character is not taken";
    EXPECT_EQ(w.popup->nicknameLabel->text(), w.Field());
}

TEST(EnterNickname, FirstEntryCannotBeLeftAndWaitsForTheStatisticsUpload) {
    NicknameWorld w;
    ui_test::TraceLog trace;
    // Set before the popup opens, so the upload that OK asks for is sure to fail at first.
    w.statsReply = FakeHttpReply::Fail("down");
    ASSERT_TRUE(w.manager->TutorialCheck());
    ASSERT_TRUE(w.popup->isOpen);
    EXPECT_FALSE(w.popup->launchRecord.showDimmer);
    EXPECT_TRUE(w.popup->firstEntry);
    EXPECT_FALSE(Shown(w.popup->quitButton->gameObject().handle()));
    EXPECT_EQ(w.popup->messageText->text(),
              "With that catch, you entered the FREE Daily Tournament where you can win in-game "
              "prizes!\n\nPlease don't use your real name.");

    // The entry sound plays once the scale-in is over, and only once.
    w.Frames(1);
    EXPECT_TRUE(trace.Of("sound").empty());
    w.Frames(30);
    // Comparing the whole list also proves that no other sound played and that the later frames
    // did not repeat this one.
    EXPECT_EQ(trace.Of("sound"), std::vector<std::string>{kEntrySound});
    EXPECT_FALSE(w.OkOffered()) << "nothing typed yet";

    w.Type("Reel Deal");
    ASSERT_TRUE(w.OkOffered());
    w.Tap(*w.popup->okButton);
    EXPECT_TRUE(w.Profile().enterNicknameShown) << "done as soon as OK is pressed";
    EXPECT_TRUE(Shown(w.popup->waitingIndicator));
    EXPECT_FALSE(Shown(w.popup->okButton->gameObject().handle()));

    // The nickname is taken; the upload OK asked for fails and is asked for again.
    ASSERT_TRUE(
        w.RunUntil([&] { return w.popup->sendState == PopupEnterNicknameScript::kAccepted; }));
    w.Frames(1);
    EXPECT_EQ(w.nicknamePosts, 1);
    EXPECT_EQ(w.Profile().nickname, "Reel Deal");
    EXPECT_EQ(w.Profile().friendCode, "AB12CD34");
    // A result of -1 is a failed upload and 1 an accepted one. The nickname itself is already
    // stored by now, so only the upload keeps the popup open.
    ASSERT_TRUE(w.RunUntil([&] { return GameManagerScript::session->statsUploadResult == -1; }));
    w.Frames(2);
    EXPECT_TRUE(w.popup->isOpen) << "not before the upload is done";
    EXPECT_TRUE(GameManagerScript::session->statsUploadPending) << "asked for again";

    // From here the next attempt succeeds, and the popup must close by itself without another
    // press.
    w.statsReply = FakeHttpReply::Ok("0\t1800000000");
    EXPECT_TRUE(w.RunUntil([&] { return !w.popup->isOpen; }));
    EXPECT_EQ(GameManagerScript::session->statsUploadResult, 1);
    EXPECT_EQ(trace.Of("sound").size(), 2u) << "the entry sound and OK's page-close";
}

TEST(EnterNickname, AFailedRequestReturnsToTheEntryWithTheTextKept) {
    NicknameWorld w;
    w.Profile().enterNicknameShown = true;
    // Each attempt gets this same refusal, so the popup comes back to the entry only after the
    // retries are used up.
    w.nicknameReply = FakeHttpReply::Ok("3\tTaken");
    w.Open(*w.popup, true);
    w.Frames(20);
    w.Type("Pike");
    w.Tap(*w.popup->okButton);
    // A second press while the first is out sends nothing more.
    w.popup->ButtonPressedOk();
    ASSERT_TRUE(w.RunUntil([&] { return w.popup->sendState == PopupEnterNicknameScript::kEntry; }));
    EXPECT_EQ(w.nicknamePosts, 6) << "one attempt and five retries, for one press";
    EXPECT_FALSE(w.popup->okPressed);
    EXPECT_FALSE(Shown(w.popup->waitingIndicator));
    w.Frames(1);
    EXPECT_TRUE(w.OkOffered());
    EXPECT_EQ(w.Field(), "Pike");
    EXPECT_TRUE(w.popup->isOpen);
    EXPECT_EQ(w.Profile().nickname, "") << "a refused nickname is not the player's";

    // The next try goes through.
    w.nicknameReply = FakeHttpReply::Ok("0\tAB12CD34");
    // Nothing is typed again before this press: the kept text must be enough to send "Pike".
    w.Tap(*w.popup->okButton);
    EXPECT_TRUE(w.RunUntil([&] { return !w.popup->isOpen; }));
    EXPECT_EQ(w.Profile().nickname, "Pike");
}

TEST(EnterNickname, OverTheSettingsPopupItHidesItAndBringsItBackByQuitOrSuccess) {
    NicknameWorld w;
    ui_test::TraceLog trace;
    w.Profile().enterNicknameShown = true;
    w.Profile().nickname = "Old Timer";
    // Quit goes first because it must leave the nickname alone, so the second pass still starts
    // from "Old Timer".
    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "quit" : "success");
        w.Open(*w.settingsPopup, true);
        w.Open(*w.popup, true, -1);
        ASSERT_TRUE(w.popup->isOpen);
        EXPECT_FALSE(w.settingsPopup->gameObject().activeSelf());
        EXPECT_TRUE(Shown(w.popup->quitButton->gameObject().handle()));
        EXPECT_EQ(w.popup->messageText->text(),
                  "Enter the nickname you would like to use in Tournaments.\n\nPrizes based on "
                  "your total Daily Weight.");
        EXPECT_EQ(w.Field(), w.Profile().nickname);
        w.Frames(20);
        if (quit) {
            w.Tap(*w.popup->quitButton);
        } else {
            // Five backspaces take "Timer" off the "Old Timer" the field was filled with, and the
            // rest is added to "Old ", giving "Old Angler".
            w.Type("\b\b\b\b\bAngler");
            w.Tap(*w.popup->okButton);
        }
        ASSERT_TRUE(w.RunUntil([&] { return !w.popup->isOpen; }));
        EXPECT_TRUE(w.settingsPopup->gameObject().activeSelf());
        EXPECT_EQ(w.Profile().nickname, quit ? "Old Timer" : "Old Angler");
        // Closes the settings popup that came back, so the next pass can open it afresh.
        w.settingsPopup->PopupCleanup();
    }
    // Both passes are changes of an existing nickname, and the entry sound belongs to the first
    // entry alone.
    for (const auto& line : trace.Of("sound")) EXPECT_NE(line, kEntrySound);
}

}  // namespace
