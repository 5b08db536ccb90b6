/*
 * Checks the small canvas widgets frame by frame: the currency counter, the filling bar, the image
 * switcher and the sprite movie. Each script is added to an element of an EffectScene, given its
 * fields, activated and then stepped, and the text, size or sprite is read back. Set-up happens in
 * the first frame after activation, so Counter and Bar run that frame themselves before a test
 * changes anything. The counter reads the static player profile, so the balance it should start
 * from has to be set before it is built.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "fishing/filling_bar_script.h"
#include "fishing/image_array_script.h"
#include "fishing/ui_currency_script.h"
#include "fishing/ui_effect_scale_over_time.h"
#include "fishing/ui_movie_script.h"
#include "tests/fishing/effect_scene.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using fishing_test::EffectScene;

// Dereferences the static profile without a check, so the tests create their EffectScene before
// calling it.
PlayerProfile& Profile() {
    return *GameManagerScript::profile;
}

// A coin counter on the canvas that has had its first frame, with the tick sounds set.
struct Counter {
    // The starting balance appears at once, without counting or ticks. AllowCounting has to be
    // called after this constructor, because the first frame run here switches counting off.
    explicit Counter(EffectScene& g, CURRENCY_TYPE type = CURRENCY_TYPE_COINS) {
        Handle<SceneObject> element = g.Element("Coins");
        text = element->AddComponent<engine::Text>();
        script = element->AddComponent<UICurrencyScript>();
        script->valueText = text;
        script->currencyType = type;
        script->countUpSound = AUDIO_CLIP_COIN_BLIP_UP;
        script->countDownSound = AUDIO_CLIP_COIN_BLIP_DOWN;
        element->SetActive(true);
        g.Step(0.06);
    }
    Handle<engine::Text> text;
    Handle<UICurrencyScript> script;
};

int Ticks(EffectScene& g, const char* clip) {
    int n = 0;
    // Compares by content, and the result adds 0 or 1 to the count.
    for (const std::string& s : g.Sounds()) n += s == clip;
    return n;
}

// From 1,000 to 1,500 the default step of 200 gives 1,200 and 1,400; the last step is cut to 100
// so that it lands on the balance. That makes three steps and three ticks.
TEST(CurrencyCounter, CountsUpInStepsTheFirstAtOnceWithATickEach) {
    EffectScene g;
    Profile().SetCoins(1000);
    Counter c(g);
    c.script->AllowCounting(true);
    ASSERT_EQ(c.text->text(), "1,000");

    Profile().SetCoins(1500);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 10; ++frame) {
        g.Step(0.06);
        // Notes a text only when it changes, so frames spent waiting between steps do not matter.
        if (shown.empty() || shown.back() != c.text->text()) shown.push_back(c.text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1,200", "1,400", "1,500"}));
    EXPECT_EQ(Ticks(g, "CoinBlipUp"), 3);
    EXPECT_FALSE(c.script->counting);
    EXPECT_EQ(c.script->displayedValue, 1500);
}

// The first step comes at once. 0.05 s later is not yet enough; 0.1125 s after the first step is,
// and even then only one step of 200 is made.
TEST(CurrencyCounter, StepsComeOnlyMoreThanTheIntervalApart) {
    EffectScene g;
    Profile().SetCoins(0);
    Counter c(g);
    c.script->AllowCounting(true);
    Profile().SetCoins(10000);
    g.Step(0.05);
    EXPECT_EQ(c.script->displayedValue, 200);
    g.Step(0.05);
    EXPECT_EQ(c.script->displayedValue, 200);
    g.Step(0.0625);
    EXPECT_EQ(c.script->displayedValue, 400);
}

TEST(CurrencyCounter, CountsDownToALowerBalanceWithoutGoingPastIt) {
    EffectScene g;
    Profile().SetCoins(1000);
    Counter c(g);
    c.script->AllowCounting(true);
    Profile().SetCoins(900);
    // A full step of 200 would reach 800, so it is cut to end at 900.
    g.Step(0.06);
    EXPECT_EQ(c.text->text(), "900");
    // The extra frames show that the counter rests at the balance and does not swing back or tick
    // again.
    g.world.StepFrames(5, 0.06);
    EXPECT_EQ(c.text->text(), "900");
    EXPECT_EQ(Ticks(g, "CoinBlipDown"), 1);
}

TEST(CurrencyCounter, WithoutCountingTheDisplayFollowsInTheSameFrameSilently) {
    EffectScene g;
    Profile().SetCoins(1000);
    Counter c(g);
    // The change is far larger than a step, so reaching it in one frame proves that no counting
    // took place.
    Profile().SetCoins(123456);
    g.Step(0.06);
    EXPECT_EQ(c.text->text(), "123,456");
    EXPECT_TRUE(g.Sounds().empty());
}

// A type that names no currency falls back to coins, including the enum's own count value. Gems
// are never set here and read 0.
TEST(CurrencyCounter, ShowsTheBalanceOfItsCurrency) {
    const struct {
        CURRENCY_TYPE type;
        const char* shown;
    } cases[] = {
        {CURRENCY_TYPE_COINS, "2,500"},    {CURRENCY_TYPE_ORBS, "37"},
        {CURRENCY_TYPE_GEMS, "0"},         {CURRENCY_TYPE_UNKNOWN, "2,500"},
        {MAX_NUM_CURRENCY_TYPES, "2,500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EffectScene g;
        Profile().SetCoins(2500);
        Profile().SetOrbs(37);
        Counter counter(g, c.type);
        EXPECT_EQ(counter.text->text(), c.shown);
    }
}

TEST(CurrencyCounter, StartsWithCountingOffAndItsPulseStopsOnceCaughtUp) {
    EffectScene g;
    Profile().SetCoins(50);
    Handle<SceneObject> element = g.Element("Orbs");
    auto pulse = element->AddComponent<UIEffectScaleOverTime>();
    auto script = element->AddComponent<UICurrencyScript>();
    // Set to true on purpose, to prove that the first frame clears it. The script also has no text
    // to write to here and must cope with that.
    script->countingAllowed = true;
    script->pulseEffect = pulse;
    element->SetActive(true);
    g.Step(0.06);
    EXPECT_FALSE(script->countingAllowed);
    EXPECT_FALSE(pulse->enabled());
}

// Used as given, a step of 0 would never arrive and -50 would count away from the target. Steps of
// at least 1 get from 10 to 13 in three, well within the ten frames.
TEST(CurrencyCounter, AStepOfNothingStillArrives) {
    for (int step : {0, -50}) {
        SCOPED_TRACE(step);
        EffectScene g;
        Profile().SetCoins(10);
        Counter c(g);
        c.script->stepAmount = step;
        c.script->AllowCounting(true);
        Profile().SetCoins(13);
        g.world.StepFrames(10, 0.2);
        EXPECT_EQ(c.text->text(), "13");
    }
}

// A bar of 400 x 30 that has had its first frame.
struct Bar {
    // The size must be set before the first frame, in which the script takes it as the full width
    // and then empties the bar. A negative earlyFill means that no fill is set before that frame.
    explicit Bar(EffectScene& g, float earlyFill = -1.0f) {
        Handle<SceneObject> element = g.Element("Bar");
        rect = element->GetComponent<engine::RectTransform>();
        rect->SetSize(glm::vec2(400, 30));
        image = element->AddComponent<engine::Image>();
        script = element->AddComponent<FillingBarScript>();
        element->SetActive(true);
        if (earlyFill >= 0.0f) script->SetFillPercentage(earlyFill);
        g.Step(0.1);
    }
    Handle<engine::RectTransform> rect;
    Handle<engine::Image> image;
    Handle<FillingBarScript> script;
};

// The fraction is held between 0 and 1: 0.25 of 400 is 100, and 1.7 gives the full 400.
// Not-a-number fails every comparison, so a plain range check could let it through; it has to
// count as empty.
TEST(FillingBar, FillsAFractionOfItsWidthAndKeepsItsHeight) {
    const struct {
        float fraction;
        float width;
    } cases[] = {
        {0.25f, 100.0f}, {1.7f, 400.0f}, {1.0f, 400.0f},
        {0.0f, 0.0f},    {-0.5f, 0.0f},  {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        EffectScene g;
        Bar bar(g);
        EXPECT_EQ(bar.rect->size(), glm::vec2(0, 30));
        bar.script->SetFillPercentage(c.fraction);
        g.Step(0.1);
        EXPECT_FLOAT_EQ(bar.rect->size().x, c.width);
        EXPECT_FLOAT_EQ(bar.rect->size().y, 30.0f);
    }
}

// The fill is set after activation but before the first frame. Set-up must not reset it to empty,
// so half of 400 remains.
TEST(FillingBar, AFillSetAsItsPopupOpensIsKept) {
    EffectScene g;
    Bar bar(g, 0.5f);
    EXPECT_FLOAT_EQ(bar.rect->size().x, 200.0f);
}

TEST(FillingBar, ColourChangesOnlyOnceTheBarIsReady) {
    EffectScene g;
    Handle<SceneObject> element = g.Element("Bar");
    auto image = element->AddComponent<engine::Image>();
    auto script = element->AddComponent<FillingBarScript>();
    element->SetActive(true);
    script->SetFillColor(1, 0, 0, 1);
    // Still white: before the first frame the bar is not ready and the call changes nothing.
    EXPECT_EQ(image->color(), glm::vec4(1));
    g.Step(0.1);
    script->SetFillColor(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_EQ(image->color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.8f));

    // Without an image there is nothing to fill.
    Handle<SceneObject> bare = g.Element("Bare");
    auto bareScript = bare->AddComponent<FillingBarScript>();
    bare->SetActive(true);
    g.Step(0.1);
    EXPECT_FALSE(bareScript->barReady);
    // Must return without touching an image, since the bar never became ready.
    bareScript->SetFillColor(1, 1, 1, 1);
}

std::shared_ptr<const engine::Sprite> MakeSprite(const std::string& name) {
    return std::make_shared<const engine::Sprite>(engine::Sprite{name, 8, 8, std::nullopt});
}

TEST(ImageArray, ShowsTheChosenSpriteAndIgnoresIndicesOutsideTheList) {
    EffectScene g;
    Handle<SceneObject> element = g.Element("Switch");
    auto image = element->AddComponent<engine::Image>();
    auto script = element->AddComponent<ImageArrayScript>();
    script->sprites = {MakeSprite("Off"), MakeSprite("On"), MakeSprite("Max")};
    script->imageIndex = 1;
    element->SetActive(true);
    g.Step(0.1);
    EXPECT_EQ(image->spriteName(), "On");

    script->SetImage(2);
    EXPECT_EQ(image->spriteName(), "On");  // shown on the next frame, or by UpdateImage now
    script->UpdateImage();
    EXPECT_EQ(image->spriteName(), "Max");
    // 3 is the first index past the three sprites. An index outside the list is refused, not moved
    // to the nearest valid one, so 2 stays.
    for (int outside : {3, -1, 1000}) {
        script->SetImage(outside);
        EXPECT_EQ(script->imageIndex, 2) << outside;
    }
    // Written directly, out of range: the image stays as it was.
    script->imageIndex = 7;
    g.Step(0.1);
    EXPECT_EQ(image->spriteName(), "Max");
    script->imageIndex = 0;
    g.Step(0.1);
    EXPECT_EQ(image->spriteName(), "Off");
    EXPECT_EQ(script->shownIndex, 0);
}

// With no sprites even index 0 is out of range, so the update must not read the list at all.
TEST(ImageArray, AnEmptyListShowsNothingAndDoesNotFail) {
    EffectScene g;
    Handle<SceneObject> element = g.Element("Empty");
    auto image = element->AddComponent<engine::Image>();
    element->AddComponent<ImageArrayScript>();
    element->SetActive(true);
    g.world.StepFrames(3, 0.1);
    EXPECT_EQ(image->spriteName(), "");
}

// The number follows a fixed "_00" and is not padded to a width: 7 gives 007 but 12 gives 0012.
// Sprite names have to follow the same pattern, or the movie will not find its frames.
TEST(Movie, FramePathsCarryAFixedPrefixAndAnUnpaddedNumber) {
    UIMovieScript movie;
    movie.frameBaseName = "Reel";
    EXPECT_EQ(movie.FramePath(7), "Reel_007");
    EXPECT_EQ(movie.FramePath(12), "Reel_0012");
    // The folder and its separator appear only when a folder is set.
    movie.frameFolder = "Fight";
    EXPECT_EQ(movie.FramePath(0), "Fight\\Reel_000");
}

// A movie of `frames` frames registered as sprites, started.
Handle<UIMovieScript> StartMovie(EffectScene& g, int frames, float fps, int startFrame = 0) {
    for (int i = 0; i < frames; ++i) {
        // Must match what FramePath gives without a folder; otherwise no frame would be found.
        const std::string name = "Reel_00" + std::to_string(i);
        g.world.resources().RegisterSprite(name, engine::Sprite{name, 8, 8, std::nullopt});
    }
    Handle<SceneObject> element = g.Element("Reel");
    element->AddComponent<engine::Image>();
    auto movie = element->AddComponent<UIMovieScript>();
    movie->frameBaseName = "Reel";
    movie->frameCount = frames;
    movie->framesPerSecond = fps;
    movie->startFrame = startFrame;
    // No frame has been run when this returns, so a caller can still change fields such as paused
    // before the movie starts.
    element->SetActive(true);
    return movie;
}

// At 30 display frames a second a movie frame is due every third one, but rounding can push it to
// the fourth. Over 90 display frames that gives 22 to 30 advances. At 5 display frames a second 30
// would be due, but only one is allowed per display frame, so 15 are made.
TEST(Movie, AdvancesAtItsOwnRateButNeverMoreThanAFramePerDisplayFrame) {
    const struct {
        double displayFrame;
        int minAdvances;
        int maxAdvances;
    } cases[] = {
        {1.0 / 30.0, 22, 30},  // 3 s: about every third display frame
        {1.0 / 5.0, 15, 15},   // a display slower than the movie: every display frame
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayFrame);
        EffectScene g;
        Handle<UIMovieScript> movie = StartMovie(g, 10, 10.0f);
        g.Step(c.displayFrame);
        int advances = 0;
        int last = movie->currentFrame;
        // Adding 0.5 rounds to the nearest whole number; a quotient just under 90 would otherwise
        // be cut to 89.
        const int displayFrames = static_cast<int>(3.0 / c.displayFrame + 0.5);
        for (int i = 0; i < displayFrames; ++i) {
            g.Step(c.displayFrame);
            // Counts across the wrap: from frame 9 to frame 0 is (0 - 9 + 10) % 10, which is 1.
            const int step = (movie->currentFrame - last + 10) % 10;
            EXPECT_LE(step, 1);
            advances += step;
            last = movie->currentFrame;
        }
        EXPECT_GE(advances, c.minAdvances);
        EXPECT_LE(advances, c.maxAdvances);
        EXPECT_EQ(movie->movieImage->spriteName(), movie->FramePath(movie->currentFrame));
    }
}

// With four frames the valid starts are 0 to 3. Anything else begins at 0 and is not wrapped, so 9
// does not become 1.
TEST(Movie, StartsAtItsStartFrameWhenThereIsOneAndWrapsAround) {
    const struct {
        int startFrame;
        int first;
    } cases[] = {{3, 3}, {4, 0}, {9, 0}, {-2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startFrame);
        EffectScene g;
        Handle<UIMovieScript> movie = StartMovie(g, 4, 2.0f, c.startFrame);
        g.Step(0.01);
        EXPECT_EQ(movie->currentFrame, c.first);
        EXPECT_EQ(movie->movieImage->spriteName(), movie->FramePath(c.first));
        // At 2 frames a second each takes 0.5 s, so every step of 0.6 s advances by one: 3, 0, 1,
        // 2 and back to 3.
        g.world.StepFrames(4, 0.6);
        EXPECT_EQ(movie->currentFrame, c.first);  // four frames on: round again
    }
}

TEST(Movie, PausedOrWithoutFramesOrRateItHoldsStill) {
    const struct {
        int frames;
        float fps;
        bool paused;
    } cases[] = {{4, 10.0f, true}, {0, 10.0f, false}, {4, 0.0f, false}, {4, -3.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " " << c.fps << " " << c.paused);
        EffectScene g;
        Handle<UIMovieScript> movie = StartMovie(g, c.frames, c.fps);
        movie->paused = c.paused;
        // If the movie ran, nine or ten advances over four frames would end on frame 1 or 2, so a
        // 0 cannot come from wrapping around.
        g.world.StepFrames(10, 0.5);
        EXPECT_EQ(movie->currentFrame, 0);
    }
}

}  // namespace
