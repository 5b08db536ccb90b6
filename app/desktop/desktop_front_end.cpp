/*
 * Opens an SDL window with an OpenGL 3.3 core context, feeds its input to the world as touches,
 * typed text and application events, and draws the world, the canvases and the platform's ad or
 * alert in that order. Open comes first: it builds the drawing objects and links the clock and the
 * platform to this window, and the destructor takes those links away again. RunFrame then does one
 * frame: events, screen size, world step, drawing, pacing. The mouse handlers share mouseDown_ and
 * fingerAt_, which follow the one finger the game sees. Quit sets closed_, after which RunFrame
 * returns false without touching the world.
 */
#include "app/desktop/desktop_front_end.h"

#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

#include "app/desktop/art/art_catalog.h"
#include "app/desktop/art_store.h"
#include "app/desktop/canvas_painter.h"
#include "app/desktop/draw_batch.h"
#include "app/desktop/mouse_mapping.h"
#include "app/desktop/platform_overlays.h"
#include "app/desktop/text_cache.h"
#include "app/desktop/world_renderer.h"
#include "engine/platform/desktop_platform.h"
#include "engine/ui_canvas.h"
#include "engine/world.h"

namespace desktop {

namespace {

// Not owned. Open sets it as one of its last steps, and the destructor clears it.
DesktopFrontEnd* current = nullptr;

// Events read in one frame at most: a flood of events never holds a frame up for long.
constexpr int kMaxEventsPerFrame = 1000;

}  // namespace

DesktopFrontEnd* CurrentFrontEnd() {
    return current;
}

bool CaptureFrameToPng(const std::string& path) {
    return current && current->CaptureFrameToPng(path);
}

DesktopFrontEnd::DesktopFrontEnd(engine::World& world, DesktopOptions options)
    : world_(world), options_(std::move(options)) {}

DesktopFrontEnd::~DesktopFrontEnd() {
    // Another front end may have been opened since and taken this place, so the pointer is cleared
    // only when it is still this one.
    if (current == this) current = nullptr;
    if (engine::DesktopPlatform* platform = options_.platform; platform && platformLinked_) {
        // The reader set in Open captures this, so it has to be taken out before the object is
        // gone.
        if (platform->screenCapture) platform->screenCapture->SetReader(nullptr);
        if (platform->sharing) platform->sharing->ShowPathsIn(nullptr);
    }
    // The world was given a pointer to the member clock_, which would dangle after this
    // destructor.
    if (clockSet_) world_.SetClockSource(nullptr);
    // GL objects go while their context is current, before it and the font library.
    if (context_) SDL_GL_MakeCurrent(window_, context_);
    text_.reset();
    batch_.reset();
    worldRenderer_.reset();
    art_.reset();
    // The teardown follows what was really set up: pointers and flags that Open never reached are
    // null or false, so a front end that failed halfway skips those steps.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttfInit_) TTF_Quit();
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopFrontEnd::Open() {
    if (window_) return true;
    // Mesa's software driver draws where there is no GPU (Xvfb in the tests); a setting the
    // user made stays.
    if (options_.renderDriver == "software") setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // SDL drops a click that comes with the window's focus (on X11, within 10 ms of it): the
    // player's click on PLAY or on the hook-set meter, right after coming back to the window,
    // would be lost. On the phone every touch counts, so here every click does.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    // Set as soon as the step succeeds, not at the end, so that a later failure still leaves the
    // destructor knowing what to shut down.
    videoInit_ = true;
    if (TTF_Init() != 0) {
        error_ = TTF_GetError();
        return false;
    }
    ttfInit_ = true;
    if (!OpenGl()) return false;
    text_ = std::make_unique<TextCache>(options_.fontPath);
    SDL_StartTextInput();
    if (options_.realTimeClock) {
        world_.SetClockSource(&clock_);
        clockSet_ = true;
    }
    SyncScreenSize();
    // Reached only when every step that can fail has passed, so a failed Open leaves the previous
    // current front end in place.
    current = this;
    if (engine::DesktopPlatform* platform = options_.platform) {
        // The game's screenshots are what this window draws; their paths are told in the window.
        if (platform->screenCapture) {
            // The size asked for is ignored: the frame comes back at the window's own pixel size.
            platform->screenCapture->SetReader(
                [this](int, int) { return CaptureFrame(); });
        }
        if (platform->sharing) platform->sharing->ShowPathsIn(platform->alert);
        platformLinked_ = true;
    }
    return true;
}

bool DesktopFrontEnd::OpenGl() {
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // A width or height of zero or less becomes 1. With high DPI allowed, the drawable can have
    // more pixels than the window has units, which is why pixelSize and ToScreen ask for the sizes
    // instead of using the options.
    window_ =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options_.width, 1), std::max(options_.height, 1),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Epoxy gives the version as ten times the major number plus the minor, so 3.3 reads as 33. It
    // asks the current context, hence the call just before.
    if (epoxy_gl_version() < 33) {
        error_ = "OpenGL 3.3 core is not available";
        return false;
    }
    // The frame pacer keeps the time; waiting for the display as well would count it twice.
    SDL_GL_SetSwapInterval(0);
    art_ = std::make_unique<ArtStore>(art::Catalog::Game());
    worldRenderer_ = std::make_unique<WorldRenderer>();
    batch_ = std::make_unique<DrawBatch>();
    // Both build GL objects and need the context made current above. If the first fails the second
    // is not run, so it cannot write over the first one's error.
    return worldRenderer_->Init(error_) && batch_->Init(error_);
}

// Gives (0, 0) until both window and context exist; SyncScreenSize and ReadFrame turn away sizes
// below 1.
glm::ivec2 DesktopFrontEnd::pixelSize() const {
    glm::ivec2 size(0);
    if (window_ && context_) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

int DesktopFrontEnd::targetFrameRate() const {
    if (options_.platform && options_.platform->device) {
        // At least 1, because Pace divides by this rate.
        return std::max(options_.platform->device->TargetFrameRate(), 1);
    }
    return engine::kDefaultTargetFrameRate;
}

// SDL reports the mouse in window units. A 540 by 960 window may have a 1080 by 1920 drawable, so
// both sizes go into the mapping.
glm::vec2 DesktopFrontEnd::ToScreen(int x, int y) const {
    glm::ivec2 window(1);
    SDL_GetWindowSize(window_, &window.x, &window.y);
    return WindowToScreenPoint(glm::vec2(x, y), window, pixelSize());
}

void DesktopFrontEnd::SyncScreenSize() {
    const glm::ivec2 pixels = pixelSize();
    if (pixels.x < 1 || pixels.y < 1) return;  // minimised windows can report nothing
    world_.SetScreenSize(pixels.x, pixels.y);
    const glm::vec2 size(pixels);
    for (const auto& canvas : world_.FindObjectsOfType<engine::Canvas>(true)) {
        // A canvas that already has this size is left alone, so the call made in every frame
        // changes canvases only after a resize or when a new one appears.
        if (canvas && canvas->isRootCanvas() && canvas->screenSize() != size) {
            canvas->SetScreenSize(size);
        }
    }
    if (options_.platform && options_.platform->device) {
        options_.platform->device->SetScreenSize(pixels.x, pixels.y);
    }
}

// Closing the window can bring both a window close and an SDL_QUIT event, and the game can ask as
// well. closed_ is set before the world is told, so a second call, even one made from inside the
// quit path, does nothing.
void DesktopFrontEnd::Quit() {
    if (closed_) return;
    closed_ = true;
    LetGoOfFinger();
    world_.SendApplicationQuit();
}

engine::TouchFeed& DesktopFrontEnd::Feed() {
    return options_.touchFeed ? *options_.touchFeed : world_.touchFeed();
}

void DesktopFrontEnd::LetGoOfFinger() {
    if (mouseDown_) Feed().Cancel(0);
    mouseDown_ = false;
}

bool DesktopFrontEnd::RunFrame() {
    if (closed_ || !window_) return false;
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event event;
    // Events beyond the limit stay in SDL's queue and are read in the next frame.
    for (int i = 0; i < kMaxEventsPerFrame && SDL_PollEvent(&event); ++i) {
        HandleEvent(event);
        if (closed_) return false;
    }
    // Comes before the step so that the world is stepped with the size it is about to be drawn at.
    SyncScreenSize();
    world_.Step();
    if (options_.afterStep) options_.afterStep(world_.time().unscaledDeltaTime());
    if (world_.quitRequested()) {
        Quit();
        return false;
    }
    // A minimised window skips only the drawing; the world is still stepped and the frame still
    // paced.
    if (!minimised_) {
        Draw();
        SDL_GL_SwapWindow(window_);
    }
    text_->EndFrame();
    if (options_.pace) Pace(frameStart);
    return true;
}

void DesktopFrontEnd::Draw() {
    const glm::ivec2 pixels = pixelSize();
    // CaptureFrame and DrawAndShow also come here from outside RunFrame, so the context is made
    // current each time.
    SDL_GL_MakeCurrent(window_, context_);
    glViewport(0, 0, pixels.x, pixels.y);
    // glClear leaves the depth buffer untouched while depth writes are off, so the mask is
    // switched on first.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    worldRenderer_->Draw(world_, pixels, *art_);
    // The batch has no depth test, so what is painted later covers what came before: canvases,
    // then the ad, then the alert. PlatformTakesMouse asks the alert before the ad to match.
    batch_->Begin(pixels);
    PaintCanvases(*batch_, world_, pixels, *text_, *art_);
    if (const engine::DesktopPlatform* platform = options_.platform) {
        if (platform->adOverlay) {
            if (const auto ad = platform->adOverlay->Current()) {
                PaintAdOverlay(*batch_, *ad, pixels, *text_);
            }
        }
        if (platform->alert && platform->alert->Current()) {
            PaintAlert(*batch_, *platform->alert->Current(), pixels, *text_);
        }
    }
    batch_->End();
}

void DesktopFrontEnd::DrawAndShow() {
    if (!context_) return;
    Draw();
    glFinish();
    SDL_GL_SwapWindow(window_);
}

std::optional<CapturedFrame> DesktopFrontEnd::CaptureFrame() {
    if (!context_) return std::nullopt;
    // The back buffer's content is undefined after a swap, so the scene is drawn afresh and read
    // before any swap.
    Draw();
    return ReadFrame(pixelSize());
}

bool DesktopFrontEnd::CaptureFrameToPng(const std::string& path) {
    const std::optional<CapturedFrame> frame = CaptureFrame();
    return frame && WritePng(*frame, path);
}

// At 60 frames a second the budget is about 16.7 ms; a frame that took 5 ms leaves 11.7, cut to a
// sleep of 11 whole milliseconds. A frame over budget does not sleep, and its excess is not
// carried into the next one.
void DesktopFrontEnd::Pace(Uint64 frameStart) const {
    const double budget = 1.0 / targetFrameRate();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

void DesktopFrontEnd::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            HandleMouseMotion(event.motion);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            Feed().Type(event.text.text);
            break;
        default:
            break;
    }
}

void DesktopFrontEnd::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            Quit();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            LetGoOfFinger();
            if (!minimised_) {
                minimised_ = true;
                world_.SendApplicationPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // These events also come to a window that was never minimised, for instance when it is
            // first shown. The flag makes each resume answer exactly one pause.
            if (minimised_) {
                minimised_ = false;
                world_.SendApplicationPause(false);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world_.SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button's release goes to whichever window took the focus, so it may never
            // come here: the finger would stay down (a fight reeled on by itself).
            LetGoOfFinger();
            world_.SendApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            SyncScreenSize();
            break;
        default:
            break;
    }
}

// The platform's own screens sit on top: a press on them is theirs, and the game's finger is
// let go so that it never stays down under an alert.
bool DesktopFrontEnd::PlatformTakesMouse(glm::vec2 windowPixel, bool press) {
    const engine::DesktopPlatform* platform = options_.platform;
    if (!platform) return false;
    const glm::ivec2 pixels = pixelSize();
    bool taken = false;
    if (platform->alert && platform->alert->Current()) {
        taken = true;
        // A release is taken as well but presses nothing, so one click cannot press a button
        // twice.
        if (press) {
            const int button = AlertButtonAt(*platform->alert->Current(), pixels, windowPixel);
            if (button >= 0) platform->alert->Press(button);
        }
    } else if (platform->adOverlay && platform->adOverlay->Current()) {
        taken = true;
        if (press && Contains(AdSkipButton(pixels), windowPixel)) platform->adOverlay->Skip();
    }
    // If the alert came up while the button was held, mouseDown_ is still true when the release
    // arrives; the touch is then cancelled and clicks nothing.
    if (taken) LetGoOfFinger();
    return taken;
}

void DesktopFrontEnd::HandleMouseButton(const SDL_MouseButtonEvent& event, bool down) {
    // SDL also makes mouse events out of touches, marked with this id; they are left out here and
    // in HandleMouseMotion.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    const glm::vec2 screen = ToScreen(event.x, event.y);
    // Screen points count y from the bottom, the platform's screens from the top: with 960 rows, y
    // 900 becomes 60.
    const glm::vec2 windowPixel(screen.x, static_cast<float>(pixelSize().y) - screen.y);
    if (PlatformTakesMouse(windowPixel, down)) return;
    // A release whose press never reached the game, such as one that began on an alert, finds
    // mouseDown_ false and is dropped.
    if (down && !mouseDown_) {
        Feed().Press(0, screen);
        fingerAt_ = screen;
        mouseDown_ = true;
    } else if (!down && mouseDown_) {
        MoveFinger(screen);  // a release away from the last motion still ends where it is
        Feed().Release(0);
        mouseDown_ = false;
    }
}

void DesktopFrontEnd::MoveFinger(glm::vec2 screen) {
    if (screen == fingerAt_) return;
    Feed().Move(0, screen);
    fingerAt_ = screen;
}

void DesktopFrontEnd::HandleMouseMotion(const SDL_MouseMotionEvent& event) {
    if (!mouseDown_ || event.which == SDL_TOUCH_MOUSEID) return;
    MoveFinger(ToScreen(event.x, event.y));
}

void DesktopFrontEnd::HandleKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // A held key sends repeats; only the first counts, so holding Escape goes back one
            // step.
            if (event.repeat == 0) Feed().PressBack();
            break;
        // SDL's text input events carry printable text only, so backspace and enter are typed from
        // here. Their repeats do count.
        case SDLK_BACKSPACE:
            Feed().Type("\b");
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            Feed().Type("\n");
            break;
        default:
            break;
    }
}

}  // namespace desktop
