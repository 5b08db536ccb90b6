/*
 * Follows a rewarded video from the choice of service to the reward. The manager picks the network
 * or the mediation by a percentage, shows the video, and on its end sets a pending flag or calls a
 * hook. The fakes hold a shown video open until a test calls Finish, so the state before and after
 * the end can be compared. Other tests feed event texts straight to the network's manager to check
 * its reward flag and load delays. The last one goes on through the orbs popup to the server's
 * answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "profile/video_ad_network_manager.h"
#include "tests/ui/popup_world.h"
#include "ui/orbs_popup_builders.h"

namespace {

using ui_test::PopupWorld;
using ui_test::SavedProfile;
using ui_test::TraceLog;

// Builds the expected trace line from the enums' numbers, so the tests can name the play type and
// the track.
std::string MusicLine(AUDIO_MUSIC_PLAY_TYPE play, AUDIO_MUSIC track) {
    return "music play=" + std::to_string(play) + " track=" + std::to_string(track);
}

// The popup world with the network's manager started (its object switched on, as the game
// settings do), both services holding a video, and the network's load cycle left to the tests.
struct VideoWorld {
    // The object is off while the component is added and linked, so the manager already knows both
    // when it wakes. Switching it on and stepping one frame lets it start; before that the network
    // counts as having no video. With the default of 0 percent the network goes first.
    explicit VideoWorld(int adProviderPercent = 0) {
        auto adObject = w.world.CreateObject("AdService");
        adObject->SetActive(false);
        network = adObject->AddComponent<VideoAdNetworkManager>();
        w.manager->firstAdService = adObject;
        w.manager->videoAdNetworkManager = network;
        adObject->SetActive(true);
        w.Frames(1);
        GameManagerScript::session->adProviderPercent = adProviderPercent;
        // A shown video now stays up until the test ends it with Finish, which also lets the test
        // choose the result.
        w.fake.adNetwork->autoFinish = false;
        w.fake.adMediation->autoFinish = false;
    }

    PopupWorld w;
    engine::Handle<VideoAdNetworkManager> network;
};

TEST(RewardedVideoSource, TheSplitPicksWhichServiceGoesFirstAndEitherStandsInForTheOther) {
    struct Case {
        int percent;
        bool network;
        bool mediation;
        REWARDED_AD_AVAILABLE_TYPE expected;
    };
    // At 0 the network goes first and at 100 the mediation does. Rows three and four take the
    // preferred service's video away and expect the other one. With neither available the answer
    // is NONE, whatever the percentage.
    const Case cases[] = {
        {0, true, true, REWARDED_AD_AVAILABLE_TYPE_NETWORK},
        {100, true, true, REWARDED_AD_AVAILABLE_TYPE_MEDIATION},
        {0, false, true, REWARDED_AD_AVAILABLE_TYPE_MEDIATION},
        {100, true, false, REWARDED_AD_AVAILABLE_TYPE_NETWORK},
        {50, false, false, REWARDED_AD_AVAILABLE_TYPE_NONE},
    };
    for (const Case& c : cases) {
        VideoWorld v(c.percent);
        v.w.fake.adNetwork->available = c.network;
        v.w.fake.adMediation->available = c.mediation;
        // Asked repeatedly, because a single right answer could be luck if the ends of the range
        // were not exact.
        for (int draw = 0; draw < 20; ++draw) {
            EXPECT_EQ(v.w.manager->RewardedAdAvailableType(), c.expected) << c.percent;
        }
    }
}

TEST(RewardedVideoSource, TheNetworkHasNoVideoUntilItsManagerHasStarted) {
    // VideoWorld would have started the network's manager already, so the link is made by hand
    // here.
    PopupWorld w;
    w.fake.adMediation->available = false;
    auto adObject = w.world.CreateObject("AdService");
    adObject->SetActive(false);
    w.manager->videoAdNetworkManager = adObject->AddComponent<VideoAdNetworkManager>();
    EXPECT_EQ(w.manager->RewardedAdAvailableType(), REWARDED_AD_AVAILABLE_TYPE_NONE);
    adObject->SetActive(true);
    w.Frames(1);
    EXPECT_TRUE(w.fake.adNetwork->initialised);
    // Consent and the age setting reach the network during the manager's start, together with its
    // initialisation.
    EXPECT_TRUE(w.fake.adNetwork->userConsent);
    EXPECT_FALSE(w.fake.adNetwork->ageRestricted);
    EXPECT_EQ(w.manager->RewardedAdAvailableType(), REWARDED_AD_AVAILABLE_TYPE_NETWORK);
}

TEST(RewardedVideo, WithoutAVideoNothingStartsAndNothingIsMutedOrPaused) {
    VideoWorld v;
    v.w.fake.adNetwork->available = false;
    v.w.fake.adMediation->available = false;
    // Created after the world, so it holds only what the three refused requests trace.
    TraceLog trace;
    EXPECT_FALSE(v.w.manager->ShowRewardedAd(REWARDED_AD_TYPE_FREE_SPIN_BONUS_ROUND));
    EXPECT_FALSE(v.w.manager->ShowRewardedAd(REWARDED_AD_TYPE_DOUBLE_WINNINGS));
    // A value past the real kinds is refused with the same plain false.
    EXPECT_FALSE(v.w.manager->ShowRewardedAd(MAX_NUM_REWARDED_AD_TYPES));
    EXPECT_TRUE(trace.Of("music").empty());
    EXPECT_TRUE(v.w.fake.adNetwork->shown.empty());
    EXPECT_TRUE(v.w.fake.adMediation->shown.empty());
}

TEST(RewardedVideo, TheOfferMusicPausesTheSoundIsMutedAndBothComeBackWhenItEnds) {
    for (const int percent : {0, 100}) {
        VideoWorld v(percent);
        TraceLog trace;
        ASSERT_TRUE(v.w.manager->ShowRewardedAd(REWARDED_AD_TYPE_DOUBLE_WINNINGS));
        // Order matters at both ends: the offer's music is paused first and the mute comes last.
        // When the video is over, the unmute is again the last music line, so the sound returns
        // after the offer's music is running again.
        const std::vector<std::string> before = trace.Of("music");
        ASSERT_FALSE(before.empty());
        EXPECT_EQ(before.front(),
                  MusicLine(AUDIO_MUSIC_PLAY_TYPE_PAUSE, AUDIO_MUSIC_ROUND_COMPLETE));
        EXPECT_EQ(before.back(), MusicLine(AUDIO_MUSIC_PLAY_TYPE_MUTE, AUDIO_MUSIC_MAIN_THEME));
        // Leaves only the lines from the end of the video for the checks below.
        trace.Clear();
        auto& service = percent == 0 ? *v.w.fake.adNetwork : *v.w.fake.adMediation;
        ASSERT_TRUE(service.Finish(engine::AdResult::Watched));
        EXPECT_TRUE(
            trace.Has(MusicLine(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_ROUND_COMPLETE)));
        EXPECT_EQ(trace.Of("music").back(),
                  MusicLine(AUDIO_MUSIC_PLAY_TYPE_UNMUTE, AUDIO_MUSIC_MAIN_THEME));
        EXPECT_TRUE(trace.Has("video type=double_winnings rewarded=1"));
    }
}

TEST(RewardedVideo, EachKindGrantsItsRewardOnceWhetherTheNetworkOrTheMediationPlayedIt) {
    for (const int percent : {0, 100}) {
        VideoWorld v(percent);
        auto& service = percent == 0 ? *v.w.fake.adNetwork : *v.w.fake.adMediation;
        ASSERT_TRUE(v.w.manager->ShowRewardedAd(REWARDED_AD_TYPE_WATCH_MOVIE_GAIN_ORBS));
        // Showing the video grants nothing; the flag may only appear once the service reports the
        // end.
        EXPECT_FALSE(v.w.manager->pendingWatchedAdForOrbsPopup) << "nothing before the end";
        ASSERT_TRUE(service.Finish(engine::AdResult::Watched));
        EXPECT_TRUE(v.w.manager->pendingWatchedAdForOrbsPopup) << percent;

        // A stray second end of the same video finds no handler waiting.
        v.w.manager->pendingWatchedAdForOrbsPopup = false;
        // The flag was cleared by hand so that a second grant would show. These are the texts for
        // an approved reward and a closed video, sent while no request is open. At 100 percent the
        // network had not even played the video, and still nothing may be granted.
        v.w.fake.adNetwork->EmitEvent("REWARDAPPROVEDINFO");
        v.w.fake.adNetwork->EmitEvent("HIDDENREWARDED");
        EXPECT_FALSE(v.w.manager->pendingWatchedAdForOrbsPopup) << percent;

        ASSERT_TRUE(v.w.manager->ShowRewardedAd(REWARDED_AD_TYPE_OUT_OF_CASTS_GAIN_HEARTS));
        // A skipped video gives no hearts, but it must also end the request properly: the same
        // kind is asked for again right away and has to start.
        ASSERT_TRUE(service.Finish(engine::AdResult::Skipped));
        EXPECT_FALSE(v.w.manager->pendingHeartsRefilledPopup) << percent;
        ASSERT_TRUE(v.w.manager->ShowRewardedAd(REWARDED_AD_TYPE_OUT_OF_CASTS_GAIN_HEARTS));
        ASSERT_TRUE(service.Finish(engine::AdResult::Watched));
        EXPECT_TRUE(v.w.manager->pendingHeartsRefilledPopup) << percent;
    }
}

TEST(RewardedVideo, AFrenzyVideoStartsTheFrenzyAndOnlyTheMediationSavesTheProfileAtOnce) {
    for (const int percent : {0, 100}) {
        VideoWorld v(percent);
        auto& service = percent == 0 ? *v.w.fake.adNetwork : *v.w.fake.adMediation;
        // The frenzy's start is stamped in the profile from this server time.
        GameManagerScript::session->serverTimeNow = 5000;
        ASSERT_TRUE(v.w.manager->ShowRewardedAd(REWARDED_AD_TYPE_START_FISH_FRENZY));
        // Created after the video has started, so a save found below comes from its end. The
        // comparison works both ways: a missing save fails at 100 percent and an extra one fails
        // at 0.
        TraceLog trace;
        ASSERT_TRUE(service.Finish(engine::AdResult::Watched));
        EXPECT_TRUE(v.w.manager->pendingFrenzyPopup);
        EXPECT_EQ(GameManagerScript::profile->fishFrenzyStartTime, 5000);
        EXPECT_EQ(trace.Has("profile saved"), percent == 100) << percent;
    }
}

TEST(RewardedVideo, TheFreeSpinAndDoubleWinningsReachTheirPopupsThroughTheHooks) {
    struct Case {
        int percent;
        engine::AdResult result;
        int spins;
        int buttonsBack;
    };
    // A watched video gives one spin and no button back; one that was skipped or failed gives the
    // button back and no spin. The two counts together show that exactly one of the hooks ran.
    const Case cases[] = {
        {0, engine::AdResult::Watched, 1, 0},
        {100, engine::AdResult::Watched, 1, 0},
        {100, engine::AdResult::Failed, 0, 1},
        // A video the network did not finish gives the round its button back too.
        {0, engine::AdResult::Skipped, 0, 1},
        {0, engine::AdResult::Failed, 0, 1},
    };
    for (const Case& c : cases) {
        VideoWorld v(c.percent);
        auto& service = c.percent == 0 ? *v.w.fake.adNetwork : *v.w.fake.adMediation;
        int spins = 0;
        int buttonsBack = 0;
        std::vector<bool> doubled;
        // Hooks belong to the manager, and each case has a new one, so they are set again every
        // time.
        v.w.manager->rewardedVideoHooks.freeSpinWatched = [&] { ++spins; };
        v.w.manager->rewardedVideoHooks.freeSpinButtonBack = [&] { ++buttonsBack; };
        v.w.manager->rewardedVideoHooks.doubleWinningsEnded = [&](bool w) { doubled.push_back(w); };
        ASSERT_TRUE(v.w.manager->ShowRewardedAd(REWARDED_AD_TYPE_FREE_SPIN_BONUS_ROUND));
        ASSERT_TRUE(service.Finish(c.result));
        EXPECT_EQ(spins, c.spins) << c.percent;
        EXPECT_EQ(buttonsBack, c.buttonsBack) << c.percent;

        ASSERT_TRUE(v.w.manager->ShowRewardedAd(REWARDED_AD_TYPE_DOUBLE_WINNINGS));
        ASSERT_TRUE(service.Finish(c.result));
        const bool watched = c.result == engine::AdResult::Watched;
        // The list must hold a single entry, so this checks both the answer and that the hook ran
        // once. It runs for failed videos too, with false.
        EXPECT_EQ(doubled, std::vector<bool>{watched});
        // One event name serves both outcomes, and the key of its single parameter tells them
        // apart. The free spin video shown before must not add an event under this name.
        const auto events = v.w.fake.analytics->EventsNamed("Watched Ad Double Winnings");
        ASSERT_EQ(events.size(), 1u);
        ASSERT_EQ(events[0].params.size(), 1u);
        EXPECT_EQ(events[0].params[0].key, watched ? "Watched" : "Video Failed");
    }
}

// Each failure adds 5 s to the delay, starting from 10: 15, 20, 25, 30. These whole numbers are
// exact in a float, so the list can be compared directly.
TEST(VideoAdNetworkManager, FailedLoadsBackOffInStepsUpToTheCapAndALoadResetsTheDelay) {
    VideoWorld v;
    VideoAdNetworkManager& n = *v.network;
    ASSERT_FLOAT_EQ(n.curInvokeDelay, 10.0f);
    std::vector<float> delays;
    for (int i = 0; i < 4; ++i) {
        n.onNetworkEventReceived("LOADREWARDEDFAILED");
        delays.push_back(n.curInvokeDelay);
    }
    EXPECT_EQ(delays, (std::vector<float>{15.0f, 20.0f, 25.0f, 30.0f}));
    // Eighteen more failures make 22 in all, and 10 + 22 * 5 = 120 is exactly the cap. The next
    // failure must leave the delay there, and one successful load brings it back to 10.
    for (int i = 4; i < 22; ++i) n.onNetworkEventReceived("LOADREWARDEDFAILED");
    EXPECT_FLOAT_EQ(n.curInvokeDelay, 120.0f);
    n.onNetworkEventReceived("LOADREWARDEDFAILED");
    EXPECT_FLOAT_EQ(n.curInvokeDelay, 120.0f);
    n.onNetworkEventReceived("ON LOADEDREWARDED");
    EXPECT_FLOAT_EQ(n.curInvokeDelay, 10.0f);
}

TEST(VideoAdNetworkManager, TheEventsSetTheRewardByTheFirstTextThatMatches) {
    struct Case {
        std::vector<std::string> events;
        bool rewarded;
    };
    // Texts are searched, not compared whole: the fourth case holds two known words, and the early
    // close wins over the stop. In the second case a later event takes back a reward already
    // approved, while in the last one a hidden interstitial and an unknown text leave the reward
    // as it was.
    const Case cases[] = {
        {{"REWARDAPPROVEDINFO"}, true},
        {{"REWARDAPPROVEDINFO", "USERCLOSEDEARLY"}, false},
        {{"VIDEOSTOPPED"}, true},
        {{"USERCLOSEDEARLY VIDEOSTOPPED"}, false},
        {{"REWARDAPPROVEDINFO", "HIDDENINTER", "SOMETHINGELSE"}, true},
    };
    for (const Case& c : cases) {
        VideoWorld v;
        for (const std::string& e : c.events) v.network->onNetworkEventReceived(e);
        EXPECT_EQ(v.network->rewarded, c.rewarded) << c.events.back();
    }
}

TEST(VideoAdNetworkManager, AHiddenVideoWithNothingAskedOnlySchedulesTheNextLoad) {
    VideoWorld v;
    v.w.fake.adNetwork->available = false;  // the first load at start-up finds none ready
    // 10.5 s is about 630 frames, enough to pass the 10 s load delay once but not twice.
    v.w.Frames(static_cast<int>(10.5f / PopupWorld::kFrame));
    const int loadsBefore = v.w.fake.adNetwork->loadRequests;
    EXPECT_GE(loadsBefore, 1);
    TraceLog trace;
    // No video was asked for, so there is no handler to call and no result to trace. The event
    // still has to put the next load on the timer, or loading would stop here.
    v.network->onNetworkEventReceived("HIDDENREWARDED");
    EXPECT_TRUE(trace.Of("video").empty());
    EXPECT_FALSE(v.network->rewarded);
    EXPECT_TRUE(v.network->IsInvoking("LoadRewardedAd"));
    v.w.Frames(static_cast<int>(10.5f / PopupWorld::kFrame));
    // Exactly one more load shows that the timer was set once and that its delay had not grown.
    EXPECT_EQ(v.w.fake.adNetwork->loadRequests, loadsBefore + 1);
}

TEST(WatchedAdForOrbsPopup, AWatchedVideoPaysTheOrbsOnceAndOkWaitsForTheServer) {
    VideoWorld v;
    auto popup = BuildWatchedAdForOrbsPopup(*v.w.popups);
    // The check below opens the popup through this link, so it comes first.
    v.w.manager->watchedAdForOrbsPopup = popup->gameObject().handle();
    SessionRecord& session = *GameManagerScript::session;
    PlayerProfile& profile = *GameManagerScript::profile;
    session.orbsPerAd = 3;
    session.serverTimeNow = 7000;
    profile.SetOrbs(10);

    EXPECT_FALSE(v.w.manager->PopupCheckForWatchedAdForOrbs()) << "nothing watched yet";
    ASSERT_TRUE(v.w.manager->ShowRewardedAd(REWARDED_AD_TYPE_WATCH_MOVIE_GAIN_ORBS));
    ASSERT_TRUE(v.w.fake.adNetwork->Finish(engine::AdResult::Watched));
    // This one call uses up the flag, opens the popup and pays: 10 orbs + 3 per video = 13.
    // Payment does not wait for the OK button, which is why the balance is checked before the
    // press and again at the end.
    ASSERT_TRUE(v.w.manager->PopupCheckForWatchedAdForOrbs());
    EXPECT_FALSE(v.w.manager->pendingWatchedAdForOrbsPopup);
    ASSERT_TRUE(popup->isOpen);
    EXPECT_EQ(profile.GetOrbs(), 13);
    EXPECT_EQ(profile.adWatchedGemsTime, 7000);
    EXPECT_EQ(popup->titleText->text(), popup->titleShadowText->text());
    // The title has to name the number of orbs paid, here 3, and its shadow must carry the same
    // text.
    EXPECT_NE(popup->titleText->text().find('3'), std::string::npos);
    EXPECT_EQ(popup->messageText->text(), popup->messageShadowText->text());
    EXPECT_FALSE(v.w.manager->PopupCheckForWatchedAdForOrbs()) << "one popup per video";

    popup->ButtonPressedOk();
    // Nothing answers this world's uploads: each fails, and the popup asks again and waits.
    v.w.Frames(3);
    EXPECT_TRUE(popup->isOpen);
    EXPECT_FALSE(popup->okButton->activeSelf());
    popup->ButtonPressedOk();  // a second press does nothing more
    session.statsUploadPending = false;
    // From here the upload's state is set by hand and Update is called directly, with no frame
    // between. A result of 0 means no answer yet, so the popup goes on waiting.
    session.statsUploadResult = 0;
    popup->Update();
    EXPECT_TRUE(popup->waitingIndicator->activeSelf());
    session.statsUploadResult = -1;
    popup->Update();
    EXPECT_TRUE(session.statsUploadPending) << "a failed upload is asked for again";
    // The pending mark is still set from the repeated request, so it is the result of 1 that
    // closes the popup.
    session.statsUploadResult = 1;
    popup->Update();
    EXPECT_FALSE(popup->isOpen);
    // The second press and the repeated uploads must not have paid again.
    EXPECT_EQ(profile.GetOrbs(), 13);
}

}  // namespace
