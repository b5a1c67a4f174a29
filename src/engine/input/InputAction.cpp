/*
 * Turns the values of bound controls into action events. Drive passes each value through the
 * processors, updates the press state against two thresholds, then starts, performs or cancels
 * according to the type. Start, Perform and Cancel move the phase before they raise their event,
 * so a handler reads the new phase. Drive does nothing until Enable has been called, and the
 * this-frame flags stay set until EndFrame clears them.
 */
#include "engine/input/InputAction.h"

#include "engine/input/ActionData.h"

namespace Engine {

namespace {

constexpr float PressPoint = 0.5f;
/// Below the press point, so that a shaking trigger does not press and release every frame.
constexpr float ReleasePoint = 0.375f;

ActionType TypeOf(const std::string& name) {
    if (name == "Value") return ActionType::Value;
    if (name == "PassThrough") return ActionType::PassThrough;
    return ActionType::Button;
}

float Magnitude(Vec2 value) { return value.y == 0 ? std::abs(value.x) : glm::length(value); }

}  // namespace

InputAction::InputAction(ActionMap& map, const ActionData& data)
    : _map(map),
      _name(data.Name),
      _id(data.Id),
      _type(TypeOf(data.Type)),
      _press(ParsePressInteraction(data.Interactions)),
      _processors(ParseModifiers(data.Processors)),
      _checksInitialState(data.InitialStateCheck) {}

void InputAction::Drive(Vec2 value, std::string_view control, std::optional<PressBehavior> bindingPress) {
    if (_phase == ActionPhase::Disabled) return;
    value = ApplyProcessors(_processors, value);
    const bool hasChanged = value != _value;
    _value = value;
    _control = control;
    const float magnitude = Magnitude(value);
    const std::optional<PressBehavior> press = bindingPress ? bindingPress : _press;

    if (!_isPressed && magnitude >= PressPoint) {
        _isPressed = true;
        _wasPressed = true;
        OnPressed(*this);
        if (_type == ActionType::Button) {
            Start();
            // Without any interaction the optional is empty and so differs from ReleaseOnly: a
            // plain button performs here.
            if (press != PressBehavior::ReleaseOnly) Perform();
        }
    } else if (_isPressed && magnitude < ReleasePoint) {
        // Between the two points the state holds: a trigger at 0.45 stays pressed when it came
        // from 0.6 and stays released when it came from 0.2.
        _isPressed = false;
        _wasReleased = true;
        OnReleased(*this);
        if (_type == ActionType::Button) {
            if (press == PressBehavior::ReleaseOnly || press == PressBehavior::PressAndRelease) {
                Perform();
                // Set directly, since Cancel would raise OnCanceled after a release that has just
                // performed.
                _phase = ActionPhase::Waiting;
            } else {
                Cancel();
            }
        }
    }

    if (_type == ActionType::PassThrough) {
        Perform();
    } else if (_type == ActionType::Value) {
        if (magnitude > 0) {
            if (_phase == ActionPhase::Waiting) Start();
            if (hasChanged) Perform();
        } else {
            // Does nothing while Waiting, so repeated zeros cancel only once.
            Cancel();
        }
    }
}

void InputAction::Enable() {
    if (_phase == ActionPhase::Disabled) _phase = ActionPhase::Waiting;
}

void InputAction::Disable() {
    if (_phase == ActionPhase::Disabled) return;
    // Comes before the resets, so that handlers of OnCanceled still read the last value.
    Cancel();
    _phase = ActionPhase::Disabled;
    _value = Vec2(0);
    _isPressed = false;
}

void InputAction::EndFrame() {
    _wasPressed = false;
    _wasReleased = false;
    _wasPerformed = false;
}

void InputAction::Start() {
    if (_phase != ActionPhase::Waiting) return;
    _phase = ActionPhase::Started;
    OnStarted(*this);
}

void InputAction::Perform() {
    _phase = ActionPhase::Performed;
    _wasPerformed = true;
    OnPerformed(*this);
}

void InputAction::Cancel() {
    if (_phase != ActionPhase::Started && _phase != ActionPhase::Performed) return;
    _phase = ActionPhase::Waiting;
    OnCanceled(*this);
}

}  // namespace Engine
