// The screenshot component: what it hides and shows for the picture and gives back, the camera
// flash and its fade, the one holder of the last picture, and sharing it from the data folder.
#include "profile/screenshot_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/fake_platform.h"
#include "engine/scene_object.h"
#include "engine/ui_image.h"
#include "engine/world.h"

namespace {

// One frame at 60 per second; the frame counts below turn into seconds through it.
constexpr double kFrame = 1.0 / 60.0;

// A small page with one object for each role in a capture. Until WithPageParts is called the
// script has nothing to hide or show, and that is the case without a flash.
struct ShotWorld {
    ShotWorld() {
        // The process id in the name keeps test processes running side by side out of each other's
        // folder. Leftovers under the same name are cleared first.
        folder = std::filesystem::path(testing::TempDir()) /
                 ("brindlecove-screenshot-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        fake.device->dataFolder = folder.string();
        world.SetScreenSize(4, 2);
        page = world.CreateObject("CatchPage");
        shot = page->AddComponent<ScreenshotScript>(fake.platform);
        button = world.CreateObject("ShareButton", page);
        hiddenBefore = world.CreateObject("WaitIndicator", page);
        hiddenBefore->SetActive(false);
        caption = world.CreateObject("Caption", page);
        caption->SetActive(false);
        flash = world.CreateObject("Flash", page)->AddComponent<engine::Image>();
        // Unequal channels, so a fade that touched more than the alpha would show in the colour
        // checks.
        flash->SetColor({1.0f, 0.9f, 0.8f, 0.5f});
        shot->flashImage = flash;
        world.Step(kFrame);  // Start hides the flash
    }
    ~ShotWorld() {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, which matters in a
        // destructor.
        std::filesystem::remove_all(folder, ignored);
    }
    // One object is visible and one already hidden, so giving back visibility means restoring each
    // one's earlier state and not simply showing them all.
    void WithPageParts() {
        shot->hideObjects = {button, hiddenBefore};
        shot->showObjects = {caption};
    }
    int Holders() const {
        int count = 0;
        for (const auto& c : world.FindObjectsOfType<TextureContainer>(true)) {
            if (c && c->gameObject().name() == ScreenshotScript::kHolderName) ++count;
        }
        return count;
    }

    std::filesystem::path folder;
    // Declared before the world and so destroyed after it, because a component in the world was
    // built with this platform.
    engine::FakePlatform fake = engine::MakeFakePlatform();
    engine::World world;
    engine::Handle<engine::SceneObject> page;
    engine::Handle<ScreenshotScript> shot;
    engine::Handle<engine::SceneObject> button;
    engine::Handle<engine::SceneObject> hiddenBefore;
    engine::Handle<engine::SceneObject> caption;
    engine::Handle<engine::Image> flash;
};

// The fake screen is 4 by 2, which is where the expected picture size comes from. The callback
// needs one step, since the pixels are read only once the frame is drawn.
TEST(ScreenshotScript, WithNothingToHideOrShowThereIsNoFlashAndTheCallbackComesWithThePixels) {
    ShotWorld w;
    EXPECT_FLOAT_EQ(w.flash->alpha(), 0.0f) << "the flash starts hidden";
    int calls = 0;
    ScreenshotScript::Picture got;
    w.shot->TakeScreenshot([&](const ScreenshotScript::Picture& picture) {
        ++calls;
        got = picture;
    });
    EXPECT_EQ(calls, 0) << "the picture waits for the frame to be drawn";
    w.world.Step(kFrame);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->width, 4);
    EXPECT_EQ(got->height, 2);
    EXPECT_EQ(w.fake.screenCapture->reads, 1);
    EXPECT_TRUE(w.shot->screenshotReady);
    EXPECT_FLOAT_EQ(w.flash->alpha(), 0.0f) << "no flash";
    EXPECT_FALSE(w.flash->gameObject().activeSelf());
}

// Follows the whole sequence: hiding happens inside the call, the next frame is read, visibility
// returns and the flash starts, and the callback comes last, after the fade.
TEST(ScreenshotScript, HidesAndShowsForThePictureGivesBackVisibilityAndFlashesThenFades) {
    ShotWorld w;
    w.WithPageParts();
    w.shot->flashFadeTime = 0.5f;
    int calls = 0;
    w.shot->TakeScreenshot([&](const ScreenshotScript::Picture&) { ++calls; });
    // Until the frame is read: the buttons gone, the caption up.
    EXPECT_FALSE(w.button->activeSelf());
    EXPECT_TRUE(w.caption->activeSelf());
    EXPECT_TRUE(w.flash->gameObject().activeSelf());
    w.world.Step(kFrame);
    // Read: everything as it was, and the flash at full strength, its colour kept.
    EXPECT_TRUE(w.button->activeSelf());
    EXPECT_FALSE(w.hiddenBefore->activeSelf()) << "an object hidden before stays hidden";
    EXPECT_FALSE(w.caption->activeSelf());
    EXPECT_FLOAT_EQ(w.flash->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(w.flash->color().r, 1.0f);
    EXPECT_FLOAT_EQ(w.flash->color().g, 0.9f);
    EXPECT_EQ(calls, 0) << "the callback waits for the flash";
    w.world.StepFrames(15, kFrame);  // a quarter of a second: half faded
    // Fifteen frames are 0.25 s of the 0.5 s fade, so alpha is near 0.5. One frame changes it by
    // about 0.033, and the tolerance of 0.05 allows for being a frame off.
    EXPECT_NEAR(w.flash->alpha(), 0.5f, 0.05f);
    EXPECT_EQ(calls, 0);
    // Now 35 frames, about 0.58 s, which is past the end of the fade.
    w.world.StepFrames(20, kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(w.flash->gameObject().activeSelf());
    EXPECT_TRUE(w.shot->screenshotReady);
}

// With a fade time of zero there is no fraction to compute, yet the flash must still go away and
// the callback must still come.
TEST(ScreenshotScript, AFlashWithoutFadeTimeEndsAtOnce) {
    ShotWorld w;
    w.WithPageParts();
    w.shot->flashFadeTime = 0.0f;
    int calls = 0;
    w.shot->TakeScreenshot([&](const ScreenshotScript::Picture&) { ++calls; });
    w.world.StepFrames(3, kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(w.flash->gameObject().activeSelf());
}

TEST(ScreenshotScript, TwoCapturesInARowShareOneHolderWhichHoldsTheLatestPicture) {
    ShotWorld w;
    ScreenshotScript::Picture first;
    ScreenshotScript::Picture second;
    w.shot->TakeScreenshot([&](const ScreenshotScript::Picture& p) { first = p; });
    w.world.Step(kFrame);
    // A different picture for the second capture, so that the holder can be seen to have moved on
    // to it.
    w.fake.screenCapture->picture = engine::ScreenPicture{1, 1, {9, 9, 9, 255}};
    w.shot->TakeScreenshot([&](const ScreenshotScript::Picture& p) { second = p; });
    w.world.Step(kFrame);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(w.Holders(), 1);
    ASSERT_TRUE(w.shot->screenshotHolder);
    EXPECT_EQ(w.shot->screenshotHolder->GetComponent<TextureContainer>()->texture, second);
}

// A second capture, if accepted, would find the button already hidden and could take that for its
// normal state, leaving it hidden afterwards.
TEST(ScreenshotScript, ASecondCaptureWhileOneIsUnderWayIsIgnoredAndHidesNothingForGood) {
    ShotWorld w;
    w.WithPageParts();
    int calls = 0;
    w.shot->TakeScreenshot([&](const ScreenshotScript::Picture&) { ++calls; });
    // Adds 10 and not 1, so a wrong total tells which callback ran.
    w.shot->TakeScreenshot([&](const ScreenshotScript::Picture&) { calls += 10; });
    // Ninety frames are 1.5 s, leaving time for the default fade and for a queued second capture
    // to show itself.
    w.world.StepFrames(90, kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w.fake.screenCapture->reads, 1);
    EXPECT_TRUE(w.button->activeSelf()) << "the share button must come back";
}

TEST(ScreenshotScript, APageClosedDuringTheCaptureGetsItsObjectsBack) {
    ShotWorld w;
    w.WithPageParts();
    w.shot->TakeScreenshot({});
    // Closes the page before the frame is read, so the capture never finishes the normal way. The
    // empty callback above must be accepted too.
    w.page->SetActive(false);
    w.world.Step(kFrame);
    // activeSelf is the object's own flag, so it can be true while the parent page is inactive. It
    // decides how the page looks when opened again.
    EXPECT_TRUE(w.button->activeSelf());
    EXPECT_FALSE(w.caption->activeSelf());
    EXPECT_FALSE(w.flash->gameObject().activeSelf());
    EXPECT_FALSE(w.shot->capturing());
}

// When the read fails, the hidden objects still come back, but there is no picture: no flash is
// left up, the ready mark stays false and sharing has nothing to send.
TEST(ScreenshotScript, AnUnreadableScreenHoldsNothingAndCallsNobodyBack) {
    ShotWorld w;
    w.WithPageParts();
    w.fake.screenCapture->fail = true;
    int calls = 0;
    w.shot->TakeScreenshot([&](const ScreenshotScript::Picture&) { ++calls; });
    w.world.StepFrames(90, kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(w.shot->screenshotReady);
    EXPECT_TRUE(w.button->activeSelf());
    EXPECT_FALSE(w.flash->gameObject().activeSelf());
    EXPECT_FALSE(w.shot->ShareScreenshot());
}

TEST(ScreenshotScript, ShareWritesThePngInTheDataFolderHandsItOnAndLetsTheHolderGo) {
    ShotWorld w;
    EXPECT_FALSE(w.shot->ShareScreenshot()) << "nothing held, nothing shared";
    EXPECT_TRUE(w.fake.sharing->shared.empty());

    // Captures and then shares by itself, since the test makes no share call before the file is
    // checked.
    w.shot->NewTakeScreenshot();
    w.world.StepFrames(2, kFrame);
    const std::string path = (w.folder / "Brindlecove.png").string();
    ASSERT_EQ(w.fake.sharing->shared.size(), 1u);
    EXPECT_EQ(w.fake.sharing->shared[0], path);
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(w.Holders(), 0) << "the holder goes once shared";
    EXPECT_FALSE(w.shot->ShareScreenshot()) << "the picture was let go";
    EXPECT_EQ(w.fake.sharing->shared.size(), 1u);
}

// Each case fails at a different point: no path to write to, a write into a missing folder, and a
// written file that the service turns down. All return false, and all still let the picture go.
TEST(ScreenshotScript, AShareThatCannotBeWrittenOrHandedOnSaysSo) {
    enum class Folder { kNone, kMissing, kThere };
    struct Case {
        const char* why;
        Folder folder;
        bool serviceTakesIt;
    };
    const Case cases[] = {
        {"no data folder", Folder::kNone, true},
        {"a folder that is not there", Folder::kMissing, true},
        {"the share service refused", Folder::kThere, false},
    };
    for (const Case& c : cases) {
        ShotWorld w;
        w.fake.device->dataFolder = c.folder == Folder::kThere     ? w.folder.string()
                                    : c.folder == Folder::kMissing ? "/nonexistent-brindlecove"
                                                                   : "";
        w.fake.sharing->answer = c.serviceTakesIt;
        w.shot->TakeScreenshot({});
        w.world.Step(kFrame);
        EXPECT_FALSE(w.shot->ShareScreenshot()) << c.why;
        // One more frame before counting, so a holder that is removed at the end of a frame is
        // gone by then.
        w.world.Step(kFrame);
        EXPECT_EQ(w.Holders(), 0) << "the picture is let go all the same: " << c.why;
    }
}

TEST(ScreenshotScript, TheTakeMessageAnswersOnItsObject) {
    ShotWorld w;
    int answered = 0;
    // The count is set after the component is built. That works because the handler reads the
    // pointer when the message arrives, but it must be set before the first message.
    struct Listener : engine::Component {
        int* count = nullptr;
        Listener() {
            RegisterMessage("ScreenShotTaken", [this] { ++*count; });
        }
    };
    w.page->AddComponent<Listener>()->count = &answered;
    // Starts the capture by message name, and the answer must reach another component on the same
    // object, not only the script itself.
    w.shot->SendMessage("TakeScreenshot");
    w.world.Step(kFrame);
    EXPECT_EQ(answered, 1);
}

}  // namespace
