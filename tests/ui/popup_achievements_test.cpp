/*
 * Drives the achievements popup in a simulated UI world and checks what it shows, what it pays and
 * when it may close. A test writes the achievement row and its progress straight into the profile,
 * opens the popup, runs frames so that the popup can react, and then taps buttons or calls their
 * handlers. Profile and session belong to GameManagerScript, so tests and popup meet in the same
 * objects. Claiming and skipping also start a statistics upload, and the popup stays blocked until
 * a test writes its result and runs another frame. The later tests let the game open the popup by
 * itself and vary the conditions for that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio_clip_ids.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "tests/ui/tutorial_probe.h"

namespace {

using ui_test::ButtonAt;
using ui_test::PopupWorld;
using ui_test::Shown;
using ui_test::TraceLog;

// Returns a reference, so an assignment in a test changes the profile held by GameManagerScript
// itself. The pointer is dereferenced unchecked, so a PopupWorld has to be built before the first
// call, as the tests here do.
PlayerProfile& Profile() {
    return *GameManagerScript::profile;
}
SessionRecord& Session() {
    return *GameManagerScript::session;
}

// An empty handle counts as not shown. The check reads the part's own active flag, so a part under
// a hidden parent still counts as shown.
template <class T>
bool Shown(const engine::Handle<T>& part) {
    return part && part->gameObject().activeSelf();
}

// The profile at row `id` with `value` progress, the popup opened with `param` and scaled in.
void OpenAt(PopupWorld& w, int id, int value, int param = PopupAchievementsScript::kOpenPlain) {
    // The row and its progress go in before Open. In the other order the popup would open on
    // whatever row the profile held before.
    Profile().achievementID = id;
    Profile().achievementValue = value;
    w.Open(*w.achievements, false, param);
    w.Frames(15);
}

// The statistics upload the popup waits for comes back.
void UploadEnds(bool ok) {
    // Writes just the session fields, with 1 for success and -1 for failure. The popup notices
    // them while a frame runs, so callers follow this with w.Frames(1) before they check anything.
    Session().statsUploadPending = false;
    Session().statsUploadTicket = -1;
    Session().statsUploadResult = ok ? 1 : -1;
}

engine::Button& Button(PopupWorld& w, const char* name) {
    // Buttons sit either directly under MainPanel or one level down in its ButtonGroup, so both
    // paths are tried and callers need to know just the name.
    engine::Handle<engine::Button> button =
        ButtonAt(*w.achievements, std::string("MainPanel/") + name);
    if (!button) button = ButtonAt(*w.achievements, std::string("MainPanel/ButtonGroup/") + name);
    EXPECT_TRUE(button) << name;
    return *button;
}

// The trace carries the clip's number, not its name, hence the cast. The text has to match the
// trace line exactly.
std::string SoundLine(AUDIO_CLIP clip) {
    return "sound clip=" + std::to_string(static_cast<int>(clip));
}

TEST(AchievementsPopup, ShowsTheCurrentRowsProgressWithTheClaimOffButShown) {
    PopupWorld w;
    OpenAt(w, 0, 0);  // 11 lb of bass, 500 coins
    const auto& p = *w.achievements;
    EXPECT_TRUE(p.isOpen);
    EXPECT_TRUE(Shown(p.mainPanel));
    EXPECT_FALSE(Shown(p.introObject));
    EXPECT_EQ(p.descriptionText->text(), "Catch 11 lb of Bass");
    EXPECT_EQ(p.progressText->text(), "0 lb 0 oz of 11 lb");
    EXPECT_TRUE(Shown(p.progressBarFill));
    // An empty bar is an active object of zero width, so visibility and width are checked
    // separately.
    EXPECT_FLOAT_EQ(p.progressBarFill->size().x, 0.0f);
    EXPECT_EQ(p.rewardAmountText->text(), "500");
    EXPECT_TRUE(Shown(p.coinsRewardIcon));
    EXPECT_FALSE(Shown(p.orbsRewardIcon));
    EXPECT_TRUE(Shown(p.claimButton));
    EXPECT_FALSE(p.claimButton->interactable());
    EXPECT_FALSE(Shown(p.completedGroup));
    for (const auto& button : {p.facebookButton, p.twitterButton, p.skipButton}) {
        EXPECT_FALSE(Shown(button));
    }
    EXPECT_FALSE(Shown(p.claimPointer));

    // Progress made while it is open shows at once, in pounds and ounces, the bar part full.
    Profile().achievementValue = 88;
    w.Frames(1);
    // Weight rows count progress in ounces: 88 oz is 5 lb 8 oz, and 11 lb is 176 oz, so the fill
    // is 88 / 176 = 0.5 of the background's width.
    EXPECT_EQ(p.progressText->text(), "5 lb 8 oz of 11 lb");
    EXPECT_FLOAT_EQ(p.progressBarFill->size().x, p.progressBarBackground->size().x * 0.5f);

    // A count row shows counts.
    w.Tap(Button(w, "QuitButton"));
    // The tap's close gets a frame to finish before the popup is opened again on another row.
    w.Frames(1);
    OpenAt(w, 3, 2);
    EXPECT_EQ(p.progressText->text(), "2 / 3");
}

TEST(AchievementsPopup, ClaimPaysOnceShowsTheNextRowAndWaitsForTheUpload) {
    PopupWorld w;
    TraceLog trace;
    Profile().coins = 40;
    OpenAt(w, 2, 5);  // 5 bass, 500 coins: complete
    auto& p = *w.achievements;
    EXPECT_TRUE(p.claimable);
    EXPECT_TRUE(Shown(p.completedGroup));
    EXPECT_TRUE(Shown(p.coinsCompletedIcon));
    EXPECT_EQ(p.coinsRewardText->text(), "500");
    EXPECT_EQ(p.statusText->text(), "Achievement Complete!");
    EXPECT_TRUE(Shown(p.claimPointer));
    EXPECT_TRUE(p.claimButton->interactable());

    // Cleared beforehand, so that finding it true after the tap proves that the claim switched it
    // back on.
    w.manager->autoShowAchievements = false;
    w.Tap(Button(w, "ClaimButton"));
    // 40 coins plus the row's 500 make 540. Progress must restart at 0 with the new row, because
    // the 5 left over from this one would already exceed the next goal of 3.
    EXPECT_EQ(Profile().coins, 540);
    EXPECT_EQ(Profile().achievementID, 3);
    EXPECT_EQ(Profile().achievementValue, 0);
    EXPECT_TRUE(w.manager->autoShowAchievements);
    EXPECT_TRUE(Session().statsUploadPending);
    EXPECT_TRUE(trace.Has(SoundLine(AUDIO_CLIP_HIT_03)));
    // The next row shows at once, but nothing can be pressed until the upload is through.
    EXPECT_EQ(p.descriptionText->text(), "Catch 3 Bass in a Row");
    EXPECT_TRUE(p.waitingForUpload);
    EXPECT_TRUE(Shown(p.waitingIndicator));
    EXPECT_FALSE(Shown(p.buttonGroup));
    EXPECT_FALSE(p.claimButton->interactable());

    // A second claim (the next row is even complete already) pays nothing while it waits.
    Profile().achievementValue = 3;
    // The button group is hidden and can't be tapped, so the handler is called directly. It has to
    // refuse by itself: row 3 at 3 of 3 would otherwise pay its 5 orbs and move on.
    p.ButtonPressedClaim();
    w.Frames(1);
    EXPECT_EQ(Profile().achievementID, 3);
    EXPECT_EQ(Profile().GetOrbs(), 0);
    EXPECT_FALSE(p.claimButton->interactable());

    // Close pressed while waiting takes effect once the upload is through.
    p.ButtonPressedOk();
    // Three frames with the upload still pending show that the close is really held back and not
    // just a frame late.
    w.Frames(3);
    EXPECT_TRUE(p.isOpen);
    UploadEnds(true);
    // This frame ends the wait and brings the buttons back. After the next one the remembered
    // close has been carried out, without a second press.
    w.Frames(1);
    EXPECT_FALSE(p.waitingForUpload);
    EXPECT_TRUE(Shown(p.buttonGroup));
    EXPECT_FALSE(Shown(p.waitingIndicator));
    w.Frames(1);
    EXPECT_FALSE(p.isOpen);
    EXPECT_FALSE(p.gameObject().activeSelf());
    // The count must return to 0, or the manager would go on counting a popup that is gone.
    EXPECT_EQ(w.manager->openPopupCount, 0);
}

TEST(AchievementsPopup, AFailedUploadIsAskedForAgainUntilOneGoesThrough) {
    PopupWorld w;
    OpenAt(w, 3, 3);  // 3 in a row, 5 orbs
    w.Tap(Button(w, "ClaimButton"));
    // The orbs are paid at the claim, before the outcome of the upload is known. The failures
    // below repeat the upload, not the payment.
    EXPECT_EQ(Profile().GetOrbs(), 5);
    // UploadEnds clears the pending flag, so finding it set again a frame later means that the
    // popup asked for a new upload. Three failures in a row show that it does not give up after
    // one retry.
    for (int attempt = 0; attempt < 3; ++attempt) {
        UploadEnds(false);
        w.Frames(1);
        EXPECT_TRUE(Session().statsUploadPending) << attempt;
        EXPECT_TRUE(w.achievements->waitingForUpload) << attempt;
    }
    UploadEnds(true);
    w.Frames(1);
    EXPECT_FALSE(w.achievements->waitingForUpload);
}

TEST(AchievementsPopup, AVisitCompletesItsRowAndASkipMovesOnWithoutPay) {
    {
        // Each part has a block of its own, so its world is gone before the next one is built.
        // They share the GameManagerScript statics.
        PopupWorld w;
        OpenAt(w, 8, 0);  // the Facebook row, 5 orbs
        auto& p = *w.achievements;
        EXPECT_TRUE(Shown(p.facebookButton));
        EXPECT_TRUE(Shown(p.skipButton));
        EXPECT_FALSE(Shown(p.twitterButton));
        EXPECT_TRUE(Shown(p.claimButton));
        EXPECT_FALSE(p.claimButton->interactable());
        EXPECT_FALSE(Shown(p.progressBarFill));

        w.Tap(Button(w, "FacebookButton"));
        // Must stop the test on failure, because the next line reads the first element.
        ASSERT_EQ(w.fake.urlOpener->opened.size(), 1u);
        EXPECT_NE(w.fake.urlOpener->opened[0].find("facebook"), std::string::npos);
        EXPECT_TRUE(p.claimable);
        EXPECT_FALSE(Shown(p.facebookButton));
        EXPECT_FALSE(Shown(p.skipButton));
        // The row is claimable straight after the visit. The button gets a frame to follow before
        // it is read and tapped.
        w.Frames(1);
        EXPECT_TRUE(p.claimButton->interactable());
        w.Tap(Button(w, "ClaimButton"));
        EXPECT_EQ(Profile().GetOrbs(), 5);
        EXPECT_EQ(Profile().achievementID, 9);
    }
    {
        PopupWorld w;
        OpenAt(w, 8, 0);
        w.Tap(Button(w, "SkipButton"));
        EXPECT_EQ(Profile().achievementID, 9);
        EXPECT_EQ(Profile().achievementValue, 0);
        // A skip moves to the next row and starts the upload just as a claim does; the 5 orbs are
        // the difference.
        EXPECT_EQ(Profile().GetOrbs(), 0);
        EXPECT_TRUE(w.achievements->waitingForUpload);
        EXPECT_TRUE(Session().statsUploadPending);
    }
    {
        // Nothing but a visit row can be skipped, whoever sends the message.
        PopupWorld w;
        OpenAt(w, 0, 30);
        // Without the check in the handler, this call would throw away the 30 oz already caught on
        // row 0.
        w.achievements->ButtonPressedSkip();
        EXPECT_EQ(Profile().achievementID, 0);
        EXPECT_FALSE(w.achievements->waitingForUpload);
    }
}

TEST(AchievementsPopup, ClosingOnAWaitingRewardStopsItOpeningByItself) {
    // Row 2 asks for 5 bass. At 5 a reward is left waiting, so closing turns the automatic opening
    // off; at 4 there is nothing to claim and the flag is still true afterwards.
    const struct {
        int value;
        bool autoShowAfter;
    } cases[] = {{5, false}, {4, true}};
    for (const auto& c : cases) {
        PopupWorld w;
        TraceLog trace;
        OpenAt(w, 2, c.value);
        w.Tap(Button(w, "QuitButton"));
        w.Frames(1);
        EXPECT_FALSE(w.achievements->isOpen) << c.value;
        EXPECT_EQ(w.manager->autoShowAchievements, c.autoShowAfter) << c.value;
        EXPECT_TRUE(trace.Has(SoundLine(AUDIO_CLIP_PAGE_CLOSE))) << c.value;
    }
}

TEST(AchievementsPopup, WithEveryAchievementTakenOnlyTheAllDoneTextShows) {
    PopupWorld w;
    // Row 296 lies past the last achievement and -4, further down, before the first, so both ends
    // of the range are covered.
    OpenAt(w, 296, 0);
    const auto& p = *w.achievements;
    EXPECT_TRUE(Shown(p.allDoneText));
    EXPECT_FALSE(Shown(p.panelText));
    EXPECT_FALSE(Shown(p.achievementPanel));
    EXPECT_FALSE(Shown(p.claimButton));
    for (const auto& button : {p.facebookButton, p.twitterButton, p.skipButton}) {
        EXPECT_FALSE(Shown(button));
    }
    // A bad index from the server reads the same way.
    w.Tap(Button(w, "QuitButton"));
    w.Frames(1);
    OpenAt(w, -4, 0);
    EXPECT_TRUE(Shown(p.allDoneText));
    EXPECT_FALSE(Shown(p.claimButton));
}

TEST(AchievementsPopup, TheTutorialMovesOnAndThePointerShowsEvenWithNothingToClaim) {
    PopupWorld w;
    // The probe and the header button have to be in place before OpenAt, because the popup deals
    // with the tutorial as it opens.
    auto tutorial = w.tutorial->gameObject().AddComponent<ui_test::TutorialProbe>();
    w.tutorial->gameObject().SetActive(true);
    auto header = w.world.CreateObject("HeaderButton1", w.canvas);
    header->AddComponent<engine::RectTransform>();
    auto headerButton = header->AddComponent<engine::Button>();
    w.manager->headerButtons[0] = header;

    OpenAt(w, 0, 0);
    EXPECT_TRUE(tutorial->AdvanceRequested());
    EXPECT_TRUE(Profile().achievementsTutorialShown);
    // Row 0 without progress leaves the pointer hidden in the plain case, so here it is the
    // tutorial that brings it out.
    EXPECT_TRUE(Shown(w.achievements->claimPointer));
    EXPECT_FALSE(headerButton->interactable());
}

TEST(AchievementsPopup, WithoutTheTutorialNothingIsMarkedShown) {
    PopupWorld w;
    OpenAt(w, 0, 0);
    EXPECT_FALSE(Profile().achievementsTutorialShown);
    EXPECT_FALSE(Shown(w.achievements->claimPointer));
}

// The fishing screen at the lake with a badge for the achievements button.
struct Lake {
    // Puts the game where the popup may open by itself. The constructor sets gameState, so a test
    // that needs another state must assign it after building the Lake.
    explicit Lake(PopupWorld& w) {
        w.OpenGame();
        w.manager->titlePageDismissed = true;
        w.manager->startupLakesCheck = false;
        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
        // Past the welcome page, which comes before everything else.
        GameManagerScript::profile->tutorialDone[TUTORIAL_TYPE_WELCOME] = true;
        badge = w.world.CreateObject("AchievementsBadge", w.canvas);
        // Starts hidden, so a badge seen later was switched on by the game or by the test itself.
        badge->SetActive(false);
        w.manager->achievementsBadge = badge;
    }
    engine::Handle<engine::SceneObject> badge;
};

TEST(AchievementsPopup, AReachedGoalOpensItWithTheIntroductionFirst) {
    PopupWorld w;
    TraceLog trace;
    Lake lake(w);
    Profile().achievementsTutorialShown = true;
    Profile().achievementID = 2;
    Profile().achievementValue = 5;
    w.Frames(2);
    const auto& p = *w.achievements;
    ASSERT_TRUE(p.isOpen);
    EXPECT_EQ(p.launchRecord.param, PopupAchievementsScript::kOpenGoalReached);
    EXPECT_FALSE(p.launchRecord.showDimmer);
    EXPECT_TRUE(Shown(p.introObject));
    EXPECT_FALSE(Shown(p.mainPanel));

    // Long enough for the introduction to play out, hand over to the main panel and put its burst
    // away.
    w.Frames(150);
    EXPECT_FALSE(Shown(p.introObject));
    EXPECT_TRUE(Shown(p.mainPanel));
    EXPECT_FALSE(Shown(p.burstObject));
    // The complete list of sounds is compared, so a wrong order, a repeat or an extra sound fails
    // as well as a missing one.
    const std::vector<std::string> sounds = trace.Of("sound");
    const std::vector<std::string> expected = {
        SoundLine(AUDIO_CLIP_GOAL_REACHED_IN), SoundLine(AUDIO_CLIP_GOAL_EXPLOSION),
        SoundLine(AUDIO_CLIP_GOAL_REACHED_OUT), SoundLine(AUDIO_CLIP_PAGE_OPEN)};
    EXPECT_EQ(sounds, expected);
}

TEST(AchievementsPopup, TheGoalReachedOpeningWaitsForItsConditions) {
    // The popup must stay closed in each case, while `badge` gives the expected badge separately.
    // With autoShow off, for example, the reward still waits, so the badge is on although nothing
    // opens.
    const struct {
        const char* what;
        int id;
        int value;
        bool tutorialShown;
        bool autoShow;
        GAME_STATE state;
        bool badge;
    } cases[] = {
        {"not complete", 2, 4, true, true, GAME_STATE_FISHING_RUN, false},
        {"achievements never shown: no badge", 2, 5, false, true, GAME_STATE_FISHING_RUN, false},
        {"closed on the waiting reward", 2, 5, true, false, GAME_STATE_FISHING_RUN, true},
        // The HUD leaves its badges alone while a fish is on: the badge stays as it was.
        {"a fish is on", 2, 5, true, true, GAME_STATE_FIGHT_FISH_RUN, true},
        {"a visit row shows the badge only", 8, 0, true, true, GAME_STATE_FISHING_RUN, true},
        {"every achievement taken", 296, 0, true, true, GAME_STATE_FISHING_RUN, false},
    };
    for (const auto& c : cases) {
        PopupWorld w;
        Lake lake(w);
        Profile().achievementsTutorialShown = c.tutorialShown;
        Profile().achievementID = c.id;
        Profile().achievementValue = c.value;
        w.manager->autoShowAchievements = c.autoShow;
        GameManagerScript::gameState = c.state;
        // Lake leaves the badge off, so it is switched on here; finding it still on afterwards
        // shows that it was left alone.
        if (c.state != GAME_STATE_FISHING_RUN) lake.badge->SetActive(true);
        w.Frames(3);
        EXPECT_FALSE(w.achievements->isOpen) << c.what;
        EXPECT_EQ(Shown(lake.badge), c.badge) << c.what;
    }
}

TEST(AchievementsPopup, TheButtonOpensItPlainlyWhateverTheState) {
    PopupWorld w;
    // This state holds back the automatic opening in the test above, and the button has to work in
    // spite of it.
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_RUN;
    w.manager->ButtonPressedAchievements();
    w.Frames(1);
    ASSERT_TRUE(w.achievements->isOpen);
    EXPECT_EQ(w.achievements->launchRecord.param, PopupAchievementsScript::kOpenPlain);
    EXPECT_FALSE(w.achievements->launchRecord.showDimmer);
    EXPECT_TRUE(Shown(w.achievements->mainPanel));
}

}  // namespace
