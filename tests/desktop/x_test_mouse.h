// Real pointer events on the test's X display through the XTest extension: the X server moves
// the pointer and presses the button, and SDL reads them from the window like a player's mouse.
#pragma once

#include <SDL2/SDL.h>

#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace desktoptest {

// The window pixel (rows from the top) that shows a screen point of the game (y up) in a
// window `pixelHeight` pixels high.
glm::ivec2 WindowPixelOf(glm::vec2 screen, int pixelHeight);

class XTestMouse {
  public:
    XTestMouse() = default;
    ~XTestMouse();
    XTestMouse(const XTestMouse&) = delete;
    XTestMouse& operator=(const XTestMouse&) = delete;

    // Connects to $DISPLAY; false (with the reason) without a display or without XTest.
    bool Open(std::string* why);

    // Puts the pointer over a pixel of the window (rows from the top).
    void MoveTo(SDL_Window* window, glm::ivec2 pixel);
    void Press();
    void Release();

    // Takes the keyboard focus off the window and gives it back, as a click on another window
    // and back on this one does under a window manager.
    void RefocusWindow(SDL_Window* window);

    // Waits (at most `timeoutMs`) until SDL's queue holds every mouse event sent since the last
    // call, so that the next frame reads them all. False when some never arrived.
    bool Deliver(int timeoutMs = 2000);

  private:
    void* display_ = nullptr;  // the X connection, kept out of this header with its macros
    std::optional<glm::ivec2> at_;
    bool pressed_ = false;
    int sent_ = 0;
};

}  // namespace desktoptest
