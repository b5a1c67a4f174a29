/*
 * Opens an SDL window, hidden in offscreen mode, with an OpenGL ES context, and passes on what SDL
 * reports. The constructor either completes or shuts down what it started and throws. `PollEvents`
 * drains the queue into the device and the event handler, then measures the window into the
 * screen; `Present` swaps the buffers. In mode `None` SDL is never started, so polling returns at
 * once and the screen keeps its size.
 */
#include "engine/platform/Display.h"

#include <cstdlib>
#include <string>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

bool IsHeadless(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

std::string DescribeMissingDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset; below, a null one prints as "" because a null C string
    // cannot be formatted.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return fmt::format("DISPLAY={} and WAYLAND_DISPLAY={} do not answer", x11 ? x11 : "", wayland ? wayland : "");
}

}  // namespace

Display::Display(DisplayMode mode, int width, int height) : _mode(mode) {
    if (mode == DisplayMode::None) return;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (mode == DisplayMode::Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The application turns SIGINT and SIGTERM into a quit itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw DisplayError("No display: {}. Run under xvfb-run, or set DISPLAY", SDL_GetError());
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL can fall back to a driver that shows nothing and still report success, so a window has
    // to check which driver it got. The match is exact: SDL_VIDEODRIVER=offscreen passes, while an
    // unset variable that ends on offscreen is refused.
    const bool isAsked = asked && driver == asked;
    if (mode == DisplayMode::Window && IsHeadless(driver) && !isAsked) {
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("No display: {}. Run the game on a desktop, or under xvfb-run", DescribeMissingDisplay());
    }

    // The attributes shape windows and contexts made afterwards, so they come before
    // `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == DisplayMode::Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    _window = SDL_CreateWindow("Longshanks", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // A failed window leaves the context null too, so one test covers both. The reason is copied
    // first, because the cleanup calls can replace SDL's error text.
    if (!_context) {
        const std::string reason = SDL_GetError();
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("The display refused an OpenGL ES 3.0 window: {}", reason);
    }
    // The frame limiter paces the loop, also where there is no vsync; scripted play runs uncapped.
    SDL_GL_SetSwapInterval(0);
}

Display::~Display() {
    if (_mode == DisplayMode::None) return;
    // The context goes before its window, and the video subsystem last.
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::SetIcon(const Bitmap& picture) {
    if (_mode != DisplayMode::Window || picture.Width == 0) return;
    // SDL reads the pixels only while the call lasts, so the bitmap can lend them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.Pixels.data()), picture.Width,
                                           picture.Height, 32, picture.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Display::PollEvents(Device& device, Screen& screen) {
    if (_mode == DisplayMode::None) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) device.RequestQuit();
        if (event.type != SDL_WINDOWEVENT) {
            if (_handler) _handler(event);
            continue;
        }
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: device.SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: device.SetFocus(false); break;
            default: break;
        }
    }
    // Measuring after every poll means that a resize needs no case above.
    Measure(screen);
}

void Display::Measure(Screen& screen) const {
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(_window, &pointsWide, &pointsHigh);
    SDL_GL_GetDrawableSize(_window, &screen.Width, &screen.Height);
    // A window 540 points wide with 1080 pixels has density 2; a width of zero gives 1 instead of
    // dividing by zero.
    screen.Density = pointsWide > 0 ? static_cast<float>(screen.Width) / static_cast<float>(pointsWide) : 1;
    // A desktop window has no notch or rounded corners.
    screen.SafeInsetMin = {};
    screen.SafeInsetMax = {};
}

void Display::Present() {
    if (_mode == DisplayMode::None) return;
    SDL_GL_SwapWindow(_window);
}

}  // namespace Engine
