#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Error.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

struct Bitmap;
class Device;
struct Screen;

/// How the game is shown: not at all, to an invisible surface of the same pixels, or in a window.
enum class DisplayMode { None, Offscreen, Window };

/// There is no display to show a window on, or it refused one.
class DisplayError final : public Error {
public:
    using Error::Error;
};

/// A resizable, high-density window, or an offscreen surface, with an OpenGL ES 3.0 context.
class Display {
public:
    /// Throws a `DisplayError`. A window is refused when the system has no display, unless offscreen drawing
    /// was asked for through SDL_VIDEODRIVER.
    Display(DisplayMode mode, int width, int height);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    DisplayMode Mode() const { return _mode; }

    /// Hands window events to the device and keeps the screen's size and density current.
    void PollEvents(Device& device, Screen& screen);
    /// Receives every event that is not the window's own, such as the input devices', in the order they came.
    void SetEventHandler(std::function<void(const SDL_Event&)> handler) { _handler = std::move(handler); }
    /// Gives the window its picture in the task bar and the window list.
    void SetIcon(const Bitmap& picture);
    /// Shows the frame that was drawn.
    void Present();

private:
    void Measure(Screen& screen) const;

    DisplayMode _mode;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::function<void(const SDL_Event&)> _handler;
};

}  // namespace Engine
