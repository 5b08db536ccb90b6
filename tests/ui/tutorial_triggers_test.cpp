// The game manager's tutorial triggers: which page the tutorial check opens and when, the away
// walk-through, the pending pro tip and the first-run pages' close handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "core/game_manager_script.h"
#include "engine/platform/fake_analytics.h"
#include "engine/ui_text.h"
#include "engine/world.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"

namespace {

using ui_test::PopupWorld;

// Seconds in a day, the unit of the server time and of lastPlayTime.
constexpr std::int64_t kDay = 86400;
// A fixed server time, so that an absence can be written as an exact distance from it.
constexpr std::int64_t kNow = 1'800'000'000;

// A logged-in game at the lake for a player who has read every page up to the reminders.
class TriggerWorld : public PopupWorld {
  public:
    // The constructor marks the pages as read and puts the game in the fishing state, so a check
    // opens nothing by itself. A test then clears one done mark or raises one pending flag, and
    // whatever opens is due to that change.
    TriggerWorld() {
        OpenGame();
        manager->titlePageDismissed = true;
        SetState(GAME_STATE_FISHING_RUN);
        PlayerProfile& p = Profile();
        p.tutorialDone.fill(true);
        p.welcomeTutorialShown = true;
        p.enterNicknameShown = true;
        p.talentTutorialShown = true;
        p.dailyContestShown = true;
        p.achievementsTutorialShown = true;
        // The nickname entry is a separate popup, not a page of the tutorial popup, so it gets a
        // test popup of its own that records how it was launched.
        nickname = BuildTestPopup(SceneObjectName(SceneName::EnterNicknamePopup), false).popup;
        manager->enterNicknamePopup = nickname->gameObject().handle();
        GameManagerScript::session->serverTimeNow = kNow;
    }

    // The profile, the session and the game state are static members of the manager and are shared
    // by whatever worlds exist. The constructor sets the fields that the tests depend on again for
    // each new world.
    static PlayerProfile& Profile() { return *GameManagerScript::profile; }
    static void SetState(GAME_STATE state) { GameManagerScript::gameState = state; }

    // The page kind the tutorial popup opened with, or -1 while it is closed.
    int OpenPage() const { return tutorial->isOpen ? tutorial->launchRecord.param : -1; }
    void ClosePage() {
        // PopupCleanup is the popup's real close path, so the page's close handler runs here too,
        // as the welcome test relies on.
        if (tutorial->isOpen) tutorial->PopupCleanup();
    }
    // One tutorial check; the page it opened (or -1), which is then closed again.
    int CheckAndClose() {
        // The return value is ignored on purpose: the page number says more. Closing afterwards is
        // needed because a request made while a page is up is dropped, which would spoil the next
        // check.
        manager->TutorialCheck();
        const int page = OpenPage();
        ClosePage();
        return page;
    }
    std::vector<engine::FakeAnalytics::Event> Events(const std::string& name) const {
        return fake.analytics->EventsNamed(name);
    }

    engine::Handle<ui_test::TestPopup> nickname;
};

// A missing key is reported as a failure and answers -1, so the test goes on to its other checks.
// A value of another type makes std::get throw instead.
std::int64_t IntParam(const engine::FakeAnalytics::Event& event, const std::string& key) {
    for (const auto& param : event.params) {
        if (param.key == key) return std::get<std::int64_t>(param.value);
    }
    ADD_FAILURE() << "no " << key << " in " << event.name;
    return -1;
}

TEST(TutorialCheck, ANewPlayersFirstCheckOpensTheWelcomePageInAnyState) {
    TriggerWorld w;
    w.Profile().tutorialDone.fill(false);
    // The reminders wait for the fishing state, so the casting state shows that the welcome page
    // does not.
    w.SetState(GAME_STATE_CAST_RUN);
    EXPECT_TRUE(w.manager->TutorialCheck());
    EXPECT_EQ(w.OpenPage(), TUTORIAL_TYPE_WELCOME);
    EXPECT_FALSE(w.tutorial->launchRecord.showDimmer);
    // The page counts as read from the moment it opens, not from when it is closed.
    EXPECT_TRUE(w.Profile().tutorialDone[TUTORIAL_TYPE_WELCOME]);

    // A check while the page is up asks again and is dropped; it still counts as asking.
    w.Profile().tutorialDone[TUTORIAL_TYPE_WELCOME] = false;
    EXPECT_TRUE(w.manager->TutorialCheck());
    // The count staying at 1 shows that the second request opened nothing.
    EXPECT_EQ(w.manager->openPopupCount, 1);
}

TEST(TutorialCheck, WelcomeCloseShowsTheSidewaysHintAtItsHome) {
    TriggerWorld w;
    auto sideways = w.world.CreateObject("Sideways")->AddComponent<engine::Image>();
    auto upward = w.world.CreateObject("Upward")->AddComponent<engine::Image>();
    // The sideways effect starts disabled, so finding it enabled later proves that the close
    // handler switched it on.
    sideways->SetEnabled(false);
    w.manager->gestureHintMoveEffect1 = sideways;
    w.manager->gestureHintMoveEffect2 = upward;
    auto text = w.world.CreateObject("HintText", w.canvas);
    text->AddComponent<engine::Text>()->SetText("kept");
    text->SetActive(false);
    w.manager->gestureHintText = text;
    w.manager->gestureHintHome = {12.0f, -30.0f, 0.0f};
    w.gestureHint->SetActive(false);
    // The hint is hidden and moved well away from its home, so both its return and its
    // reappearance are visible.
    w.gestureHint->transform().SetLocalPosition({500.0f, 500.0f, 0.0f});

    w.Profile().tutorialDone[TUTORIAL_TYPE_WELCOME] = false;
    ASSERT_TRUE(w.manager->TutorialCheck());
    // Closing the page is what brings the hint, not the check that opened it.
    w.ClosePage();
    EXPECT_TRUE(w.gestureHint->activeSelf());
    EXPECT_EQ(w.gestureHint->transform().localPosition(), w.manager->gestureHintHome);
    EXPECT_TRUE(sideways->enabled());
    EXPECT_FALSE(upward->enabled());
    EXPECT_TRUE(text->activeSelf());
    // The welcome hint shows the text object but leaves its words alone, unlike the find-a-fish
    // hint, which writes its own.
    EXPECT_EQ(text->GetComponent<engine::Text>()->text(), "kept");
}

TEST(TutorialCheck, SetHookLessonsFollowTheMeterPhaseNotTheirNumbers) {
    TriggerWorld w;
    auto result = w.world.CreateObject("Result", w.canvas);
    // A leftover result text, which the lesson has to wipe so that it does not show behind the
    // page.
    result->AddComponent<engine::Text>()->SetText("GOOD!");
    w.manager->setHookResultText = result;
    for (const TUTORIAL_TYPE lesson : {TUTORIAL_TYPE_SET_HOOK_1, TUTORIAL_TYPE_SET_HOOK_2}) {
        w.Profile().tutorialDone[lesson] = false;
    }
    w.SetState(GAME_STATE_SET_HOOK_RUN);

    // The player's first hook set reaches the second stage before a check sees phase 0.
    w.manager->setHookMeterPhase = 1;
    EXPECT_EQ(w.CheckAndClose(), TUTORIAL_TYPE_SET_HOOK_2);
    EXPECT_EQ(result->GetComponent<engine::Text>()->text(), "");
    EXPECT_EQ(w.CheckAndClose(), -1) << "the second lesson is shown once";

    // The first lesson waits for a hook set in its own phase.
    w.manager->setHookMeterPhase = 0;
    // A start time far in the past makes the restart visible: without it the meter would count the
    // time spent reading as time already run.
    w.manager->phaseStartTime = -50.0f;
    EXPECT_EQ(w.CheckAndClose(), TUTORIAL_TYPE_SET_HOOK_1);
    EXPECT_FLOAT_EQ(w.manager->phaseStartTime, w.world.time().time());
    // The delay gives the player a moment after the page closes before the meter moves.
    EXPECT_FLOAT_EQ(w.manager->phaseStartDelay, GameManagerScript::kSetHookLessonDelay);
    EXPECT_EQ(w.CheckAndClose(), -1);
}

TEST(TutorialCheck, TheFightLessonRestartsTheFightMetersLeadIn) {
    TriggerWorld w;
    w.Profile().tutorialDone[TUTORIAL_TYPE_FIGHT_FISH] = false;
    w.SetState(GAME_STATE_SET_HOOK_RUN);
    // The lesson is unread, but the hook set state does not ask for it.
    EXPECT_EQ(w.CheckAndClose(), -1) << "not before the fight";

    w.SetState(GAME_STATE_FIGHT_FISH_RUN);
    w.manager->fightMeter.phaseStartTime = -50.0f;
    EXPECT_EQ(w.CheckAndClose(), TUTORIAL_TYPE_FIGHT_FISH);
    const float now = w.world.time().time();
    // The time is read after the page was closed. No frame runs in between, so it equals the time
    // at which the lesson restarted the meter.
    EXPECT_FLOAT_EQ(w.manager->fightMeter.phaseStartTime, now);
    EXPECT_FLOAT_EQ(w.manager->fightMeter.phaseStartDelay, GameManagerScript::kFightLessonDelay);
    // The manager's own phase clock restarts together with the fight meter's.
    EXPECT_FLOAT_EQ(w.manager->phaseStartTime, now);
}

TEST(TutorialCheck, TheNicknameEntryWaitsForFishingAndOpensWithoutDimmer) {
    TriggerWorld w;
    w.Profile().enterNicknameShown = false;
    w.SetState(GAME_STATE_STRIKE_RUN);
    // A waiting entry makes the check answer false, so the caller can tell that nothing was asked
    // for.
    EXPECT_FALSE(w.manager->TutorialCheck());
    EXPECT_FALSE(w.nickname->isOpen);

    w.SetState(GAME_STATE_FISHING_RUN);
    EXPECT_TRUE(w.manager->TutorialCheck());
    ASSERT_TRUE(w.nickname->isOpen);
    // The nickname popup has no page kind, so it is launched with -1.
    EXPECT_EQ(w.nickname->launchRecord.param, -1);
    EXPECT_FALSE(w.nickname->launchRecord.showDimmer);
    EXPECT_FALSE(w.tutorial->isOpen);
}

TEST(TutorialCheck, TheTalentIntroductionByTestGroupAndLevel) {
    struct Case {
        SHOW_TALENT_TUTORIAL group;
        int level;
        bool shown;
    };
    // The first group sees the page at level 0. The second group is refused at level 0 and
    // accepted from 1 on, and the case with level 7 shows that the rule is a minimum rather than
    // an exact match.
    const Case cases[] = {
        {SHOW_TALENT_TUTORIAL_AFTER_FIRST_FISH, 0, true},
        {SHOW_TALENT_TUTORIAL_AFTER_2ND_LEVEL, 0, false},
        {SHOW_TALENT_TUTORIAL_AFTER_2ND_LEVEL, 1, true},
        {SHOW_TALENT_TUTORIAL_AFTER_2ND_LEVEL, 7, true},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps a page shown in one from counting as read in the next.
        TriggerWorld w;
        w.Profile().talentTutorialShown = false;
        w.Profile().talentTutorialTiming = c.group;
        w.Profile().SetLevel(c.level);
        EXPECT_EQ(w.CheckAndClose(), c.shown ? TUTORIAL_TYPE_PRESS_TALENT_BUTTON : -1)
            << "group " << c.group << " level " << c.level;
    }
}

// Several reminders are due at once, and each check may open just one of them. The test removes
// them one by one to show the order.
TEST(TutorialCheck, FirstCatchRemindersComeInOrderAndWaitForFishing) {
    TriggerWorld w;
    // The current achievement has reached its target.
    w.Profile().achievementID = 0;
    // The value is set equal to the target of the first achievement row, which already counts as
    // reached.
    w.Profile().achievementValue = w.manager->GetAchievements().Row(0).target;
    w.Profile().achievementsTutorialShown = false;
    w.Profile().dailyContestShown = false;
    w.Profile().talentTutorialTiming = SHOW_TALENT_TUTORIAL_AFTER_2ND_LEVEL;
    w.Profile().totalBassCount = 1;
    w.manager->goFishPending = true;

    // The go-fish page comes first and stays asked for until its own page clears it.
    w.SetState(GAME_STATE_CAST_RUN);
    // The go-fish request waits for the fishing state, and nothing behind it is opened in its
    // place.
    EXPECT_FALSE(w.manager->TutorialCheck());
    w.SetState(GAME_STATE_FISHING_RUN);
    EXPECT_EQ(w.CheckAndClose(), TUTORIAL_TYPE_NOW_GO_OUT_AND_FISH);
    // The check leaves this flag set, so the page would open again at the next check. The test
    // clears it by hand to go on.
    EXPECT_TRUE(w.manager->goFishPending);
    w.manager->goFishPending = false;

    EXPECT_EQ(w.CheckAndClose(), TUTORIAL_TYPE_CATCH_ANOTHER_FISH);
    // This mark keeps the reminder from coming back although the count still stands at one fish.
    EXPECT_TRUE(w.manager->catchAnotherFishShown);
    // With the one fish behind it, the achievement is next; the contest waits for fish two.
    EXPECT_EQ(w.CheckAndClose(), TUTORIAL_TYPE_PRESS_ACHIEVEMENT_BUTTON);
    // The second fish is the one that makes the daily contest due.
    w.Profile().totalBassCount = 2;
    EXPECT_EQ(w.CheckAndClose(), TUTORIAL_TYPE_PRESS_DAILY_CONTEST);
    w.Profile().dailyContestShown = true;
    // With the contest marked as shown and the achievement back below its target, no reminder is
    // left.
    w.Profile().achievementValue = 0;
    EXPECT_EQ(w.CheckAndClose(), -1);
}

// One table covers the flags that differ only in their page, in whether the check clears them and
// in whether they wait for fishing. A new pending flag of this sort needs a row here.
TEST(TutorialCheck, PendingFlagsOpenTheirPagesClearedAndWaitingAsTheirRowSays) {
    struct Row {
        // A pointer to a member of the manager, so the loop can set and read a different flag for
        // each row through m.*row.flag.
        bool GameManagerScript::*flag;
        TUTORIAL_TYPE kind;
        bool cleared;
        bool needsFishing;
    };
    const Row rows[] = {
        {&GameManagerScript::lakesButtonPending, TUTORIAL_TYPE_PRESS_LAKES_BUTTON, true, true},
        {&GameManagerScript::buyGemsPending, TUTORIAL_TYPE_BUY_GEMS_BUTTON, true, true},
        {&GameManagerScript::buyGearPending, TUTORIAL_TYPE_BUY_GEAR, true, true},
        {&GameManagerScript::rememberAchievementsPending, TUTORIAL_TYPE_REMEMBER_ACHIEVEMENTS, true,
         true},
        {&GameManagerScript::rememberTalentsPending, TUTORIAL_TYPE_REMEMBER_TALENTS, true, true},
        {&GameManagerScript::buyGemsAgainPending, TUTORIAL_TYPE_BUY_GEMS_AGAIN_BUTTON, true, true},
        {&GameManagerScript::battleButtonPending, TUTORIAL_TYPE_PRESS_BATTLE_BUTTON, true, true},
        {&GameManagerScript::secondBattlePending, TUTORIAL_TYPE_SECOND_BATTLE_TUTORIAL, true, true},
        {&GameManagerScript::chooseSpotsPending, TUTORIAL_TYPE_CHOOSE_SPOTS, false, false},
        {&GameManagerScript::oldLakesPending, TUTORIAL_TYPE_GO_BACK_TO_OLD_LAKES, true, false},
        {&GameManagerScript::changeLuresPending, TUTORIAL_TYPE_YOU_CAN_CHANGE_LURES, true, true},
        {&GameManagerScript::catchemRewardsPending, TUTORIAL_TYPE_CATCHEM_REWARDS, true, true},
        {&GameManagerScript::perfectHooksetPending, TUTORIAL_TYPE_PERFECT_HOOKSET, true, true},
        {&GameManagerScript::threeMissedFishPending, TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY, true,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        TriggerWorld w;
        GameManagerScript& m = *w.manager;
        m.*row.flag = true;
        // Casting comes first for each row: a row that needs fishing must refuse here, and one
        // that does not must already open here.
        w.SetState(GAME_STATE_CAST_RUN);
        if (row.needsFishing) {
            EXPECT_FALSE(m.TutorialCheck());
            EXPECT_TRUE(m.*row.flag) << "waiting keeps the flag";
            w.SetState(GAME_STATE_FISHING_RUN);
        }
        EXPECT_EQ(w.CheckAndClose(), row.kind);
        // A cleared row must leave its flag false, and a row that is not cleared must leave it
        // true.
        EXPECT_EQ(m.*row.flag, !row.cleared);
    }

    // An earlier row that waits holds back a later one that would not.
    TriggerWorld w;
    // Choosing spots could open while casting, but the lakes button comes before it and cannot, so
    // the check stops there and opens nothing.
    w.manager->lakesButtonPending = true;
    w.manager->chooseSpotsPending = true;
    w.SetState(GAME_STATE_CAST_RUN);
    EXPECT_FALSE(w.manager->TutorialCheck());
    EXPECT_EQ(w.OpenPage(), -1);
}

TEST(TutorialCheck, ChooseSpotsAsksAtEveryCheckUntilTheLakesPopupClearsIt) {
    TriggerWorld w;
    w.manager->chooseSpotsPending = true;
    // Three different states in a row show that neither the state nor the earlier showings stop
    // the page.
    for (const GAME_STATE state :
         {GAME_STATE_STRIKE_RUN, GAME_STATE_FISHING_RUN, GAME_STATE_FIGHT_FISH_RUN}) {
        w.SetState(state);
        EXPECT_EQ(w.CheckAndClose(), TUTORIAL_TYPE_CHOOSE_SPOTS) << state;
    }
    // The test does the lakes popup's part itself, since opening the page never clears the flag.
    w.manager->chooseSpotsPending = false;
    EXPECT_EQ(w.CheckAndClose(), -1);
}

TEST(TutorialCheck, RemindersThatDoMoreThanOpenTheirPage) {
    TriggerWorld w;
    GameManagerScript& m = *w.manager;
    m.buyGemsPending = true;
    EXPECT_EQ(w.CheckAndClose(), TUTORIAL_TYPE_BUY_GEMS_BUTTON);
    EXPECT_TRUE(w.Profile().buyGemsTutorialShown);

    // This flag is static and outlives a world, so it is reset here in case an earlier test has
    // set it.
    GameManagerScript::battleTutorialStarted = false;
    m.battleButtonPending = true;
    EXPECT_EQ(w.CheckAndClose(), TUTORIAL_TYPE_PRESS_BATTLE_BUTTON);
    EXPECT_TRUE(GameManagerScript::battleTutorialStarted);

    // The old-lakes page saves the profile before it opens.
    ui_test::TraceLog trace;
    // The music option is the marker: reading 0 back from the settings proves that the profile in
    // memory was the one written.
    w.Profile().musicOption = 0;
    m.oldLakesPending = true;
    EXPECT_EQ(w.CheckAndClose(), TUTORIAL_TYPE_GO_BACK_TO_OLD_LAKES);
    EXPECT_EQ(ui_test::SavedProfile(w.settings).musicOption, 0);
    const auto lines = trace.Lines();
    const auto saved = std::find(lines.begin(), lines.end(), "profile saved");
    // The comparison is by position in the log. If the save line is missing, its search gives the
    // end of the list, which is not before anything, so the test fails as it should.
    EXPECT_LT(saved, std::find(lines.begin(), lines.end(), "popup open=TutorialPopup"));

    // Dropping the earlier lines leaves only what the next check writes, so its sound can be
    // compared as a complete list.
    trace.Clear();
    // Level 6 is set so that the event's level parameter has a known value to be compared with.
    w.Profile().SetLevel(6);
    m.threeMissedFishPending = true;
    EXPECT_EQ(w.CheckAndClose(), TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY);
    EXPECT_EQ(trace.Of("sound"),
              std::vector<std::string>{"sound clip=" + std::to_string(AUDIO_CLIP_HIT_02)});
    const auto events = w.Events("HELP_ThreeMissedFish");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(IntParam(events[0], "Player Level"), 6);
}

TEST(TutorialCheck, UnfilledBattlesIsClearedEvenWhenTheSettingsRefuseIt) {
    struct Case {
        bool settingsReceived;
        int battleTutorialLevel;
        FullBattleType type;
        bool opens;
    };
    // The first two rows open the page with the two daily friend battle types. The other three
    // each change one condition: the battle type, a level of -1, and settings that have not
    // arrived.
    const Case cases[] = {
        {true, 3, FullBattleType::FULL_BATTLE_TYPE_DAILY_FRIEND, true},
        {true, 3, FullBattleType::FULL_BATTLE_TYPE_QUICK_DAILY_FRIEND, true},
        {true, 3, FullBattleType::FULL_BATTLE_TYPE_QUICK_FRIEND, false},
        {true, -1, FullBattleType::FULL_BATTLE_TYPE_DAILY_FRIEND, false},
        {false, 3, FullBattleType::FULL_BATTLE_TYPE_DAILY_FRIEND, false},
    };
    for (const Case& c : cases) {
        TriggerWorld w;
        GameManagerScript::session->settingsReceived = c.settingsReceived;
        GameManagerScript::session->battleUnlockLevel = c.battleTutorialLevel;
        w.server->messageGameSettings.fullBattleType = static_cast<std::int32_t>(c.type);
        w.manager->unfilledBattlesPending = true;
        EXPECT_EQ(w.manager->TutorialCheck(), c.opens);
        EXPECT_EQ(w.OpenPage(),
                  c.opens ? TUTORIAL_TYPE_BATTLES_UNFILLED_REMIND_24_HOUR_BATTLES : -1);
        // The flag goes down in the refused cases too, so a refusal is final and the page does not
        // turn up later when the settings change.
        EXPECT_FALSE(w.manager->unfilledBattlesPending);
    }
}

TEST(LongAbsenceCheck, LevelBandsAndHowLongThePlayerWasAway) {
    struct Case {
        const char* what;
        int level;
        std::int64_t away;
        int fishCaught;
        const char* event;  // null: none
        bool opens;
    };
    // The levels lie on both sides of the band edges: 5 and 7 are low, 8 and 14 are mid, 15 and 20
    // are high. The limit grows with the band: 15 days are enough for a low level but exactly 14
    // are not, 22 but not 20 for a mid level, and 31 but not 25 for a high one.
    const Case cases[] = {
        {"beginner back after 15 days", 5, 15 * kDay, 3, "HELP_PlayerAwayLongTime_LowLevel", true},
        {"beginner who never caught a fish", 5, 15 * kDay, 0, "HELP_PlayerAwayLongTime_LowLevel",
         false},
        {"beginner back after 14 days exactly", 7, 14 * kDay, 3, nullptr, false},
        {"mid level back after 22 days", 8, 22 * kDay, 0, "HELP_PlayerAwayLongTime_MidLevel", true},
        {"mid level back after 20 days", 14, 20 * kDay, 9, nullptr, false},
        {"high level back after 25 days", 20, 25 * kDay, 50, nullptr, false},
        {"high level back after 31 days", 15, 31 * kDay, 50, "HELP_PlayerAwayLongTime_HighLevel",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TriggerWorld w;
        w.Profile().SetLevel(c.level);
        w.Profile().totalBassCount = c.fishCaught;
        // The absence is not stored anywhere; it is the distance between the server time and the
        // last play time.
        w.manager->lastPlayTime = kNow - c.away;
        EXPECT_EQ(w.manager->LongAbsenceCheck(), c.opens);
        EXPECT_EQ(w.OpenPage(), c.opens ? TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY : -1);
        // Opening the walk-through sets the last play time to 0, which disarms the check. Where
        // nothing opens, the time is kept.
        EXPECT_EQ(w.manager->lastPlayTime, c.opens ? 0 : kNow - c.away);
        const auto& events = w.fake.analytics->events;
        // The event and the page are separate results: the beginner without a fish is reported but
        // gets no page.
        ASSERT_EQ(events.size(), c.event ? 1u : 0u);
        if (!c.event) continue;
        EXPECT_EQ(events[0].name, c.event);
        EXPECT_EQ(IntParam(events[0], "Player Level"), c.level);
        EXPECT_EQ(IntParam(events[0], "Fish Caught"), c.fishCaught);
        // For the first case this is 1,296,000 / 86,400 = 15.
        EXPECT_EQ(IntParam(events[0], "Timespan in Days"), c.away / kDay);
    }
}

TEST(LongAbsenceCheck, ABeginnerWithoutFishGetsTheWalkThroughOnceTheFirstFishIsIn) {
    TriggerWorld w;
    w.Profile().SetLevel(5);
    w.manager->lastPlayTime = kNow - 15 * kDay;
    // The check runs every frame: the absence is reported once, and the check stays armed.
    for (int check = 0; check < 3; ++check) EXPECT_FALSE(w.manager->LongAbsenceCheck());
    EXPECT_EQ(w.Events("HELP_PlayerAwayLongTime_LowLevel").size(), 1u);
    EXPECT_EQ(w.manager->lastPlayTime, kNow - 15 * kDay);

    w.Profile().totalBassCount = 3;
    // The check stayed armed because the last play time was kept, so the first check after the
    // catch opens the page.
    EXPECT_TRUE(w.manager->LongAbsenceCheck());
    const auto events = w.Events("HELP_PlayerAwayLongTime_LowLevel");
    // The absence is reported a second time when the page opens, now with the fish count of that
    // moment.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(IntParam(events[1], "Fish Caught"), 3);
    w.ClosePage();
    EXPECT_FALSE(w.manager->LongAbsenceCheck()) << "once a run";
    EXPECT_EQ(w.Events("HELP_PlayerAwayLongTime_LowLevel").size(), 2u);
}

TEST(LongAbsenceCheck, DaysAreWholeDaysAndTheCheckWaitsForFishing) {
    TriggerWorld w;
    w.Profile().SetLevel(2);
    w.Profile().totalBassCount = 1;
    // That is 1,378,800 seconds, or about 15.96 days. The division drops the fraction, so the
    // event must say 15 and not 16.
    w.manager->lastPlayTime = kNow - (15 * kDay + 23 * 3600);
    w.SetState(GAME_STATE_CAST_RUN);
    EXPECT_FALSE(w.manager->LongAbsenceCheck());
    // Nothing is reported while the check waits, so the event is sent once the player is back at
    // the lake and not before.
    EXPECT_TRUE(w.fake.analytics->events.empty());

    w.SetState(GAME_STATE_FISHING_RUN);
    EXPECT_TRUE(w.manager->LongAbsenceCheck());
    ASSERT_EQ(w.fake.analytics->events.size(), 1u);
    EXPECT_EQ(IntParam(w.fake.analytics->events[0], "Timespan in Days"), 15);

    // A player who never played before has nothing to measure.
    TriggerWorld fresh;
    // A last play time of 0 means that there is none. Taken as a real time it would give an
    // absence of many years.
    fresh.manager->lastPlayTime = 0;
    EXPECT_FALSE(fresh.manager->LongAbsenceCheck());
}

TEST(PendingProTipCheck, TheLandingsTipOpensOnceBackAtTheLake) {
    TriggerWorld w;
    w.manager->proTipPending = true;
    w.manager->pendingProTipType = TUTORIAL_TYPE_PRO_TIP_UPGRADE_ATTRACTANT;
    // The tip is raised while a fish is being landed, so the check has to hold it through the
    // cleanup state without losing the flag.
    w.SetState(GAME_STATE_FIGHT_FISH_CLEANUP);
    EXPECT_FALSE(w.manager->PendingProTipCheck());
    EXPECT_TRUE(w.manager->proTipPending);

    w.SetState(GAME_STATE_FISHING_RUN);
    EXPECT_TRUE(w.manager->PendingProTipCheck());
    EXPECT_EQ(w.OpenPage(), TUTORIAL_TYPE_PRO_TIP_UPGRADE_ATTRACTANT);
    // The flag is cleared when the page opens, which is why the check after closing finds nothing
    // to do.
    EXPECT_FALSE(w.manager->proTipPending);
    w.ClosePage();
    EXPECT_FALSE(w.manager->PendingProTipCheck());
}

TEST(FindAFishClosed, BringsTheLessonsOneFishNowAndTheSlideHint) {
    TriggerWorld w;
    w.Profile().tutorialDone.fill(false);
    auto text = w.world.CreateObject("HintText", w.canvas);
    text->AddComponent<engine::Text>();
    text->SetActive(false);
    w.manager->gestureHintText = text;
    // Starting with no spawn times makes the one entry found below the one that the handler added.
    w.manager->fishSpawnTimes.clear();
    w.gestureHint->SetActive(false);

    // The handler is called directly, without opening the page. Running it twice by hand is how
    // the test reaches the repeated close.
    w.manager->FindAFishClosed(w.gestureHint->transform());
    ASSERT_EQ(w.manager->fishSpawnTimes.size(), 1u);
    EXPECT_EQ(w.manager->fishSpawnTimes[0], kNow) << "due at once";
    EXPECT_TRUE(w.manager->slideHintShown);
    EXPECT_TRUE(w.gestureHint->activeSelf());
    EXPECT_TRUE(text->activeSelf());
    EXPECT_EQ(text->GetComponent<engine::Text>()->text(),
              "Slide LEFT and RIGHT\nto Find a Splash!");

    // A second close never puts a second fish on the lesson's lake.
    w.manager->FindAFishClosed(w.gestureHint->transform());
    EXPECT_EQ(w.manager->fishSpawnTimes.size(), 1u);
}

}  // namespace
