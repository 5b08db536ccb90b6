/*
 * Checks the debug overlay at two levels: the function that turns plain facts into an ordered list
 * of texts, and the scene objects the game manager keeps for those texts. The manager's switch and
 * the number of fingers down decide which objects show.
 */
#include "core/debug_overlay.h"

#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "tests/core/game_scene.h"

namespace {

TEST(DebugOverlay, ATextPerFingerThenTheScreenAndTheDataFolder) {
    DebugOverlayFacts facts;
    facts.touches = {{10.0f, 20.5f}, {300.0f, 4.0f}};
    facts.screen = {540, 960};
    facts.canvasReference = {1080.0f, 1920.0f};
    facts.canvasScale = {0.5f, 0.5f};
    facts.dataFolder = "/home/angler/.local/share/brindlecove";
    const std::vector<std::string> texts = DebugOverlayTexts(facts);
    // Two fingers plus the screen and folder texts make four, so the last two move along with the
    // finger count.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "Touch 0 x: 10 y: 20.5");
    EXPECT_EQ(texts[1], "Touch 1 x: 300 y: 4");
    EXPECT_EQ(texts[2],
              "Width: 540 Height:960\nCanvas Width: 1080\nCanvas Height: 1920\nCanvas Scale x0.5"
              "\nCanvas Scale y0.5");
    EXPECT_EQ(texts[3], facts.dataFolder);
}

TEST(DebugOverlay, ShownOnlyWhileSwitchedOnAndKeptInStepWithTheFingers) {
    core_test::GameScene g;
    g.Frames(1);
    EXPECT_TRUE(g.manager->debugOverlayTexts.empty()) << "off unless the scene turns it on";
    g.manager->debugOverlayOn = true;
    g.world.touchFeed().Press(0, {50.0f, 60.0f});
    g.Frames(1);
    ASSERT_EQ(g.manager->debugOverlayTexts.size(), 3u);
    g.world.touchFeed().Release(0);
    g.Frames(2);
    // With no finger down only two texts are needed. The third object, made while the finger was
    // pressed, stays in the list but is hidden, so the list's size does not tell how many texts
    // show.
    EXPECT_FALSE(g.manager->debugOverlayTexts[2]->activeSelf()) << "no finger, no finger text";
    g.manager->debugOverlayOn = false;
    g.Frames(1);
    for (const auto& text : g.manager->debugOverlayTexts) EXPECT_FALSE(text->activeSelf());
}

}  // namespace
