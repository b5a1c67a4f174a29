#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/canvas/CanvasMesh.h"
#include "engine/input/Controls.h"
#include "engine/scene/System.h"

namespace Engine {

class Graphics;
class Input;
class Pointers;
struct Screen;
class Texture;
class World;

/// A button of the console.
struct ConsoleAction {
    std::function<void()> Run;
};

/// A whole number shown with buttons that step it; `Write` empty makes it read-only.
struct ConsoleNumber {
    std::function<int()> Read;
    std::function<void(int)> Write;
};

/// A value that is only shown, as text.
struct ConsoleText {
    std::function<std::string()> Read;
};

/// One line of the console. Options show grouped by category, the uncategorised ones first, and within a group
/// those with a sort order first, in rising order, then the rest as they were given.
struct ConsoleOption {
    std::string Category;
    std::string Name;
    std::optional<int> Sort;
    std::variant<ConsoleAction, ConsoleNumber, ConsoleText> Kind;
};

/// The developer's console: a window over the game, drawn with Dear ImGui into a canvas mesh of its own, that lists
/// the options the game gives it. It opens and closes on a control of the input (a key, or a control that an
/// on-screen button drives), and only once it has been made available. While it is open, presses over it are its own.
class Console final : public System {
public:
    Console(World& world, Input& input, Pointers& pointers, Screen& screen);
    ~Console() override;

    /// Lets the console open, on each press of `control`, with the options that `options` makes the first time
    /// it opens. Until this is called the control does nothing.
    void MakeAvailable(DeviceKind device, std::string control, std::function<std::vector<ConsoleOption>()> options);
    bool IsAvailable() const { return static_cast<bool>(_makeOptions); }

    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }

    /// Whether the last frame's pointer was over the console's window: the game should not act on it.
    bool CapturesPointer() const { return _isOpen && _capturesPointer; }

    /// The options, in the order they show; made on first opening.
    const std::vector<ConsoleOption>& Options() const { return _options; }

    /// What the console drew in its last frame, for the drawing side; empty while closed.
    const CanvasMesh& Mesh() const { return _mesh; }

private:
    void Frame();
    void OnControl(const ControlChange& change);
    void SetCapturesPointer(bool captures);
    void Build();
    void Convert();

    World& _world;
    Pointers& _pointers;
    Screen& _screen;
    DeviceKind _device = DeviceKind::Keyboard;
    std::string _control;
    bool _wasHeld = false;
    std::function<std::vector<ConsoleOption>()> _makeOptions;
    std::vector<ConsoleOption> _options;
    bool _isOpen = false;
    bool _capturesPointer = false;
    void* _context = nullptr;  ///< The ImGui context, made on first opening.
    std::shared_ptr<Texture> _font;
    CanvasMesh _mesh;
};

}  // namespace Engine
