// The game in a window: SDL events in as touches and application events, the scene drawn out.
#pragma once

#include <SDL2/SDL.h>

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop/desktop_options.h"
#include "app/desktop/frame_capture.h"
#include "engine/time.h"

namespace engine {
class TouchFeed;
class World;
}  // namespace engine

namespace desktop {

class ArtStore;
class DrawBatch;
class TextCache;
class WorldRenderer;

// A view of the world: it reads the scene to draw it and writes only touches, typed keys, the
// back button, the screen size and the application's focus, pause and quit. The mouse is finger
// 0 (let go without a click when the window loses the focus or is minimised); Escape is the back
// button. While the platform shows an ad or an alert, the mouse answers that instead of reaching
// the game. The world (and the options' platform) must outlive it: on its way out it gives the
// world its own clock back.
class DesktopFrontEnd {
  public:
    DesktopFrontEnd(engine::World& world, DesktopOptions options);
    ~DesktopFrontEnd();
    DesktopFrontEnd(const DesktopFrontEnd&) = delete;
    DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

    // Opens the window with its GL context; false (with error()) when there is no display or no
    // OpenGL 3.3 core.
    bool Open();
    bool OpenGl();
    const std::string& error() const { return error_; }

    // One frame: events, the world's step, drawing, pacing. False once the window was closed or
    // the game asked to quit; the world's quit path has then run (once).
    bool RunFrame();
    bool closed() const { return closed_; }
    bool minimised() const { return minimised_; }

    // Draws the scene as it stands into the window and shows it, without stepping the world,
    // once GL has finished it: what drawing alone costs.
    void DrawAndShow();
    // Draws the scene as it stands and reads it back: the picture the player sees.
    std::optional<CapturedFrame> CaptureFrame();
    bool CaptureFrameToPng(const std::string& path);

    SDL_Window* window() const { return window_; }
    // The drawn size in pixels (the world's screen size).
    glm::ivec2 pixelSize() const;
    int targetFrameRate() const;

  private:
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event, bool down);
    void HandleMouseMotion(const SDL_MouseMotionEvent& event);
    void MoveFinger(glm::vec2 screen);
    // Lifts finger 0 without a click: what it pressed is not clicked.
    void LetGoOfFinger();
    engine::TouchFeed& Feed();
    void HandleKey(const SDL_KeyboardEvent& event);
    bool PlatformTakesMouse(glm::vec2 windowPixel, bool press);
    glm::vec2 ToScreen(int x, int y) const;
    void SyncScreenSize();
    void Draw();
    void Quit();
    void Pace(Uint64 frameStart) const;

    engine::World& world_;
    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<ArtStore> art_;
    std::unique_ptr<WorldRenderer> worldRenderer_;
    std::unique_ptr<DrawBatch> batch_;
    std::unique_ptr<TextCache> text_;
    engine::SystemClock clock_;
    bool clockSet_ = false;
    bool videoInit_ = false;
    bool ttfInit_ = false;
    bool mouseDown_ = false;  // finger 0 is on the game
    glm::vec2 fingerAt_{0.0f};
    bool closed_ = false;
    bool minimised_ = false;
    // The platform's screen capture reads this window, and its shares are told here.
    bool platformLinked_ = false;
    std::string error_;
};

// The front end running now (the last one opened and not yet gone), if any: lets the app's
// screen capture reach the window without holding it.
DesktopFrontEnd* CurrentFrontEnd();
// Writes what the current window shows as a PNG; false when there is no window.
bool CaptureFrameToPng(const std::string& path);

}  // namespace desktop
