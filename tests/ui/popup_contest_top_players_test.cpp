// The leaderboards page: each area asks for its list once, shows loading until the answer, then
// the list, nothing, or an error; the switch cycles the areas; the tutorial moves on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "server/protocol/protocol_tables.h"
#include "tests/server/contest_reply_fields.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "tests/ui/tutorial_probe.h"
#include "ui/popup_contest_top_players_builder.h"

namespace {

using Area = PopupContestTopPlayersScript::LeadersArea;
using engine::FakeHttpReply;
using test_support::ContestReplyFields;
using test_support::Joined;
using ui_test::ButtonAt;
using ui_test::PopupWorld;
using ui_test::Shown;
namespace ct = protocol::contest_top;

using ui_test::TutorialProbe;

// A game with the leaderboards page, a server that answers each leaderboard from `replies`
// (a kind without one gets a transport error), and the posts it saw per leaderboard.
class LeaderboardsTest : public ::testing::Test {
  protected:
    // A fixture is built anew for each test, so the replies and the post counts start out empty.
    // The page is given to the manager before the game opens.
    LeaderboardsTest() {
        popup = BuildContestTopPlayersPopup(*w.popups);
        w.manager->contestTopPlayersPopup = popup->gameObject().handle();
        w.OpenGame();
        // The start-up's status request is over: the line is free for the page's requests.
        w.server->StopAllSequences();
        // The flag lets the switch button appear; one test below turns it off. The short retry
        // delay lets a failing request come to its end within the frames that Settle steps.
        w.server->messageGameSettings.leaderboardsSwitchFlag = 1;
        w.server->retryDelay = 0.1f;
        GameManagerScript::profile->nickname = "Reeler";
        GameManagerScript::profile->todaysOunces = 37;
        const auto names = protocol::BuildFormFieldNames();
        // The field's name is looked up in the protocol's own table, so the responder follows
        // whatever name the requests are sent with. It is held as a string because the responder
        // runs long after this constructor has returned, and so takes its own copy.
        const std::string board = names[protocol::field::kLeaderboardType];
        w.http.SetResponder(
            [this, board](const std::string&, const std::vector<engine::FormField>& fields) {
                for (const auto& field : fields) {
                    if (field.name != board) continue;
                    const int kind = std::stoi(field.value);
                    // Counted before the reply is looked up, so a request that is about to fail is
                    // counted too.
                    ++posts[kind];
                    const auto reply = replies.find(kind);
                    if (reply != replies.end()) return FakeHttpReply::Ok(reply->second);
                }
                // Reached by a leaderboard without a prepared reply and also by a request that has
                // no leaderboard field at all.
                return FakeHttpReply::Fail("no route to host");
            });
    }

    // Runs on until the answer has been handled. A test that wants to see the loading state
    // presses the button itself and looks before it settles.
    void Open() {
        w.manager->ButtonPressedContestScores();
        Settle();
    }
    // Long enough for a request to end and the page to act on it.
    void Settle() { w.Frames(30); }
    void Switch() {
        popup->ButtonPressedSwitchArea();
        Settle();
    }

    // An unset handle gives a readable word, so a missing text fails the comparison and does not
    // end the run.
    std::string Text(const engine::Handle<engine::Text>& text) const {
        return text ? text->text() : std::string("(none)");
    }
    // State holds what an opening has built, such as the rows, while View holds the page's fixed
    // parts for that area. Both are references into the popup, so a later check sees its changes.
    PopupContestTopPlayersScript::AreaState& State(Area area) { return popup->State(area); }
    PopupContestTopPlayersScript::AreaView& View(Area area) { return popup->View(area); }

    // The player is placed third. With 100 or more entrants that is row 2 of the list.
    static std::string TournamentReply(int entrants) {
        auto f = ContestReplyFields(ct::kTournament);
        test_support::SetTournament(f, entrants, 3);
        return Joined(f);
    }
    // Puts the player fourth with 640 ounces, which reads as 40 lb. The month's featured angler
    // has 35 ounces, 2 lb 3 oz, and the all-time board's has none.
    static std::string BoardReply(int kind, int rows) {
        auto f = ContestReplyFields(kind);
        test_support::SetBoard(f, rows, 4, 640, kind == ct::kMonthly ? "M" : "A");
        f[ct::kFeaturedName] = "Old Salt";
        f[ct::kFeaturedOunces] = kind == ct::kMonthly ? "35" : "0";
        return Joined(f);
    }

    PopupWorld w;
    engine::Handle<PopupContestTopPlayersScript> popup;
    std::map<int, std::string> replies;
    std::map<int, int> posts;
};

TEST_F(LeaderboardsTest, TheTournamentListsItsTopHundredWithThePrizes) {
    replies[ct::kTournament] = TournamentReply(150);
    // Pressed directly, without Open, because the checks that follow need the page before its
    // answer has come.
    w.manager->ButtonPressedContestScores();
    ASSERT_TRUE(popup->isOpen);
    EXPECT_TRUE(Shown(popup->loadingIndicator));
    EXPECT_FALSE(Shown(popup->contentObject));
    // The player's name and weight come from the profile, not the reply, so they can be read while
    // the list is still loading. The 37 ounces are 2 lb 5 oz.
    EXPECT_EQ(Text(View(Area::TOURNAMENT).nameText), "Reeler");
    EXPECT_EQ(Text(View(Area::TOURNAMENT).weightText), "2 lb 5 oz");
    EXPECT_FALSE(Shown(w.manager->fishingHud)) << "the page takes the screen";

    Settle();
    EXPECT_EQ(posts[ct::kTournament], 1);
    EXPECT_FALSE(Shown(popup->loadingIndicator));
    EXPECT_TRUE(Shown(popup->contentObject));
    EXPECT_TRUE(Shown(popup->switchButton));
    EXPECT_EQ(Text(popup->titleText), "Tournament: 77");
    EXPECT_EQ(Text(popup->subtitleText), "Beginner Bracket");
    EXPECT_EQ(Text(View(Area::TOURNAMENT).rankText), "3");
    // The header counts all 150 entrants, although the list below it stops at 100 rows.
    EXPECT_EQ(Text(View(Area::TOURNAMENT).headerText), "TOURNAMENT LEADERS\n(150 TOTAL)");
    EXPECT_TRUE(State(Area::TOURNAMENT).built);

    const auto& rows = State(Area::TOURNAMENT).rowObjects;
    // This must be an ASSERT: the checks below index row 99, which a shorter list would not have.
    ASSERT_EQ(rows.size(), 100u);
    const auto text = [](const engine::Handle<engine::SceneObject>& row, const char* name) {
        return row->Find(name)->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text(rows[0], "RankText"), "1");
    EXPECT_EQ(text(rows[0], "NameText"), "T1");
    // The leader's 5000 ounces are 312 pounds, or 4992 ounces, and 8 more.
    EXPECT_EQ(text(rows[0], "WeightText"), "312 lb 8 oz");
    EXPECT_EQ(text(rows[99], "RankText"), "100");
    // One under another, a row's height apart, starting at the template.
    const float step = View(Area::TOURNAMENT)
                           .rowTemplate->GetComponent<engine::RectTransform>()
                           ->screenRect()
                           .size.y;
    const float top = View(Area::TOURNAMENT).rowTemplate->transform().position().y;
    EXPECT_FLOAT_EQ(rows[0]->transform().position().y, top);
    // The first row covers the template's place exactly, and the template itself never shows.
    const engine::Rect first = rows[0]->GetComponent<engine::RectTransform>()->screenRect();
    const engine::Rect place =
        View(Area::TOURNAMENT).rowTemplate->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_NEAR(first.min.y, place.min.y, 0.01f);
    EXPECT_NEAR(first.min.x, place.min.x, 0.01f);
    EXPECT_FALSE(View(Area::TOURNAMENT).rowTemplate->GetComponent<engine::Image>()->enabled());
    // Positions grow upwards, so a lower row has a smaller y: row 10 lies ten row heights below
    // the template's place.
    EXPECT_NEAR(rows[10]->transform().position().y, top - 10.0f * step, 0.01f);
    EXPECT_TRUE(Shown(View(Area::TOURNAMENT).moreBelowArrow));
    EXPECT_TRUE(rows[0]->activeSelf());
    EXPECT_FALSE(rows[50]->activeSelf()) << "only the rows in the list's window show";

    // A finger drawn up the list brings its end into the window.
    const glm::vec2 middle = View(Area::TOURNAMENT)
                                 .scrollView->GetComponent<engine::RectTransform>()
                                 ->screenRect()
                                 .center();
    // Press, move and release each get a frame of their own, so the scroll view sees them as
    // separate stages of one drag.
    w.world.touchFeed().Press(0, middle);
    w.Frames(1);
    // The distance is far longer than the list, so the drag also shows that scrolling stops at the
    // end: the last row is in the window, not somewhere above it.
    w.world.touchFeed().Move(0, middle + glm::vec2(0.0f, 100000.0f));
    w.Frames(1);
    w.world.touchFeed().Release(0);
    w.Frames(1);
    EXPECT_TRUE(rows[99]->activeSelf());
    EXPECT_FALSE(rows[0]->activeSelf());
    // At the list's end nothing lies below the window, so the arrow has to go.
    EXPECT_FALSE(Shown(View(Area::TOURNAMENT).moreBelowArrow));

    const std::vector<std::string> labels = {"Winner", "Top 10%", "Top 10-30%", "All Others"};
    const std::vector<std::string> amounts = {"10", "5", "500", "100"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Text(popup->prizeLabelTexts[i]), labels[i]);
        EXPECT_EQ(Text(popup->prizeAmountTexts[i]), amounts[i]);
    }
    // Orb icons come first in each pair: the winner and tier 1 win orbs, the others coins.
    const std::vector<bool> icons = {true, false, true, false, false, true, false, true};
    // Prize i owns icons 2i and 2i + 1. The third prize, 500 coins, has icons 4 and 5, and only 5
    // shows.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(Shown(popup->prizeIcons[i]), icons[i]) << i;
    }
}

TEST_F(LeaderboardsTest, ThePlayerIsListedOnce) {
    // In the list, the player's row wears the stripe of the player's own line, which then steps
    // aside; a player with no place in the rows shown keeps the own line above the list.
    struct Case {
        const char* what;
        int entrants;
        int rank;
        bool ownLineShown;
        int markedRow;  // -1: none
    };
    // Places count from 1 and rows from 0, so third place marks row 2. Place 120 is real but lies
    // beyond the 100 rows shown, so it is treated like no place at all: the own line stays and no
    // row is marked.
    const Case cases[] = {
        {"third of 150", 150, 3, false, 2},
        {"the only angler", 1, 1, false, 0},
        {"no fish yet", 150, -1, true, -1},
        {"placed past the rows shown", 150, 120, true, -1},
    };
    const auto stripeOf = [](const engine::Handle<engine::SceneObject>& row) {
        return row->GetComponent<engine::Image>()->color();
    };
    for (const Case& c : cases) {
        auto f = ContestReplyFields(ct::kTournament);
        test_support::SetTournament(f, c.entrants, c.rank);
        replies[ct::kTournament] = Joined(f);
        Open();
        // The own line is found as the parent of its rank text. Its colour can be read even while
        // the line is hidden, which the first two cases need.
        const auto ownLine = View(Area::TOURNAMENT).rankText->gameObject().parentObject();
        ASSERT_NE(ownLine, nullptr);
        EXPECT_EQ(ownLine->activeSelf(), c.ownLineShown) << c.what;
        EXPECT_EQ(Text(View(Area::TOURNAMENT).nameText), "Reeler") << c.what;
        const glm::vec4 own = ownLine->GetComponent<engine::Image>()->color();
        const auto& rows = State(Area::TOURNAMENT).rowObjects;
        ASSERT_FALSE(rows.empty()) << c.what;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            // Compares both ways for each row, so a missing stripe fails and so does a second one.
            // A marked row of -1 equals no index and asks for no stripe anywhere.
            EXPECT_EQ(stripeOf(rows[j]) == own, static_cast<int>(j) == c.markedRow)
                << c.what << ": row " << j;
        }
        // The cases share one popup. It has to be closed fully before the next reply can be asked
        // for and its rows built.
        popup->ButtonPressedQuit();
        Settle();
        ASSERT_FALSE(popup->isOpen) << c.what;
    }

    // The month's list the same way, beside a tournament where the player has no place.
    auto f = ContestReplyFields(ct::kTournament);
    test_support::SetTournament(f, 150, -1);
    replies[ct::kTournament] = Joined(f);
    // The month's reply places the player fourth, so the stripe belongs on row 3 of the 20.
    replies[ct::kMonthly] = BoardReply(ct::kMonthly, 20);
    Open();
    Switch();
    const auto monthlyLine = View(Area::MONTHLY).rankText->gameObject().parentObject();
    EXPECT_FALSE(monthlyLine->activeSelf()) << "fourth of the month's 20";
    const auto& rows = State(Area::MONTHLY).rowObjects;
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(stripeOf(rows[3]), monthlyLine->GetComponent<engine::Image>()->color());
    EXPECT_NE(stripeOf(rows[2]), stripeOf(rows[3]));
    // Each area decides about its own line alone: the month's line is hidden while the
    // tournament's, where the player has no place, stays.
    EXPECT_TRUE(View(Area::TOURNAMENT).rankText->gameObject().parentObject()->activeSelf());
}

// Row 0 is the winner and stands outside the percentages. Of 200 entrants, 10% puts the first cut
// at row 20 and 30% the second at row 60, and a row on a cut still belongs to the better tier. So
// rows 1 to 20 are the first tier, 21 to 60 the second, and 61 onwards the others.
TEST_F(LeaderboardsTest, APrizeMarkShowsEachRowsTier) {
    ContestTopPlayersReply r;
    r.entrantCount = 200;
    r.tier1Percent = 10;
    r.tier2Percent = 30;
    r.tier1Currency = 0;
    using Marks = std::array<bool, 4>;
    const struct {
        int row;
        Marks marks;
    } cases[] = {
        {0, {true, true, false, false}},    {1, {true, false, false, false}},
        {20, {true, false, false, false}},  {21, {false, false, true, true}},
        {60, {false, false, true, true}},   {61, {false, false, true, false}},
        {199, {false, false, true, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PopupContestTopPlayersScript::PrizeImagesFor(c.row, r), c.marks) << c.row;
    }
    // The first two marks are for orbs. When the first tier is paid in currency 1, neither the
    // winner nor that tier gets a mark.
    r.tier1Currency = 1;
    EXPECT_EQ(PopupContestTopPlayersScript::PrizeImagesFor(0, r), (Marks{}));
    EXPECT_EQ(PopupContestTopPlayersScript::PrizeImagesFor(5, r), (Marks{}));
    // Percents from the server that put a cut far past any count still give an answer.
    r.tier1Percent = 2147483647;
    // That percentage of 200 entrants does not fit in a 32-bit int. The cut has to land beyond the
    // list, which puts row 150 in the first tier, without a mark here. At 10% the same row would
    // be among the others and carry the third mark.
    EXPECT_EQ(PopupContestTopPlayersScript::PrizeImagesFor(150, r), (Marks{}));

    replies[ct::kTournament] = TournamentReply(100);
    Open();
    // All 100 entrants fit in the list, so the header leaves out the total.
    EXPECT_EQ(Text(View(Area::TOURNAMENT).headerText), "TOURNAMENT LEADERS");
    const auto& rows = State(Area::TOURNAMENT).rowObjects;
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_TRUE(Shown(rows[0]->Find("PrizeImage2")));
    // With 100 entrants the cuts fall at rows 10 and 30. Both sides of each cut are checked,
    // because a slip of one row would show only there.
    EXPECT_TRUE(Shown(rows[10]->Find("PrizeImage")));
    EXPECT_FALSE(Shown(rows[11]->Find("PrizeImage")));
    EXPECT_TRUE(Shown(rows[30]->Find("PrizeImage4")));
    EXPECT_FALSE(Shown(rows[31]->Find("PrizeImage4")));
}

TEST_F(LeaderboardsTest, AnAnswerWithoutAListOrNoAnswerAtAllSaysSo) {
    auto refused = ContestReplyFields(ct::kTournament);
    // A refusal is a reply that can still be read, so its tournament number and bracket appear.
    // The other failures leave nothing to trust, and the title says ERROR.
    refused[ct::kStatusCode] = "2";
    auto malformed = ContestReplyFields(ct::kTournament);
    malformed[ct::kEntrantCount] = "-5";
    const struct {
        const char* what;
        // No value means that no reply is prepared, and the responder then answers with a
        // transport error.
        std::optional<std::string> reply;
        const char* title;
        const char* subtitle;
    } cases[] = {
        {"no data", Joined(refused), "Tournament: 77", "Beginner Bracket"},
        {"a transport error", std::nullopt, "Tournament: ERROR", "Beginner"},
        {"a reply that does not read", Joined(malformed), "Tournament: ERROR", "Beginner"},
        {"a short reply", Joined(ContestReplyFields(ct::kMonthly)), "Tournament: ERROR",
         "Beginner"},
    };
    for (const auto& c : cases) {
        // A good list first, for the record to hold; a later failure must not show it again.
        replies[ct::kTournament] = TournamentReply(5);
        Open();
        popup->ButtonPressedQuit();
        Settle();
        ASSERT_FALSE(popup->isOpen) << c.what;

        // The good reply has to go first. Otherwise the case without a reply would be answered
        // with the five-row list again.
        replies.erase(ct::kTournament);
        if (c.reply) replies[ct::kTournament] = *c.reply;
        Open();
        EXPECT_EQ(Text(popup->titleText), c.title) << c.what;
        EXPECT_EQ(Text(popup->subtitleText), c.subtitle) << c.what;
        // The good opening placed the player third, so dashes here show that the earlier rank was
        // not carried over.
        EXPECT_EQ(Text(View(Area::TOURNAMENT).rankText), "--") << c.what;
        EXPECT_FALSE(Shown(popup->loadingIndicator)) << c.what;
        EXPECT_TRUE(Shown(popup->contentObject)) << c.what;
        EXPECT_TRUE(State(Area::TOURNAMENT).rowObjects.empty()) << c.what;
        EXPECT_FALSE(State(Area::TOURNAMENT).built) << c.what;
        popup->ButtonPressedQuit();
        Settle();
        // The failures of one case must not add up with those of the next, or the count could
        // reach the lost-server limit and open another popup in the middle of the table.
        w.server->consecutiveFailures = 0;
    }
}

TEST_F(LeaderboardsTest, TheSwitchCyclesTheAreasAskingEachOnce) {
    replies[ct::kTournament] = TournamentReply(12);
    replies[ct::kMonthly] = BoardReply(ct::kMonthly, 100);
    replies[ct::kAllTime] = BoardReply(ct::kAllTime, 7);
    Open();
    // The label names the area that the next press leads to, not the one on show.
    EXPECT_EQ(Text(popup->switchButtonLabel), "SHOW\nMONTHLY\nLEADERS");

    // Called without settling, so the state between the press and the answer can be seen: the
    // loading sign is up and the switch is hidden, which keeps a second press out until the answer
    // is in.
    popup->ButtonPressedSwitchArea();
    EXPECT_EQ(popup->currentArea, Area::MONTHLY);
    EXPECT_TRUE(Shown(popup->loadingIndicator));
    EXPECT_FALSE(Shown(popup->switchButton));
    // The area objects follow the areas' order: 0 is the tournament and 1 the month.
    EXPECT_TRUE(Shown(popup->areaObjects[1]));
    EXPECT_FALSE(Shown(popup->areaObjects[0]));
    Settle();
    EXPECT_EQ(posts[ct::kMonthly], 1);
    EXPECT_EQ(Text(popup->titleText), "Monthly Leaders");
    EXPECT_EQ(Text(popup->subtitleText), "(All Brackets)");
    EXPECT_EQ(Text(View(Area::MONTHLY).rankText), "4");
    EXPECT_EQ(Text(View(Area::MONTHLY).weightText), "40 lb");
    EXPECT_EQ(Text(View(Area::MONTHLY).headerText), "TOP 100 ANGLERS\nTHIS MONTH");
    EXPECT_EQ(Text(popup->monthlyFeaturedText), "Old Salt      2 lb 3 oz");
    EXPECT_EQ(State(Area::MONTHLY).rowObjects.size(), 100u);
    EXPECT_EQ(Text(popup->switchButtonLabel), "SHOW\nALL-TIME\nLEADERS");

    Switch();
    EXPECT_EQ(posts[ct::kAllTime], 1);
    EXPECT_EQ(Text(popup->titleText), "All-Time Anglers");
    EXPECT_EQ(Text(View(Area::ALL_TIME).headerText), "ALL-TIME ANGLERS");
    EXPECT_EQ(State(Area::ALL_TIME).rowObjects.size(), 7u);
    // Marks the all-time rows as held, so that a later opening can show them again without a
    // request.
    EXPECT_TRUE(popup->allTimeHeld);
    EXPECT_EQ(Text(popup->switchButtonLabel), "SHOW\nTOURNAMENT\nLEADERS");

    // Back round: the lists built in this opening are shown again without asking.
    Switch();
    EXPECT_EQ(popup->currentArea, Area::TOURNAMENT);
    EXPECT_EQ(Text(popup->titleText), "Tournament: 77");
    Switch();
    EXPECT_EQ(Text(popup->titleText), "Monthly Leaders");
    // Both counts are still 1 after the full round, so coming back to an area built in this
    // opening sends nothing.
    EXPECT_EQ(posts[ct::kTournament], 1);
    EXPECT_EQ(posts[ct::kMonthly], 1);
    EXPECT_EQ(State(Area::MONTHLY).rowObjects.size(), 100u) << "built once";

    // Closing takes the rows away and gives the fishing screen back.
    ButtonAt(*popup, "Panel/QuitButton")->onClick.Invoke();
    Settle();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(Shown(w.manager->fishingHud));
    for (Area area : {Area::TOURNAMENT, Area::MONTHLY, Area::ALL_TIME}) {
        // The all-time area is emptied as well: what is held for the next opening is the board's
        // data, not its row objects.
        EXPECT_TRUE(State(area).rowObjects.empty());
    }
    EXPECT_EQ(View(Area::TOURNAMENT).listContent->childCount(), 1u) << "only the template stays";
}

TEST_F(LeaderboardsTest, TheAllTimeRowsAreShownAgainForNinetySeconds) {
    replies[ct::kTournament] = TournamentReply(3);
    replies[ct::kAllTime] = BoardReply(ct::kAllTime, 5);
    auto monthly = ContestReplyFields(ct::kMonthly);
    test_support::SetBoard(monthly, 2, 1, 100, "M");
    monthly[ct::kFeaturedName] = "Nobody";
    replies[ct::kMonthly] = Joined(monthly);
    Open();
    Switch();
    EXPECT_EQ(Text(popup->monthlyFeaturedText), "--") << "no weight, no featured line";
    Switch();
    ASSERT_EQ(posts[ct::kAllTime], 1);
    popup->ButtonPressedQuit();
    Settle();

    // An hour's worth of minutes is not needed: 3600 frames at sixty a second make one minute,
    // which is inside the ninety seconds.
    w.world.StepFrames(60 * 60, PopupWorld::kFrame);  // a minute later
    Open();
    // Whether to ask again is settled on opening, before the player has switched to the all-time
    // area.
    EXPECT_FALSE(popup->allTimeRequestNeeded);
    // Two presses lead from the tournament past the month to the all-time list.
    Switch();
    Switch();
    EXPECT_EQ(posts[ct::kAllTime], 1) << "nothing asked";
    EXPECT_EQ(Text(popup->titleText), "All-Time Anglers");
    EXPECT_EQ(State(Area::ALL_TIME).rowObjects.size(), 5u);
    popup->ButtonPressedQuit();
    Settle();

    // About two minutes have now passed since the answer came, but only one since the rows were
    // last shown. The new request therefore proves that showing held rows does not start their
    // ninety seconds afresh.
    w.world.StepFrames(60 * 60, PopupWorld::kFrame);  // past the ninety seconds
    Open();
    EXPECT_TRUE(popup->allTimeRequestNeeded);
    Switch();
    Switch();
    EXPECT_EQ(posts[ct::kAllTime], 2);
}

TEST_F(LeaderboardsTest, ALostServerOpensTheConnectionFailureAndStopsTheGame) {
    // Two failed requests count four failures; the fifth makes a lost server.
    w.server->consecutiveFailures = 4;
    // No reply is prepared, so the opening's request fails and takes the count to the limit.
    Open();
    EXPECT_EQ(Text(popup->titleText), "Tournament: ERROR");
    // The page still shows its own error; the connection popup opens as well, and the session's
    // state records the loss for the rest of the game.
    EXPECT_TRUE(w.connectFailed->isOpen);
    EXPECT_EQ(GameManagerScript::session->connectionState,
              SessionRecord::CONNECTION_STATE::STATE_BAD_CONNECTION);
}

TEST_F(LeaderboardsTest, TheSwitchStaysHiddenWhileTheOtherListsAreOff) {
    // Set before opening. The tournament's list must still load and show, with only the way to the
    // other lists missing.
    w.server->messageGameSettings.leaderboardsSwitchFlag = 0;
    replies[ct::kTournament] = TournamentReply(3);
    Open();
    EXPECT_TRUE(Shown(popup->contentObject));
    EXPECT_FALSE(Shown(popup->switchButton));
}

TEST_F(LeaderboardsTest, OpeningDuringTheDailyContestPageMovesTheTutorialOn) {
    auto object = w.world.CreateObject("TutorialProbe", w.popups);
    auto tutorial = object->AddComponent<TutorialProbe>();
    // The probe takes the tutorial's place in the manager, so a request to move on can be read
    // back from it.
    w.manager->tutorialPopup = object;
    replies[ct::kTournament] = TournamentReply(3);

    // The inactive case has to come first: the profile keeps its flag once it is set, and the
    // check for false would then fail.
    object->SetActive(false);
    Open();
    EXPECT_FALSE(GameManagerScript::profile->dailyContestShown) << "no tutorial open";
    popup->ButtonPressedQuit();
    Settle();

    object->SetActive(true);
    Open();
    // Both effects are needed: the tutorial is told to move on, and the profile remembers that the
    // page was shown.
    EXPECT_TRUE(tutorial->AdvanceRequested());
    EXPECT_TRUE(GameManagerScript::profile->dailyContestShown);
}

}  // namespace
