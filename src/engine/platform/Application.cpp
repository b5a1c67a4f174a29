/*
 * Builds the game around a World and a Display, runs its frames and takes both down again. The
 * constructor fills in missing options, creates the display, installs modules and systems, wires
 * input, and loads the start scene last, when what it may use is in place. Run paces frames by the
 * clock, while Step advances by a fixed time without waiting; both go through Frame. The capture
 * methods can add an offscreen surface later to a game that started without a display.
 */
#include "engine/platform/Application.h"

#include <utility>
#include <vector>

#include "engine/Modules.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/input/Haptics.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/input/SdlInput.h"
#include "engine/input/TextEntry.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Links.h"
#include "engine/platform/Report.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Signals.h"
#include "engine/render/Graphics.h"
#include "engine/render/Icons.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Store.h"

namespace Engine {

namespace {

// A static inside a function is built at its first use. StaticReset objects in other files may
// register before this file's own globals are ready, so a plain global could be used too early.
std::vector<void (*)()>& StaticResets() {
    static std::vector<void (*)()> resets;
    return resets;
}

// /proc/self/exe is Linux's link to the running program, so the result does not depend on the
// working directory.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// Beside the program in a build folder; under share/ once installed.
std::filesystem::path DefaultAssetsFolder() {
    const std::filesystem::path beside = ProgramFolder() / "assets";
    const std::filesystem::path installed = ProgramFolder().parent_path() / "share" / "longshanks" / "assets";
    // For a program in /opt/game/bin the choices are /opt/game/bin/assets and a folder under
    // /opt/game/share. If neither exists the first is returned, and the constructor's error then
    // names it.
    return std::filesystem::is_directory(beside) || !std::filesystem::is_directory(installed) ? beside : installed;
}

}  // namespace

Application::Application(Options options) : _options(std::move(options)) {
    if (_options.AssetsFolder.empty()) _options.AssetsFolder = DefaultAssetsFolder();
    if (_options.DataFolder.empty()) _options.DataFolder = DefaultDataFolder();
    if (_options.FramesPerSecond <= 0) _options.FramesPerSecond = 60;
    if (!std::filesystem::is_directory(_options.AssetsFolder)) {
        throw DataError("{}: no such folder of content", _options.AssetsFolder.string());
    }
    std::filesystem::create_directories(_options.DataFolder);

    // Run before the world is built, so that a second Application in the same process does not
    // start with the statics the first one left.
    for (void (*reset)() : StaticResets()) reset();
    SetDecimalSeparator(_options.DecimalSeparator ? _options.DecimalSeparator : Device::DeviceDecimalSeparator());
    Signals::CatchQuit();
    _display = std::make_unique<Engine::Display>(_options.Display, _options.Width, _options.Height);
    _drawsEachFrame = _options.Display != DisplayMode::None;

    _world = std::make_unique<World>(World::Options{
        .AssetsFolder = _options.AssetsFolder,
        .Seed = _options.Seed,
        .StartDate = _options.StartDate.value_or(std::chrono::system_clock::now()),
    });
    // Comes before the first Resolve below, as the modules provide the services that the rest of
    // the constructor looks up.
    InstallModules(*_world);
    Screen& screen = _world->Services().Resolve<Screen>();
    screen.Width = _options.Width;
    screen.Height = _options.Height;
    _device = &_world->AddSystem<Device>(_options.Region);
    _device->SetTargetFrameRate(_options.FramesPerSecond);
    _world->AddSystem<Links>(_options.OpensLinks);
    _world->AddSystem<Report>();
    _world->AddSystem<Store>(_options.DataFolder);
    _world->AddSystem<Http>();
    // Only a window is heard: scripted play outruns real time, and an offscreen surface is for pictures.
    if (_display->Mode() == DisplayMode::Window) _world->Services().Resolve<Audio>().Open(AudioOutput::Device);
    if (_display->Mode() != DisplayMode::None) {
        auto& devices =
            _world->AddSystem<SdlInput>(_world->Services().Resolve<Pointers>(), _world->Services().Resolve<Input>(),
                                        _world->Services().Resolve<TextEntry>(), screen);
        // The handler and the callbacks below refer to devices, which belongs to the world, so
        // they must not be called once the world is gone.
        _display->SetEventHandler([&devices](const SDL_Event& event) { devices.Handle(event); });
        _device->OnFocusChanged.Add(&devices, [&devices](bool hasFocus) {
            // While the window is out of focus, releases go elsewhere; without this a held key or
            // button would stay down.
            if (!hasFocus) devices.ReleaseAll();
        });
        _world->Services().Resolve<Haptics>().SetMotor(
            [&devices](float low, float high, float seconds) { return devices.Rumble(low, high, seconds); });
    }
    if (_display->Mode() == DisplayMode::Window && !_options.WindowIcon.empty()) SetWindowIcon();
    // Events already waiting reach the device and screen before the start scene loads and reads
    // them.
    _display->PollEvents(*_device, screen);
    // Window events and signals arrive where a frame takes its input, after the clock has moved.
    _world->At(Phase::Input).Add(_device, [this, &screen] {
        _display->PollEvents(*_device, screen);
        if (Signals::IsQuitAsked()) _device->RequestQuit();
    });
    // Shaders compile while the game loads, not at their first use in play.
    if (_display->Mode() != DisplayMode::None) _world->Services().Resolve<Graphics>().Warm();
    try {
        // Runs before the start scene loads, so that whatever it adds to the world is there for
        // the scene's objects.
        if (_options.SetUp) _options.SetUp(*_world);
        _world->AllScenes().LoadNow(_options.StartScene);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the game is ended here before the
        // error goes on to the caller.
        _world->EndGame();
        throw;
    }
}

StaticReset::StaticReset(void (*reset)()) { StaticResets().push_back(reset); }

Application::~Application() {
    if (_world) _world->EndGame();
    // What the destroy hooks saved reaches the disk before the process ends.
    if (_world) _world->Services().Resolve<Store>().Flush();
    // The GPU's resources go while the display's context still exists.
    if (_world) _world->Services().Resolve<Graphics>().ReleaseGpu();
    // The world goes first, as its systems may still use the display while they are destroyed.
    _world.reset();
    _display.reset();
}

void Application::SetWindowIcon() {
    const AssetFile file{.Name = _options.WindowIcon, .Path = _options.AssetsFolder / _options.WindowIcon};
    // An icon is not worth failing the start for: an unreadable or broken file leaves a warning
    // and the game goes on.
    try {
        _display->SetIcon(Texture::FromSvg(file.ReadBytes(), 128, 128, file.Name)->Pixels());
    } catch (const Error& error) {
        Log::Warning("No window icon: {}", error.what());
    }
}

void Application::Run() {
    int framesPerSecond = _device->TargetFrameRate();
    FrameLimiter limiter(framesPerSecond);
    while (!IsQuitting()) {
        // The target rate can change during play, so it is checked before each wait and passed on
        // to the limiter when it differs.
        if (_device->TargetFrameRate() != framesPerSecond) {
            framesPerSecond = _device->TargetFrameRate();
            limiter.SetFramesPerSecond(framesPerSecond);
        }
        Frame(limiter.WaitForNextFrame());
    }
}

// Uses the rate from the options, not the device's current target, so scripted play advances
// evenly: at the default 60 each step is 1/60 s, however long it really takes.
void Application::Step() { Frame(1.0 / _options.FramesPerSecond); }

void Application::Quit() { _device->RequestQuit(); }

bool Application::IsQuitting() const { return _device->IsQuitting(); }

bool Application::IsWaitingForNetwork() const { return _world->Services().Resolve<Http>().HasOpenRequests(); }

// Swaps the absent display for an offscreen one at the first capture. _drawsEachFrame keeps its
// value from the start, so ordinary frames still skip drawing afterwards.
void Application::EnsureSurface() {
    if (_display->Mode() == DisplayMode::None) {
        _display = std::make_unique<Engine::Display>(DisplayMode::Offscreen, _options.Width, _options.Height);
    }
}

Bitmap Application::Capture() {
    EnsureSurface();
    return _world->Services().Resolve<Graphics>().Capture();
}

Bitmap Application::CaptureIcon(std::string_view address, int width, int height, std::string_view part) {
    EnsureSurface();
    return RenderIcon(address, width, height, Vec3(-0.8f, -0.3f, 1), part)->Pixels();
}

void Application::Frame(double seconds) {
    _world->Step(seconds);
    // Without a display at the start, the game is stepped but nothing is drawn or presented.
    if (!_drawsEachFrame) return;
    _world->Services().Resolve<Graphics>().Draw();
    _display->Present();
}

}  // namespace Engine
