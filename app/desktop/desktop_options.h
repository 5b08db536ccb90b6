// How the desktop front end runs: window size, pacing, clock, platform, screenshot.
#pragma once

#include <functional>
#include <string>

namespace engine {
struct DesktopPlatform;
class TouchFeed;
}  // namespace engine

namespace desktop {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct DesktopOptions {
    // The phone's portrait proportions; the window can be resized and the game follows.
    int width = 540;
    int height = 960;
    std::string title = "Brindlecove";
    // SDL's render driver by name ("software" works without a GPU); empty lets SDL choose.
    std::string renderDriver;
    std::string fontPath = kDefaultFontPath;
    // Device facts (screen size, target frame rate) and what the platform shows on top of the
    // game (the ad countdown, the three-button alert). May be null.
    engine::DesktopPlatform* platform = nullptr;
    // Wall-clock frame deltas; off, the world keeps its own clock (fixed steps in tests).
    bool realTimeClock = true;
    // Sleep to the target frame rate (the platform's, else 60 a second).
    bool pace = true;
    // Stop after this many frames; 0 runs until the window closes or the game quits.
    int frames = 0;
    // When set, the last frame drawn is written here as a PNG before RunDesktop returns.
    std::string screenshotPath;
    // Where the mouse and the keys go; null feeds the world's own touch feed. A test gives the
    // window another one (read by the world) to keep the world's for a scripted player's touches.
    engine::TouchFeed* touchFeed = nullptr;
    // The app's own work once a frame, after the world stepped, with the frame's unscaled delta
    // (ticking the platform's services).
    std::function<void(double deltaSeconds)> afterStep;
};

}  // namespace desktop
