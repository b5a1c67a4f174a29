#pragma once

#include <map>

#include "engine/base/Math.h"
#include "engine/scene/System.h"

union SDL_Event;

namespace Engine {

class Input;
class Pointers;
class TextEntry;
struct Screen;

/// Turns SDL's input events into raw pointers and controls, in the order they happened, and keeps the gamepads
/// that are plugged in. Touches that SDL makes up from the mouse, and mouse events made up from touches, are
/// dropped, so a press is reported once. Typed text, backspace and return go to the text entry while it is active.
class SdlInput final : public System {
public:
    SdlInput(Pointers& pointers, Input& input, TextEntry& text, const Screen& screen);
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput() override;

    void Handle(const SDL_Event& event);
    /// Lets go of every press, since the releases of a game in the background never arrive.
    void ReleaseAll();

    /// Rumbles the gamepad used last, or else the device's own vibrator; intensities from 0 to 1. False when
    /// nothing can rumble.
    bool Rumble(float low, float high, float seconds);
    int GamepadCount() const { return static_cast<int>(_gamepads.size()); }

private:
    struct Gamepad {
        void* Controller = nullptr;
        Vec2 LeftStick{0};  ///< As SDL reports it, y up.
        Vec2 RightStick{0};
        Vec2 LeftStickFed{0};  ///< Past the rest zone, as the actions saw it.
        Vec2 RightStickFed{0};
        float LeftTrigger = 0;
        float RightTrigger = 0;
        Vec2 Dpad{0};
    };

    void TypeKey(int scancode);
    void OnGamepadAdded(int deviceIndex);
    void OnGamepadRemoved(int instance);
    void OnGamepadButton(int instance, int button, bool isDown);
    void OnGamepadAxis(int instance, int axis, float value);
    /// SDL's points from the top left to pixels from the bottom left.
    Vec2 FromWindowPoints(float x, float y) const;
    int TouchId(long long finger, bool isDown);

    Pointers& _pointers;
    Input& _input;
    TextEntry& _text;
    const Screen& _screen;
    bool OpenVibrator();

    bool _hasGamepads = false;
    bool _hasHaptics = false;
    void* _vibrator = nullptr;  ///< SDL's haptic device that is not a gamepad, opened on first use.
    bool _hasLookedForVibrator = false;
    std::map<int, Gamepad> _gamepads;  ///< By SDL's instance id.
    int _lastGamepad = -1;
    std::map<long long, int> _touches;  ///< SDL's finger ids to touch ids from 1.
    std::map<int, Vec2> _touchPositions;
    bool _isMouseDown = false;
    Vec2 _mousePosition{0};
};

}  // namespace Engine
