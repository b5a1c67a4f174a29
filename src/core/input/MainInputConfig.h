#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/input/ActionsView.h"
#include "engine/input/ActionSet.h"

namespace Engine {
class Input;
}

namespace CodeBase {

using InputContext = Engine::InputAction;

class IMainActions {
public:
    virtual ~IMainActions() = default;
    virtual void OnPointerClick(const InputContext& context) = 0;
    virtual void OnPointerDown(const InputContext& context) = 0;
    virtual void OnPointerUp(const InputContext& context) = 0;
    virtual void OnPointerPosition(const InputContext& context) = 0;
    virtual void OnPointerDelta(const InputContext& context) = 0;
    virtual void OnPanTODO(const InputContext& context) = 0;
    virtual void OnPitchTODO(const InputContext& context) = 0;
    virtual void OnSwipeTODO(const InputContext& context) = 0;
};

class IDebugActions {
public:
    virtual ~IDebugActions() = default;
    virtual void OnPreviousLevel(const InputContext& context) = 0;
    virtual void OnNextLevel(const InputContext& context) = 0;
    virtual void OnRestartLevel(const InputContext& context) = 0;
    virtual void OnCompleteLevel(const InputContext& context) = 0;
    virtual void OnSafeAreaToggle(const InputContext& context) = 0;
    virtual void OnToggleTime(const InputContext& context) = 0;
    virtual void OnAddStiltsPart(const InputContext& context) = 0;
    virtual void OnDropPartL(const InputContext& context) = 0;
    virtual void OnDropPartR(const InputContext& context) = 0;
    virtual void OnDropParts(const InputContext& context) = 0;
};

class IUIActions {
public:
    virtual ~IUIActions() = default;
    virtual void OnNavigate(const InputContext& context) = 0;
    virtual void OnSubmit(const InputContext& context) = 0;
    virtual void OnCancel(const InputContext& context) = 0;
    virtual void OnPoint(const InputContext& context) = 0;
    virtual void OnClick(const InputContext& context) = 0;
    virtual void OnScrollWheel(const InputContext& context) = 0;
    virtual void OnMiddleClick(const InputContext& context) = 0;
    virtual void OnRightClick(const InputContext& context) = 0;
    virtual void OnTrackedDevicePosition(const InputContext& context) = 0;
    virtual void OnTrackedDeviceOrientation(const InputContext& context) = 0;
    virtual void OnSubmitDown(const InputContext& context) = 0;
    virtual void OnSubmitUp(const InputContext& context) = 0;
};

class MainActions final : public ActionsView<IMainActions> {
public:
    using ActionsView::ActionsView;
    Engine::InputAction& PointerClick() const { return Action(0); }
    Engine::InputAction& PointerDown() const { return Action(1); }
    Engine::InputAction& PointerUp() const { return Action(2); }
    Engine::InputAction& PointerPosition() const { return Action(3); }
    Engine::InputAction& PointerDelta() const { return Action(4); }
    Engine::InputAction& PanTODO() const { return Action(5); }
    Engine::InputAction& PitchTODO() const { return Action(6); }
    Engine::InputAction& SwipeTODO() const { return Action(7); }
};

class DebugActions final : public ActionsView<IDebugActions> {
public:
    using ActionsView::ActionsView;
    Engine::InputAction& PreviousLevel() const { return Action(0); }
    Engine::InputAction& NextLevel() const { return Action(1); }
    Engine::InputAction& RestartLevel() const { return Action(2); }
    Engine::InputAction& CompleteLevel() const { return Action(3); }
    Engine::InputAction& SafeAreaToggle() const { return Action(4); }
    Engine::InputAction& ToggleTime() const { return Action(5); }
    Engine::InputAction& AddStiltsPart() const { return Action(6); }
    Engine::InputAction& DropPartL() const { return Action(7); }
    Engine::InputAction& DropPartR() const { return Action(8); }
    Engine::InputAction& DropParts() const { return Action(9); }
};

class UIActions final : public ActionsView<IUIActions> {
public:
    using ActionsView::ActionsView;
    Engine::InputAction& Navigate() const { return Action(0); }
    Engine::InputAction& Submit() const { return Action(1); }
    Engine::InputAction& Cancel() const { return Action(2); }
    Engine::InputAction& Point() const { return Action(3); }
    Engine::InputAction& Click() const { return Action(4); }
    Engine::InputAction& ScrollWheel() const { return Action(5); }
    Engine::InputAction& MiddleClick() const { return Action(6); }
    Engine::InputAction& RightClick() const { return Action(7); }
    Engine::InputAction& TrackedDevicePosition() const { return Action(8); }
    Engine::InputAction& TrackedDeviceOrientation() const { return Action(9); }
    Engine::InputAction& SubmitDown() const { return Action(10); }
    Engine::InputAction& SubmitUp() const { return Action(11); }
};

/// The game's action maps "Main", "Debug" and "UI", read from the asset "MainInputConfig", with typed access to
/// every map and action. The actions are fed for as long as this lives.
class MainInputConfig {
public:
    static constexpr std::string_view Address = "MainInputConfig";

    /// Throws naming the map or action that the asset lacks. Registers the game's processors and composites with
    /// `input` first, so that bindings may name them.
    explicit MainInputConfig(Engine::Input& input);
    MainInputConfig(Engine::Input& input, const Engine::ActionMapsData& data);
    MainInputConfig(const MainInputConfig&) = delete;
    MainInputConfig& operator=(const MainInputConfig&) = delete;
    ~MainInputConfig();

    Engine::ActionSet& asset() { return *_asset; }

    /// Only bindings of this group drive actions; empty for all.
    const std::string& bindingMask() const { return _asset->BindingGroup(); }
    void SetBindingMask(std::string group) { _asset->SetBindingGroup(std::move(group)); }
    /// Only these devices drive the actions; none set for all of them.
    const std::optional<std::vector<Engine::DeviceKind>>& devices() const { return _asset->Devices(); }
    void SetDevices(std::optional<std::vector<Engine::DeviceKind>> devices) { _asset->SetDevices(std::move(devices)); }
    const std::vector<Engine::ControlSchemeData>& controlSchemes() const { return _asset->ControlSchemes(); }
    /// Every binding, map by map, in stored order.
    std::vector<Engine::BindingData> bindings() const { return _asset->Bindings(); }
    /// The first binding that agrees with the fields that `mask` sets, with its action and its index among that
    /// action's bindings; no action and -1 when none does.
    Engine::BindingMatch FindBinding(const Engine::BindingData& mask) const { return _asset->FindBinding(mask); }
    bool Contains(const Engine::InputAction& action) const;
    /// Every action, map by map.
    std::vector<Engine::InputAction*> Actions() const;
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    /// By name, "Map/Action" or id; null when absent unless asked to throw.
    Engine::InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

    MainActions Main() { return MainActions(_main); }
    DebugActions Debug() { return DebugActions(_debug); }
    UIActions UI() { return UIActions(_ui); }

    /// Each looks its scheme up by name once and keeps the index.
    const Engine::ControlSchemeData& PointersScheme() { return Scheme("Pointers", m_PointersSchemeIndex); }
    const Engine::ControlSchemeData& GamepadScheme() { return Scheme("Gamepad", m_GamepadSchemeIndex); }
    const Engine::ControlSchemeData& KeyboardScheme() { return Scheme("Keyboard", m_KeyboardSchemeIndex); }

private:
    template <class Receiver>
    void Fill(ActionMapSlot<Receiver>& slot, std::string_view mapName, std::span<const std::string_view> actionNames);
    const Engine::ControlSchemeData& Scheme(std::string_view name, int& index);

    std::unique_ptr<Engine::ActionSet> _asset;
    ActionMapSlot<IMainActions> _main;
    ActionMapSlot<IDebugActions> _debug;
    ActionMapSlot<IUIActions> _ui;
    int m_PointersSchemeIndex = -1;
    int m_GamepadSchemeIndex = -1;
    int m_KeyboardSchemeIndex = -1;
};

}  // namespace CodeBase
