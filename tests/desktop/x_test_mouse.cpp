/*
 * Moves the display's pointer through XTest and makes sure SDL has the resulting events before a
 * frame runs. MoveTo, Press and Release send over an X connection of their own, separate from
 * SDL's, and count what they sent in sent_. Deliver then pumps SDL until its queue holds that many
 * mouse events. Open has to succeed first; until then the sending calls do nothing and Deliver
 * returns true at once.
 */
#include "tests/desktop/x_test_mouse.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <array>
#include <chrono>
#include <optional>
#include <thread>

namespace desktoptest {

namespace {

::Display* X(void* display) {
    return static_cast<::Display*>(display);
}

// How many mouse events SDL has queued and not yet handed out.
int QueuedMouseEvents() {
    // The count stops at 256, which limits how many events may be sent between two Deliver calls.
    std::array<SDL_Event, 256> peek;
    SDL_PumpEvents();
    // Peeking leaves the events queued for the frame to read. The type range covers motion, button
    // down and button up, but not the wheel.
    const int n = SDL_PeepEvents(peek.data(), static_cast<int>(peek.size()), SDL_PEEKEVENT,
                                 SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP);
    return n < 0 ? 0 : n;
}

std::optional<::Window> XWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL wants the caller's version in the struct before the query and refuses it otherwise.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return info.info.x11.window;
}

}  // namespace

glm::ivec2 WindowPixelOf(glm::vec2 screen, int pixelHeight) {
    // In a window 960 high, screen y 0 becomes row 959 and y 959 becomes row 0.
    return {static_cast<int>(screen.x), pixelHeight - 1 - static_cast<int>(screen.y)};
}

XTestMouse::~XTestMouse() {
    if (!display_) return;
    // A test that stopped halfway leaves the display's button up for the next one.
    if (pressed_) Release();
    XCloseDisplay(X(display_));
}

bool XTestMouse::Open(std::string* why) {
    if (display_) return true;
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) {
        *why = "cannot connect to the X display";
        return false;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        *why = "the X display has no XTest extension";
        return false;
    }
    // Stored once XTest is known to be there, so a non-null display_ means events can be sent.
    display_ = display;
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y,
                      &mask)) {
        // Knowing the start lets a first MoveTo to the same spot be skipped. If the query fails,
        // at_ stays empty and the first move is sent.
        at_ = glm::ivec2(rootX, rootY);
    }
    return true;
}

void XTestMouse::MoveTo(SDL_Window* window, glm::ivec2 pixel) {
    const std::optional<::Window> own = XWindowOf(window);
    if (!display_ || !own) return;
    ::Display* display = X(display_);
    ::Window child = 0;
    int rootX = 0, rootY = 0;
    // XTest positions the pointer on the root window, so the window's pixel is translated first.
    XTranslateCoordinates(display, *own, DefaultRootWindow(display), pixel.x, pixel.y, &rootX,
                          &rootY, &child);
    const glm::ivec2 to(rootX, rootY);
    if (at_ == to) return;  // no motion: the server sends nothing
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XSync(display, False);
    at_ = to;
    ++sent_;
}

void XTestMouse::Press() {
    if (!display_) return;
    XTestFakeButtonEvent(X(display_), 1, True, CurrentTime);
    XSync(X(display_), False);
    pressed_ = true;
    ++sent_;
}

void XTestMouse::Release() {
    if (!display_) return;
    XTestFakeButtonEvent(X(display_), 1, False, CurrentTime);
    XSync(X(display_), False);
    pressed_ = false;
    ++sent_;
}

void XTestMouse::RefocusWindow(SDL_Window* window) {
    const std::optional<::Window> own = XWindowOf(window);
    if (!display_ || !own) return;
    ::Display* display = X(display_);
    // Giving the focus to a window that already has it changes nothing, so it goes to the root
    // first. No mouse event is counted here.
    XSetInputFocus(display, DefaultRootWindow(display), RevertToNone, CurrentTime);
    XSetInputFocus(display, *own, RevertToParent, CurrentTime);
    XSync(display, False);
}

bool XTestMouse::Deliver(int timeoutMs) {
    const int expected = sent_;
    // Cleared before waiting, so a timeout doesn't carry its missing events into the next call.
    sent_ = 0;
    if (expected == 0) return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (QueuedMouseEvents() < expected) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace desktoptest
