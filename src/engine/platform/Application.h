#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Display.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"

namespace Engine {

class Device;
class World;

/// The game in one process: its world, the systems that reach the outside, and the loop. Everything that could
/// make two runs differ comes in through the options, so one seed and one script give one result.
class Application {
public:
    struct Options {
        /// Empty: "assets" beside the program, else the installed "../share/longshanks/assets".
        std::filesystem::path AssetsFolder;
        std::filesystem::path DataFolder;  ///< Empty: $XDG_DATA_HOME/longshanks.
        std::uint32_t Seed = 1;
        std::optional<Clock::Date> StartDate;  ///< Empty: the real calendar.
        std::string Region;                    ///< Two letters; empty: the device's.
        char DecimalSeparator = 0;             ///< Zero: the device's.
        int Width = 540;                       ///< Window points, or offscreen pixels.
        int Height = 960;
        int FramesPerSecond = 60;  ///< The cap of `Run`, and the step of `Step`.
        DisplayMode Display = DisplayMode::Window;
        bool OpensLinks = true;
        std::string StartScene = "Start";
        std::string WindowIcon;  ///< An SVG in the content; empty: the system's icon.
        /// Adds the game's own component types, after the engine's and before the start scene loads.
        std::function<void(World&)> SetUp;
    };

    /// Loads the start scene. Throws a `DataError` for missing or malformed content and a `DisplayError` when
    /// there is no display to show it on.
    explicit Application(Options options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Ends the game, running every destroy hook.
    ~Application();

    World& GameWorld() { return *_world; }
    const Options& Settings() const { return _options; }

    /// Plays in real time, at most `FramesPerSecond` frames a second, until the game is asked to quit.
    void Run();
    /// Plays one frame of 1 / `FramesPerSecond` seconds, at once.
    void Step();

    /// Draws the current frame into memory at the window's size, on an offscreen surface when there is no display.
    Bitmap Capture();
    /// Draws a template alone on a clear background, as the shop's icons are made: framed whole, or around the
    /// object at the path `part`.
    Bitmap CaptureIcon(std::string_view address, int width, int height, std::string_view part = {});

    /// The current frame is the last that `Run` plays.
    void Quit();
    bool IsQuitting() const;
    /// True while a web request is open; scripted play then keeps to real time, so that time limits mean seconds.
    bool IsWaitingForNetwork() const;

private:
    void Frame(double seconds);
    /// Opens an offscreen surface to draw on when there is no display.
    void EnsureSurface();
    /// Draws `WindowIcon` for the window; an icon that cannot be read is logged and left out.
    void SetWindowIcon();

    Options _options;
    std::unique_ptr<Engine::Display> _display;
    std::unique_ptr<World> _world;
    Device* _device = nullptr;
    bool _drawsEachFrame = false;  ///< Scripted play draws only when asked for a picture.
};

/// Puts static state back as it was whenever an `Application` starts, so that a second game in one process begins
/// like the first: `const Engine::StaticReset reset{[] { Counter::_count = 0; }};` beside the static.
struct StaticReset {
    explicit StaticReset(void (*reset)());
};

}  // namespace Engine
