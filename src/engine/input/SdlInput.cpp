/*
 * Translates SDL events for three receivers: the left mouse button and touches go to Pointers,
 * other buttons, keys, the wheel and gamepads go to Input, and typed text goes to TextEntry.
 * Handle is the entry point and passes gamepad events on to the OnGamepad methods, which keep each
 * pad's state and feed only what changed. The same state serves ReleaseAll, which ends whatever is
 * held, and Rumble, which picks the pad used last. Input knows controls by device kind and name,
 * so all pads feed the same gamepad controls.
 */
#include "engine/input/SdlInput.h"

#include <utility>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"
#include "engine/input/Pointer.h"
#include "engine/input/TextEntry.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

// Null for the directional pad, which is fed as a stick, and for buttons that have no control name
// here.
const char* ButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B: return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X: return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y: return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_BACK: return "select";
        case SDL_CONTROLLER_BUTTON_START: return "start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightStickPress";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulder";
        default: return nullptr;
    }
}

/// SDL's axes run from -32768 to 32767; down is positive on a stick.
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

/// A resting stick or trigger is never quite still: below this it is at rest, so that its drift neither moves
/// anything nor takes the control scheme from the device in use. Above the full mark it is fully pushed.
constexpr float AtRest = 0.125f;
constexpr float FullyPushed = 0.925f;

// Rescales the range between the marks to 0 to 1, so that a push begins at 0 and does not jump:
// 0.525 gives 0.4 / 0.8 = 0.5, and 1.0 is clamped to 1.
float Settled(float magnitude) { return Clamp01((magnitude - AtRest) / (FullyPushed - AtRest)); }

// Works on the length, not on each axis, so the direction is kept: (0.3, 0.4) has length 0.5,
// which settles to about 0.47 and gives about (0.28, 0.375). The length check also keeps a
// centered stick from dividing by zero.
Vec2 Settled(Vec2 stick) {
    const float length = glm::length(stick);
    return length > AtRest ? stick / length * Settled(length) : Vec2(0);
}

}  // namespace

SdlInput::SdlInput(Pointers& pointers, Input& input, TextEntry& text, const Screen& screen)
    : _pointers(pointers), _input(input), _text(text), _screen(screen) {
    // SDL starts with text events on; they, and the on-screen keyboard, belong to a focused field only.
    if (!_text.IsActive()) SDL_StopTextInput();
    _text.OnActiveChanged.Add(this, [](bool isActive) { isActive ? SDL_StartTextInput() : SDL_StopTextInput(); });
    // Each device reports for itself; the filters below catch what SDL makes up all the same.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    _hasGamepads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_hasGamepads) Log::Warning("Gamepads are not available: {}", SDL_GetError());
    // A failure is only remembered here: OpenVibrator then finds nothing and Rumble returns false
    // when there is no gamepad.
    _hasHaptics = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
}

SdlInput::~SdlInput() {
    // Devices are closed before their subsystems quit, and a subsystem is quit only if its start
    // succeeded, because SDL counts the starts.
    for (const auto& [instance, gamepad] : _gamepads) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(gamepad.Controller));
    }
    if (_vibrator) SDL_HapticClose(static_cast<SDL_Haptic*>(_vibrator));
    if (_hasHaptics) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    if (_hasGamepads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::TypeKey(int scancode) {
    // Held keys repeat here, as backspace should.
    switch (scancode) {
        case SDL_SCANCODE_BACKSPACE: _text.Erase(); break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: _text.Submit(); break;
        default: break;
    }
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            _mousePosition = FromWindowPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            _pointers.Feed({.Id = 0, .Phase = PointerPhase::Move, .Position = _mousePosition});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
            const Vec2 position =
                FromWindowPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Drops a repeated state. After ReleaseAll has canceled a held press, a late
                // release ends here and does not reach Pointers a second time.
                if (isDown == _isMouseDown) break;
                _isMouseDown = isDown;
                _mousePosition = position;
                _pointers.Feed(
                    {.Id = 0, .Phase = isDown ? PointerPhase::Down : PointerPhase::Up, .Position = position});
            } else {
                const char* name = event.button.button == SDL_BUTTON_RIGHT ? "rightButton" : "middleButton";
                _input.Feed({DeviceKind::Mouse, name, Vec2(isDown ? 1 : 0, 0)});
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            _input.Feed({DeviceKind::Mouse, "scroll", {event.wheel.preciseX, event.wheel.preciseY}});
            // SDL sends no event when the wheel stops, so the zero follows at once; each turn is a
            // short pulse and scroll does not stay actuated.
            _input.Feed({DeviceKind::Mouse, "scroll", Vec2(0)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            const int id = TouchId(event.tfinger.fingerId, phase == PointerPhase::Down);
            // A finger without an id is one whose press was not seen or was already canceled by
            // ReleaseAll; its moves and its release are ignored.
            if (id == 0) break;
            // SDL gives touches as fractions of the window from the top left: a y of 0.25 on a
            // screen 1000 pixels high becomes 750 from the bottom.
            const Vec2 position(event.tfinger.x * static_cast<float>(_screen.Width),
                                (1 - event.tfinger.y) * static_cast<float>(_screen.Height));
            _touchPositions[id] = position;
            _pointers.Feed({.Id = id, .Phase = phase, .Position = position, .IsTouch = true});
            // Only after the event is fed does the id become free for the next finger.
            if (phase == PointerPhase::Up) _touches.erase(event.tfinger.fingerId);
            break;
        }
        case SDL_TEXTINPUT: _text.Type(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Stands before the repeat check, so that a held backspace goes on erasing while the
            // actions see a single press.
            if (event.type == SDL_KEYDOWN) TypeKey(event.key.keysym.scancode);
            if (event.key.repeat) break;
            const std::string_view name = KeyName(event.key.keysym.scancode);
            if (!name.empty()) _input.Feed({DeviceKind::Keyboard, name, Vec2(event.type == SDL_KEYDOWN ? 1 : 0, 0)});
            break;
        }
        // For an added device SDL gives an index into its device list, but for a removed one the
        // instance id, so the two handlers take different numbers.
        case SDL_CONTROLLERDEVICEADDED: OnGamepadAdded(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: OnGamepadRemoved(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            OnGamepadButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            OnGamepadAxis(event.caxis.which, event.caxis.axis, AxisValue(event.caxis.value));
            break;
        default: break;
    }
}

void SdlInput::ReleaseAll() {
    if (_isMouseDown) {
        _isMouseDown = false;
        _pointers.Feed({.Id = 0, .Phase = PointerPhase::Cancel, .Position = _mousePosition});
    }
    // The map is emptied before the first cancel is fed, so later events of these fingers find no
    // id and the next touch counts from 1 again.
    for (const auto& [finger, id] : std::exchange(_touches, {})) {
        _pointers.Feed({.Id = id, .Phase = PointerPhase::Cancel, .Position = _touchPositions[id], .IsTouch = true});
    }
    // Gathered into a copy first, because feeding zeros while walking HeldControls could change
    // the collection under the loop.
    std::vector<std::pair<DeviceKind, std::string>> held;
    for (const auto& [control, value] : _input.HeldControls()) {
        // Positions stay where they were; only presses and pushes end.
        if (!control.second.ends_with("position")) held.push_back(control);
    }
    for (const auto& [device, control] : held) _input.Feed({device, control, Vec2(0)});
    for (auto& [instance, gamepad] : _gamepads) {
        // The raw stick positions are kept. A stick still pushed afterwards differs from the zero
        // recorded as fed, so its next axis event reports it again.
        gamepad.LeftStickFed = gamepad.RightStickFed = gamepad.Dpad = Vec2(0);
        gamepad.LeftTrigger = gamepad.RightTrigger = 0;
    }
}

bool SdlInput::Rumble(float low, float high, float seconds) {
    // Clamped before the conversion, since a negative float has no defined unsigned value; the
    // longest rumble is 10000 milliseconds.
    const auto milliseconds = static_cast<Uint32>(std::clamp(seconds, 0.0f, 10.0f) * 1000.0f);
    // With no gamepad the id is -1, which is not found, and the vibrator takes over. It is not
    // tried when a gamepad is there but fails to rumble.
    const auto gamepad = _gamepads.find(_lastGamepad);
    if (gamepad == _gamepads.end()) {
        if (!OpenVibrator()) return false;
        // A vibrator has one motor: it runs at the stronger of the two.
        return SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_vibrator), Clamp01(std::max(low, high)), milliseconds) ==
               0;
    }
    const auto strength = [](float value) { return static_cast<Uint16>(Clamp01(value) * 65535.0f); };
    return SDL_GameControllerRumble(static_cast<SDL_GameController*>(gamepad->second.Controller), strength(low),
                                    strength(high), milliseconds) == 0;
}

bool SdlInput::OpenVibrator() {
    // The devices are searched once at most. Later calls answer from the first result, so a device
    // without a vibrator does not pay for the search at each rumble.
    if (_vibrator || _hasLookedForVibrator || !_hasHaptics) return _vibrator != nullptr;
    _hasLookedForVibrator = true;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        // Rumble must be both supported and initialized before SDL can play it; a device that
        // fails either test is closed below.
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            _vibrator = haptic;
            return true;
        }
        if (haptic) SDL_HapticClose(haptic);
    }
    return false;
}

void SdlInput::OnGamepadAdded(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("A gamepad could not be opened: {}", SDL_GetError());
        return;
    }
    // The index shifts as devices come and go, while the instance id stays the same as long as the
    // pad is connected and is what later events carry.
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL announces the pads that were there at the start twice, once while starting and once as an event.
    if (_gamepads.contains(instance)) {
        // SDL counts the opens of one pad, so this gives back only the extra one and the stored
        // controller stays open.
        SDL_GameControllerClose(controller);
        return;
    }
    _gamepads[instance].Controller = controller;
    // A new pad becomes the one to rumble even before it is touched.
    _lastGamepad = instance;
}

void SdlInput::OnGamepadRemoved(int instance) {
    const auto gamepad = _gamepads.find(instance);
    if (gamepad == _gamepads.end()) return;
    SDL_GameControllerClose(static_cast<SDL_GameController*>(gamepad->second.Controller));
    _gamepads.erase(gamepad);
    // Falls back to the pad with the lowest instance id, or to -1 when none is left.
    if (_lastGamepad == instance) _lastGamepad = _gamepads.empty() ? -1 : _gamepads.begin()->first;
    if (!_gamepads.empty()) return;
    // What the last pad held is let go, so that no action stays pressed for ever.
    std::vector<std::string> held;
    for (const auto& [control, value] : _input.HeldControls()) {
        if (control.first == DeviceKind::Gamepad) held.push_back(control.second);
    }
    for (const std::string& control : held) _input.Feed({DeviceKind::Gamepad, control, Vec2(0)});
}

void SdlInput::OnGamepadButton(int instance, int button, bool isDown) {
    const auto found = _gamepads.find(instance);
    if (found == _gamepads.end()) return;
    _lastGamepad = instance;
    Gamepad& gamepad = found->second;
    const float pressed = isDown ? 1.0f : 0.0f;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            // A release clears only its own direction. If down is pressed while up is held, y
            // becomes -1, and letting go of up then leaves it at -1.
            gamepad.Dpad.y = isDown ? 1 : (gamepad.Dpad.y > 0 ? 0 : gamepad.Dpad.y);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            gamepad.Dpad.y = isDown ? -1 : (gamepad.Dpad.y < 0 ? 0 : gamepad.Dpad.y);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            gamepad.Dpad.x = isDown ? -1 : (gamepad.Dpad.x < 0 ? 0 : gamepad.Dpad.x);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            gamepad.Dpad.x = isDown ? 1 : (gamepad.Dpad.x > 0 ? 0 : gamepad.Dpad.x);
            break;
        default:
            if (const char* name = ButtonName(button)) _input.Feed({DeviceKind::Gamepad, name, Vec2(pressed, 0)});
            // Leaves before the directional pad is fed below, as this button did not change it.
            return;
    }
    _input.FeedStick(DeviceKind::Gamepad, "dpad", gamepad.Dpad);
}

void SdlInput::OnGamepadAxis(int instance, int axis, float value) {
    const auto found = _gamepads.find(instance);
    if (found == _gamepads.end()) return;
    Gamepad& gamepad = found->second;
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const bool isLeft = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        float& trigger = isLeft ? gamepad.LeftTrigger : gamepad.RightTrigger;
        const float settled = Settled(std::max(value, 0.0f));
        // Drift inside the rest zone settles to 0 again and returns here, before it could make
        // this pad the one used last.
        if (settled == trigger) return;
        trigger = settled;
        _lastGamepad = instance;
        _input.Feed({DeviceKind::Gamepad, isLeft ? "leftTrigger" : "rightTrigger", {settled, 0}});
        return;
    }
    const bool isLeft = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY;
    // SDL reports one axis per event, but settling needs the length of both, so the raw pair is
    // kept between events.
    Vec2& raw = isLeft ? gamepad.LeftStick : gamepad.RightStick;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_RIGHTX: raw.x = value; break;
        case SDL_CONTROLLER_AXIS_LEFTY:
        case SDL_CONTROLLER_AXIS_RIGHTY: raw.y = -value; break;
        // Axes that are no stick end here, before the right stick chosen above by default is
        // touched.
        default: return;
    }
    Vec2& fed = isLeft ? gamepad.LeftStickFed : gamepad.RightStickFed;
    const Vec2 settled = Settled(raw);
    if (settled == fed) return;
    fed = settled;
    _lastGamepad = instance;
    _input.FeedStick(DeviceKind::Gamepad, isLeft ? "leftStick" : "rightStick", settled);
}

Vec2 SdlInput::FromWindowPoints(float x, float y) const {
    // With a density of 2 and a height of 1000, the point (100, 50) becomes the pixel (200, 900).
    return {x * _screen.Density, static_cast<float>(_screen.Height) - y * _screen.Density};
}

int SdlInput::TouchId(long long finger, bool isDown) {
    if (const auto found = _touches.find(finger); found != _touches.end()) return found->second;
    if (!isDown) return 0;
    // Takes the lowest free id: with fingers 1 and 2 down, lifting the first lets the next finger
    // be 1 again.
    int id = 1;
    while (std::ranges::any_of(_touches, [id](const auto& entry) { return entry.second == id; })) ++id;
    _touches[finger] = id;
    return id;
}

}  // namespace Engine
