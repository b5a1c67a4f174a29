#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/input/Controls.h"

namespace Engine {

class ActionMap;
struct ActionData;

enum class ActionType : std::uint8_t { Button, Value, PassThrough };
enum class ActionPhase : std::uint8_t { Disabled, Waiting, Started, Performed };

/// A named input that bindings drive. Its events run in the order the controls changed, so a press and a release
/// within one frame raise both; the polled "this frame" answers last until the end of the frame.
class InputAction {
public:
    InputAction(ActionMap& map, const ActionData& data);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    ActionType Type() const { return _type; }
    ActionMap& Map() const { return _map; }
    bool ChecksInitialState() const { return _checksInitialState; }

    /// A Button performs when pressed (with "Press(behavior=1)" when released, with behavior=2 both); a Value
    /// starts when actuated, performs on every change and is canceled when back at rest; a PassThrough
    /// performs on every change.
    Event<const InputAction&> OnStarted;
    Event<const InputAction&> OnPerformed;
    Event<const InputAction&> OnCanceled;
    /// Crossing the press point of half actuation, whatever the type and interactions.
    Event<const InputAction&> OnPressed;
    Event<const InputAction&> OnReleased;

    ActionPhase Phase() const { return _phase; }
    float ReadFloat() const { return _value.x; }
    Vec2 ReadVector2() const { return _value; }
    bool IsPressed() const { return _isPressed; }
    bool WasPressedThisFrame() const { return _wasPressed; }
    bool WasReleasedThisFrame() const { return _wasReleased; }
    bool WasPerformedThisFrame() const { return _wasPerformed; }
    /// The control that last drove it, such as "<Mouse>/leftButton"; empty before any.
    const std::string& ActiveControl() const { return _control; }

    // For the action map's use.
    void Drive(Vec2 value, std::string_view control, std::optional<PressBehavior> bindingPress);
    void Enable();
    void Disable();
    void EndFrame();

private:
    void Start();
    void Perform();
    void Cancel();

    ActionMap& _map;
    std::string _name;
    std::string _id;
    ActionType _type;
    std::optional<PressBehavior> _press;
    std::vector<Modifier> _processors;
    bool _checksInitialState;

    ActionPhase _phase = ActionPhase::Disabled;
    Vec2 _value{0};
    std::string _control;
    bool _isPressed = false;
    bool _wasPressed = false;
    bool _wasReleased = false;
    bool _wasPerformed = false;
};

}  // namespace Engine
