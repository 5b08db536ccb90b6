/*
 * Runs tutorial lessons in a simulated world and checks their pages, pointers and demonstrations,
 * and the state they leave in the manager. A test opens a kind, asks for the next page by a tap or
 * a direct call, and then steps a frame, because the request takes effect only on the following
 * one; leaving the last page closes the popup. The catalogue of pages is built at the popup's
 * first opening, so the profile values it depends on are set before that and edits to its pages
 * come after. Loops over cases build a new world each time, so every case starts with a popup that
 * has not yet woken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio_clip_ids.h"
#include "core/fishing_tutorial_type.h"
#include "engine/ui_raycast.h"
#include "fishing/filling_bar_script.h"
#include "fishing/image_array_script.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "tests/ui/tutorial_world.h"
#include "ui/popup_talent_upgrades_script.h"
#include "ui/tutorial_access.h"

namespace {

using ui_test::ButtonAt;
using ui_test::Shown;
using ui_test::TraceLog;
using ui_test::TutorialWorld;

// Built from the clip constant, so the expected line follows if the clip's number changes.
const std::string kPageCloseSound = "sound clip=" + std::to_string(AUDIO_CLIP_PAGE_CLOSE);

// Stands in for a popup that is still to come: writes down the messages it is sent.
class MessageRecorder : public engine::Component {
  public:
    // Registers one handler for one name. The handler keeps its own copy of the name, since it
    // runs long after this call has returned and the caller's string may be gone.
    void Listen(const std::string& name) {
        RegisterMessage(name, [this, name](const engine::MessageArg& arg) {
            // The pointer is null when the argument holds no bool. A message "Done" is noted as
            // "Done(true)" or "Done(false)" with a bool and as plain "Done" without one, so an
            // expected plain name also checks that no bool came along.
            const bool* flag = engine::MessageArgAs<bool>(arg);
            heard.push_back(name + (flag ? (*flag ? "(true)" : "(false)") : ""));
        });
    }
    std::vector<std::string> heard;
};

// Gives -1 when no sequence is current, which can't be mistaken for the first page, index 0.
int PageIndex(const PopupTutorialMain& popup) {
    return popup.catalogue.currentSequence ? popup.catalogue.currentSequence->pageIndex : -1;
}

TEST(TutorialPopup, OpensOnTheKindsFirstPageWithItsTextsBackgroundAndNextButton) {
    TutorialWorld w;
    w.Open(TUTORIAL_TYPE_FRIEND_BATTLE_HELP);
    PopupTutorialMain& popup = *w.tutorial;
    ASSERT_TRUE(popup.isOpen);
    EXPECT_EQ(popup.GetCurrentTutorialType(), TUTORIAL_TYPE_FRIEND_BATTLE_HELP);
    EXPECT_EQ(OpenTutorialKind(*w.manager), TUTORIAL_TYPE_FRIEND_BATTLE_HELP);
    // The expected texts come from the catalogue itself, so rewording a page doesn't break the
    // test; what is checked is that the popup displays that page.
    const TutorialPage& first =
        popup.catalogue.sequences[TUTORIAL_TYPE_FRIEND_BATTLE_HELP].pages[0];
    EXPECT_EQ(popup.headingText->text(), first.heading);
    EXPECT_EQ(popup.bodyText->text(), first.body);
    EXPECT_EQ(popup.footerText->text(), first.footer);
    EXPECT_TRUE(Shown(popup.backgroundDark1) && Shown(popup.backgroundDark2));
    EXPECT_FALSE(Shown(popup.backgroundNormal1) || Shown(popup.backgroundBlack2));
    EXPECT_TRUE(popup.nextButton->gameObject().activeSelf());
    // The rod target goes while the tutorial talks.
    EXPECT_FALSE(w.RodTargetShown());
}

TEST(TutorialPopup, NextPlaysTheCloseSoundForceIsSilentAndEachAdvancesOnTheFollowingFrame) {
    TraceLog trace;
    TutorialWorld w;
    w.Open(TUTORIAL_TYPE_FRIEND_BATTLE_HELP);
    w.Frames(20);
    trace.Clear();

    w.Tap(*ButtonAt(*w.tutorial, "NextButton"));
    EXPECT_EQ(trace.Of("sound"), std::vector<std::string>{kPageCloseSound});
    // The sound belongs to the press, the page change to the next frame: the index is still 0 here
    // and becomes 1 only after one more step.
    EXPECT_EQ(PageIndex(*w.tutorial), 0);
    w.Frames(1);
    EXPECT_EQ(PageIndex(*w.tutorial), 1);

    trace.Clear();
    w.tutorial->ForceButtonPressedNext();
    w.tutorial->ForceButtonPressedNext();
    // The third request goes through the manager instead of the popup, and it must merge with the
    // two direct ones.
    ForceTutorialNextIfOpen(*w.manager);
    EXPECT_EQ(PageIndex(*w.tutorial), 1);
    w.Frames(1);
    // Three requests in one frame leave one page.
    EXPECT_EQ(PageIndex(*w.tutorial), 2);
    EXPECT_TRUE(trace.Of("sound").empty());

    // Index 2 is the last page of this kind, so one more request closes the popup instead of
    // advancing.
    w.tutorial->ForceButtonPressedNext();
    w.Frames(1);
    EXPECT_FALSE(w.tutorial->isOpen);
    EXPECT_EQ(OpenTutorialKind(*w.manager), -1);
    EXPECT_TRUE(w.RodTargetShown());
    EXPECT_EQ(w.manager->openPopupCount, 0);
}

TEST(TutorialPopup, GoToTalentsLeavesThePageAndAsksForTheTalentsNext) {
    TraceLog trace;
    TutorialWorld w;
    w.Open(TUTORIAL_TYPE_FRIEND_BATTLE_HELP);
    trace.Clear();
    w.tutorial->ButtonPressedGoToTalents();
    // The request for the talents is set during the call, whereas the page turns a frame later
    // like any other advance.
    EXPECT_TRUE(w.manager->pendingTalentsPopup);
    EXPECT_EQ(PageIndex(*w.tutorial), 0);
    w.Frames(1);
    EXPECT_EQ(PageIndex(*w.tutorial), 1);
    EXPECT_TRUE(trace.Of("sound").empty());
}

TEST(TutorialPopup, LeavingTheLastPageRunsItsNextCallbackBeforeTheCloseCallback) {
    TutorialWorld w;
    // Serves as a probe: the last page's next callback clears this flag, and the close callback
    // copies whatever it finds. A false copy therefore proves that the page's callback ran first.
    w.manager->goFishPending = true;
    // Starts as true so that a close callback that never runs can't pass for the right order.
    bool pendingAtClose = true;
    int closes = 0;
    w.Open(TUTORIAL_TYPE_NOW_GO_OUT_AND_FISH, [&](engine::Transform&) {
        pendingAtClose = w.manager->goFishPending;
        ++closes;
    });
    w.tutorial->ForceButtonPressedNext();
    w.Frames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(pendingAtClose);
}

TEST(TutorialPopup, AKindWithoutPagesClosesOnTheNextFrameWithoutRunningAPageCallback) {
    // Covers the range on both sides: the number of kinds itself, a value expected to lie far
    // above it, and two negative ones. None may be used as an index into the catalogue's
    // sequences.
    for (int kind : {static_cast<int>(MAX_NUM_TUTORIAL_TYPES), 500, -1, -40}) {
        TutorialWorld w;
        // A kind shown before: its pages must not be the ones advanced through.
        w.Open(TUTORIAL_TYPE_NOW_GO_OUT_AND_FISH);
        w.tutorial->ForceButtonPressedNext();
        w.Frames(1);
        ASSERT_FALSE(w.tutorial->isOpen);

        // Set again after the first lesson has ended. If the kind without pages advanced through
        // the earlier lesson's pages, their callback would clear the flag and the check at the end
        // of the loop would fail.
        w.manager->goFishPending = true;
        int closes = 0;
        w.Open(kind, [&closes](engine::Transform&) { ++closes; });
        EXPECT_TRUE(w.tutorial->isOpen) << kind;
        // The current kind stays at the last one that had pages; the unknown number is not taken
        // over.
        EXPECT_EQ(w.tutorial->GetCurrentTutorialType(), TUTORIAL_TYPE_NOW_GO_OUT_AND_FISH) << kind;
        w.Frames(1);
        EXPECT_FALSE(w.tutorial->isOpen) << kind;
        // The caller still gets its close callback, exactly once, so code waiting for the lesson
        // to end is not left hanging.
        EXPECT_EQ(closes, 1) << kind;
        EXPECT_TRUE(w.manager->goFishPending) << kind;
        EXPECT_EQ(w.manager->openPopupCount, 0) << kind;
    }
}

TEST(TutorialPopup, APageScaleIsUndoneOnTheNextButtonAndThePlainPointers) {
    TutorialWorld w;
    // The popup wakes (and builds its catalogue) at its first opening.
    w.Open(TUTORIAL_TYPE_CATCH_ANOTHER_FISH);
    w.tutorial->ForceButtonPressedNext();
    w.Frames(1);
    PopupTutorialMain& popup = *w.tutorial;
    // A reference into the live catalogue, not a copy: the edits below are what the second opening
    // reads.
    TutorialPage& page = popup.catalogue.sequences[TUTORIAL_TYPE_CATCH_ANOTHER_FISH].pages[0];
    page.pageScale = 0.5f;
    page.offsetX = 30.0f;
    page.offsetY = -40.0f;

    w.Open(TUTORIAL_TYPE_CATCH_ANOTHER_FISH);
    w.Frames(30);
    // The button sits on the scaled panel, so it gets the inverse: 1 / 0.5 = 2, and 2 * 0.5 gives
    // it its normal size on screen. The pointers get the same factor on top of their own base
    // scale.
    EXPECT_FLOAT_EQ(popup.nextButton->transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(popup.arrowImage->transform().localScale().x, 2.0f * popup.pointerBaseScale.x);
    EXPECT_FLOAT_EQ(popup.handImage->transform().localScale().y, 2.0f * popup.pointerBaseScale.y);
    // The scale-in settles on the first page's scale.
    EXPECT_FLOAT_EQ(popup.transform().localScale().x, 0.5f);
    // The offsets are added to the panel's home position as they stand: 30 stays 30 and is not
    // halved by the page scale.
    EXPECT_FLOAT_EQ(popup.transform().localPosition().x, popup.panelHome.x + 30.0f);
    EXPECT_FLOAT_EQ(popup.transform().localPosition().y, popup.panelHome.y - 40.0f);
}

TEST(TutorialPopup, TheRodTargetStaysHiddenOnlyAfterTheTwoBonusRoundsThatKeepIt) {
    const struct {
        int kind;
        bool shownAfter;
    } cases[] = {{TUTORIAL_TYPE_SKEETER_SWAT_BONUS, false},
                 {TUTORIAL_TYPE_BOBBING_BOBBER_BONUS_FIRST_TIME, false},
                 {TUTORIAL_TYPE_TARGET_TIME_BONUS_FIRST_TIME, true},
                 {TUTORIAL_TYPE_CATCH_ANOTHER_FISH, true}};
    for (const auto& c : cases) {
        TraceLog trace;
        TutorialWorld w;
        // The bonus round's own screen lies under its lesson.
        w.manager->PushScreenOntoStack();
        w.Open(c.kind);
        EXPECT_FALSE(w.RodTargetShown()) << c.kind;
        // The limit of five keeps a lesson that never closes from looping forever; the assertion
        // after the loop then reports it.
        for (int i = 0; i < 5 && w.tutorial->isOpen; ++i) {
            w.tutorial->ForceButtonPressedNext();
            w.Frames(1);
        }
        ASSERT_FALSE(w.tutorial->isOpen) << c.kind;
        EXPECT_EQ(w.RodTargetShown(), c.shownAfter) << c.kind;
        // The music check is for the bonus kinds alone. The log was never cleared, so the two
        // lines are all the music of the whole case, opening included.
        if (c.kind != TUTORIAL_TYPE_CATCH_ANOTHER_FISH) {
            // The bonus rounds' lessons play their music and stop it when they end.
            EXPECT_EQ(trace.Of("music"),
                      (std::vector<std::string>{"music play=0 track=11", "music play=4 track=11"}))
                << c.kind;
        }
        // The next kind restores it again.
        w.manager->PopScreenOffStack();
        // Hidden by hand so that the last check means something in every case: where the target
        // had already come back, it would otherwise pass without the next lesson doing anything.
        w.manager->rodTarget->SetActive(false);
        w.Open(TUTORIAL_TYPE_CATCH_ANOTHER_FISH);
        w.tutorial->ForceButtonPressedNext();
        w.Frames(1);
        EXPECT_TRUE(w.RodTargetShown()) << c.kind;
    }
}

TEST(TutorialPopup, TheLessonsOfPopupsStillToComeReachThemByMessage) {
    const struct {
        int kind;
        engine::Handle<engine::SceneObject> GameManagerScript::*popup;
        const char* message;
        const char* heard;
    } cases[] = {
        {TUTORIAL_TYPE_SKEETER_SWAT_BONUS, &GameManagerScript::skeeterSwatBonusPopup,
         "TutorialComplete", "TutorialComplete"},
        {TUTORIAL_TYPE_BOBBING_BOBBER_BONUS_FIRST_TIME, &GameManagerScript::bobbingBobberBonusPopup,
         "BobbingBobberBonusTutorialComplete", "BobbingBobberBonusTutorialComplete"},
        {TUTORIAL_TYPE_TARGET_TIME_BONUS_FIRST_TIME, &GameManagerScript::targetTimeBonusPopup,
         "TargetTimeBonusTutorialComplete", "TargetTimeBonusTutorialComplete"},
    };
    for (const auto& c : cases) {
        TutorialWorld w;
        auto stand = w.world.CreateObject("StandIn");
        auto recorder = stand->AddComponent<MessageRecorder>();
        // Only the row's own message is registered, so one sent under another name leaves the list
        // empty and fails the comparison.
        recorder->Listen(c.message);
        (*w.manager).*c.popup = stand;
        w.Open(c.kind);
        for (int i = 0; i < 3 && w.tutorial->isOpen; ++i) {
            w.tutorial->ForceButtonPressedNext();
            w.Frames(1);
        }
        // Comparing the whole list also catches a message sent twice.
        EXPECT_EQ(recorder->heard, std::vector<std::string>{c.heard}) << c.kind;
    }
}

TEST(TutorialPopup, TheRodButtonPagePointsAtTheButtonFromBesideItAndWaitsForItsPress) {
    TutorialWorld w;
    // The tilt is there to show that the pointer doesn't take it over: its angle is expected at
    // 180 degrees, not at 210 or 150.
    w.rodButton->transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    w.manager->rodRanges = {10.0f, 20.0f};
    // As the fishing run opens the page: the step counts as seen and the rod button appears.
    MarkTutorialStepDone(*GameManagerScript::profile,
                         FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE);
    w.Open(TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE);
    w.manager->ShowSideArea(true);
    // The pointer stands beside its target once the panel has scaled in.
    w.Frames(20);
    PopupTutorialMain& popup = *w.tutorial;

    ASSERT_TRUE(popup.activePointer);
    EXPECT_EQ(popup.activePointer.get(), popup.arrowScalingImage.get());
    EXPECT_TRUE(popup.arrowScalingImage->gameObject().activeSelf());
    EXPECT_FALSE(popup.arrowImage->gameObject().activeSelf());
    // Over the button, not on it: the words on and around it stay readable.
    const engine::Rect pointer = popup.activePointer->rectTransform()->screenRect();
    const engine::Rect button = w.rodButton->rectTransform()->screenRect();
    // Y grows upwards here, so the pointer's lower edge must lie at or above the button's upper
    // edge, with a gap smaller than the pointer is high. With the button's top at 200 and a
    // pointer 80 high, the lower edge may be anywhere from 200 up to, but not including, 280.
    EXPECT_GE(pointer.min.y, button.max().y);
    EXPECT_LT(pointer.min.y - button.max().y, pointer.height());
    EXPECT_NEAR(pointer.center().x, button.center().x, 1.0f);
    // Turned round to point down at it.
    EXPECT_NEAR(popup.activePointer->transform().localEulerAngles().z, 180.0f, 1e-3f);

    // Next is hidden; the rod button alone takes the touch, through the popup and its pointer.
    EXPECT_FALSE(popup.nextButton->gameObject().activeSelf());
    EXPECT_TRUE(w.rodButton->interactable());
    EXPECT_FALSE(w.gemsButton->interactable());
    EXPECT_TRUE(w.manager->firstRunState.rodButtonIntroduced);
    EXPECT_TRUE(Shown(w.manager->rodHint));
    const glm::vec2 centre = w.rodButton->rectTransform()->screenRect().center();
    // The topmost hit at the button's centre is the button's own image. A popup or pointer graphic
    // that took touches would be returned instead, and the player could not get past this page.
    EXPECT_EQ(engine::RaycastUI(w.world, centre).get(),
              w.rodButton->gameObject().GetComponent<engine::Image>().get());

    // The press closes the lesson within the call, without a frame in between, and also ends the
    // introduction state.
    w.manager->ButtonPressedRod();
    EXPECT_FALSE(popup.isOpen);
    EXPECT_FALSE(w.manager->firstRunState.rodButtonIntroduced);
}

TEST(TutorialPopup, TheWaitPagesMakeOnlyTheirOwnButtonPressable) {
    const struct {
        int kind;
        // Points to a member of TutorialWorld, so that the row can pick the button out of
        // whichever world the loop has just built.
        engine::Handle<engine::Button> TutorialWorld::*button;
    } cases[] = {{TUTORIAL_TYPE_PRESS_ACHIEVEMENT_BUTTON, &TutorialWorld::achievementsButton},
                 {TUTORIAL_TYPE_CHOOSE_SPOTS, &TutorialWorld::lakesButton},
                 {TUTORIAL_TYPE_BUY_GEAR, &TutorialWorld::gearButton},
                 {TUTORIAL_TYPE_BUY_GEMS_BUTTON, &TutorialWorld::gemsButton},
                 {TUTORIAL_TYPE_CATCHEM_REWARDS, &TutorialWorld::catchemButton},
                 {TUTORIAL_TYPE_REMEMBER_TALENTS, &TutorialWorld::talentButton}};
    for (const auto& c : cases) {
        TutorialWorld w;
        w.Open(c.kind);
        w.Frames(20);
        const engine::Handle<engine::Button>& wanted = w.*c.button;
        EXPECT_TRUE(wanted->interactable()) << c.kind;
        EXPECT_FALSE(w.tutorial->nextButton->gameObject().activeSelf()) << c.kind;
        // The rod button is no row's target, so it stands for the buttons that must be locked.
        // After the close it has to answer again, which shows that the lock is lifted with the
        // lesson.
        EXPECT_FALSE(w.rodButton->interactable()) << c.kind;
        // The pointer is on the button it waits for.
        ASSERT_TRUE(w.tutorial->activePointer) << c.kind;
        // Only x is compared, because the pointer stands beside its button and differs from it in
        // y.
        EXPECT_NEAR(w.tutorial->activePointer->transform().position().x,
                    wanted->transform().position().x, 1e-3f)
            << c.kind;
        // The popup that button opens moves the tutorial on.
        ForceTutorialNextIfOpen(*w.manager);
        w.Frames(1);
        EXPECT_FALSE(w.tutorial->isOpen) << c.kind;
        EXPECT_TRUE(w.rodButton->interactable()) << c.kind;
    }
}

TEST(TutorialPopup, TheTalentTestGroupIsReadFromTheProfileWhenThePopupFirstWakes) {
    const struct {
        SHOW_TALENT_TUTORIAL group;
        std::size_t contestPages;
    } cases[] = {{SHOW_TALENT_TUTORIAL_AFTER_FIRST_FISH, 2u},
                 {SHOW_TALENT_TUTORIAL_AFTER_2ND_LEVEL, 1u}};
    for (const auto& c : cases) {
        TutorialWorld w;
        // Has to be set before Open, which wakes the popup and fixes the page list. With a shared
        // world the second group would still get the first one's pages.
        GameManagerScript::profile->talentTutorialTiming = c.group;
        w.Open(TUTORIAL_TYPE_PRESS_DAILY_CONTEST);
        EXPECT_EQ(w.tutorial->catalogue.currentSequence->pages.size(), c.contestPages);
    }
}

TEST(TutorialPopup, TheTargetTimeScoringPageShowsWhatTheFacesAreWorthAtTheHighestLake) {
    const struct {
        int highestLake;
        const char* coins;
        const char* x;
    } cases[] = {
        {0, "+ 50", "- 100"}, {1, "+ 75", "- 150"}, {3, "+ 100", "- 200"}, {5, "+ 200", "- 400"}};
    for (const auto& c : cases) {
        TutorialWorld w;
        // Unlocks every lake up to the highest, as in a played profile: 3 opens lakes 0, 1, 2 and
        // 3 and expects "+ 100" and "- 200". In each row the x costs twice what the coin brings,
        // while the gem stays at "+ 1".
        for (int lake = 0; lake <= c.highestLake; ++lake) {
            GameManagerScript::profile->lakeUnlocked[static_cast<std::size_t>(lake)] = 1;
        }
        w.Open(TUTORIAL_TYPE_TARGET_TIME_BONUS_FIRST_TIME);
        w.tutorial->ForceButtonPressedNext();
        w.Frames(1);
        ASSERT_EQ(PageIndex(*w.tutorial), 1);
        EXPECT_TRUE(Shown(w.tutorial->targetTimeScoring));
        EXPECT_EQ(w.tutorial->gemPointsText->text(), "+ 1");
        EXPECT_EQ(w.tutorial->coinPointsText->text(), c.coins) << c.highestLake;
        EXPECT_EQ(w.tutorial->xPointsText->text(), c.x) << c.highestLake;
        // Leaving the scoring page has to hide the panel again, or it would lie over whatever
        // comes next.
        w.tutorial->ForceButtonPressedNext();
        w.Frames(1);
        EXPECT_FALSE(Shown(w.tutorial->targetTimeScoring));
    }
}

TEST(TutorialPopup, TheFightMeterDemonstrationTogglesTheReelAndItsHintsThenHidesItself) {
    TutorialWorld w;
    w.Open(TUTORIAL_TYPE_FIGHT_FISH);
    w.tutorial->ForceButtonPressedNext();
    w.Frames(1);
    PopupTutorialMain& popup = *w.tutorial;
    auto reel = popup.reelIcon->gameObject().GetComponent<ImageArrayScript>();
    ASSERT_TRUE(reel);
    ASSERT_TRUE(Shown(popup.fightMeterDemoRoot));
    EXPECT_EQ(reel->imageIndex, 0);
    EXPECT_TRUE(popup.fightMeterDemo->gameObject().activeSelf());

    // The animation's steps end each second: on, off, on. Looked at half way between them.
    const int expected[] = {1, 0, 1};
    // Shifts the samples to half way between the steps. The loop looks at about 1.5, 2.5 and 3.5
    // seconds, after the changes at 1, 2 and 3, so a frame more or less can't tip a result.
    w.Seconds(0.5);
    for (int step = 0; step < 3; ++step) {
        w.Seconds(1.0);
        EXPECT_EQ(reel->imageIndex, expected[step]) << step;
        EXPECT_EQ(popup.reelOnHint->gameObject().activeSelf(), expected[step] == 1) << step;
        EXPECT_EQ(popup.reelOffHint->gameObject().activeSelf(), expected[step] == 0) << step;
        EXPECT_FALSE(popup.fightMeterDemo->gameObject().activeSelf()) << step;
    }
    // Now at about 4.5 seconds, past the end of the last step, when the root and both hints have
    // to be gone.
    w.Seconds(1.0);
    EXPECT_FALSE(Shown(popup.fightMeterDemoRoot));
    EXPECT_FALSE(popup.reelOnHint->gameObject().activeSelf());
    EXPECT_FALSE(popup.reelOffHint->gameObject().activeSelf());

    // The next page starts it over from the reel off.
    w.tutorial->ForceButtonPressedNext();
    w.Frames(1);
    EXPECT_TRUE(Shown(popup.fightMeterDemoRoot));
    // The last sample had the reel on, index 1, so a 0 here shows that the demonstration was reset
    // and not just made visible again.
    EXPECT_EQ(reel->imageIndex, 0);
}

TEST(TutorialPopup, TheSetHookDemonstrationsComeAndGoWithTheirPages) {
    TutorialWorld w;
    w.Open(TUTORIAL_TYPE_TRY_AGAIN_SET_HOOK_2);
    PopupTutorialMain& popup = *w.tutorial;
    // The first page shows two of the pieces together and leaves the third hidden, so the pieces
    // are switched one by one and not as a group.
    EXPECT_TRUE(Shown(popup.setHookDemoA) && Shown(popup.setHookDemoB));
    EXPECT_FALSE(Shown(popup.setHookDemoC));
    popup.ForceButtonPressedNext();
    w.Frames(1);
    EXPECT_FALSE(Shown(popup.setHookDemoA) || Shown(popup.setHookDemoB));
}

// The game may close a lesson on a page that shows a demonstration (the fish gets away, another
// page takes over): its meters go with it and the next lesson opens on the water alone.
TEST(TutorialPopup, ALessonClosedOnADemonstrationPageTakesItsDemonstrationAway) {
    struct Case {
        const char* name;
        int kind;
        // How many pages to leave before the demonstration is up. The fight meter appears on the
        // second page, hence 1; the hook lessons show theirs at once, hence 0.
        int pagesBefore;
    };
    const Case cases[] = {
        {"set hook, first and second zone", TUTORIAL_TYPE_TRY_AGAIN_SET_HOOK_1, 0},
        {"set hook, second zone", TUTORIAL_TYPE_TRY_AGAIN_SET_HOOK_2, 0},
        {"fight meter", TUTORIAL_TYPE_FIGHT_FISH, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialWorld w;
        w.Open(c.kind);
        for (int page = 0; page < c.pagesBefore; ++page) {
            w.tutorial->ForceButtonPressedNext();
            w.Frames(1);
        }
        PopupTutorialMain& popup = *w.tutorial;
        const std::vector<engine::Handle<engine::SceneObject>> pieces = {
            popup.setHookDemoA, popup.setHookDemoB, popup.setHookDemoC, popup.setHookDemoD,
            popup.fightMeterDemoRoot};
        // Reads the state anew at each call, so the same check serves before the close, after it
        // and in the next lesson. The reel hints are asked separately because they are images, not
        // scene object handles like the pieces.
        const auto anyShown = [&] {
            bool shown = popup.reelOnHint->gameObject().activeSelf() ||
                         popup.reelOffHint->gameObject().activeSelf();
            for (const auto& piece : pieces) shown = shown || Shown(piece);
            return shown;
        };
        // Half a step into the fight demonstration a hint is up as well.
        w.Seconds(1.5);
        // Without this the checks for nothing shown would also pass for a demonstration that never
        // appeared.
        ASSERT_TRUE(anyShown());

        // Closes from the game's side, without a request for the next page, so the clean-up can't
        // depend on leaving the page in the usual way.
        CloseTutorialIfOpen(*w.manager);
        w.Frames(2);
        EXPECT_FALSE(popup.isOpen);
        EXPECT_FALSE(anyShown());

        // The next lesson, one without demonstrations, shows none.
        w.Open(TUTORIAL_TYPE_FRIEND_BATTLE_HELP);
        w.Frames(1);
        ASSERT_TRUE(popup.isOpen);
        // Catches a piece that the close hid but the next opening would switch on again.
        EXPECT_FALSE(anyShown());
    }
}

}  // namespace

TEST(TutorialPopup, TheShortFindAFishLessonGivesTheRodButtonBackAsTheCastingPageWould) {
    TutorialWorld w;
    // The lesson differs with this setting, so the test stops here if the world no longer starts
    // with it.
    ASSERT_TRUE(w.manager->condensedTutorial);
    w.Open(TUTORIAL_TYPE_FIND_A_FISH);
    w.Frames(20);
    // The rod pages before it left the rod button locked.
    w.rodButton->SetInteractable(false);
    // The lock is set after the opening and just before this press, so the button can only be free
    // at the end because the lesson released it.
    w.tutorial->ButtonPressedNext();
    w.Frames(2);
    // The second page teaches the cast, so the casting page never comes.
    EXPECT_TRUE(TutorialStepDone(*GameManagerScript::profile,
                                 FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_HOW_TO_CAST));
    EXPECT_TRUE(w.rodButton->interactable());
}

TEST(TutorialPopup, TheLastTalentLessonShowsTheWholeTalentList) {
    TutorialWorld w;
    auto talentsObject = w.world.CreateObject("TalentsPopup");
    // The popup stays closed during the test. The final check asks for the list's own active flag,
    // which doesn't depend on whether its parent is shown.
    talentsObject->SetActive(false);
    auto talents = talentsObject->AddComponent<PopupTalentUpgradesScript>();
    auto list = w.world.CreateObject("AllButHeartyFisherman", talentsObject);
    list->SetActive(false);
    talents->allButHeartyFisherman = list;
    // The manager holds the scene object, not the script, and it must be in place before the
    // lesson opens, as the lesson finds the list through it.
    w.manager->talentUpgradesPopup = talentsObject;

    w.Open(TUTORIAL_TYPE_UPGRADE_TALENT_POST);
    w.Frames(1);
    EXPECT_TRUE(list->activeSelf());
}
