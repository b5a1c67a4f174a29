/*
 * Builds the game's action maps on creation, forwards the pointer actions as events while enabled,
 * and answers polled questions from the same maps. Creation must come first, since the pointer
 * reads go through Config(), which throws until the maps exist. A static pointer to the newest
 * service's maps serves the debug calls, which need no instance. The UI test keeps its raycaster
 * and hit list between calls.
 */
#include "core/input/InputService.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/platform/Application.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace CodeBase {

MainInputConfig* InputService::_mainInputConfig = nullptr;
const Engine::StaticReset InputService::_reset{[] { _mainInputConfig = nullptr; }};

void InputService::WhenCreated() {
    if (!_input) throw Engine::Error("{} needs the input system", DebugName());
    _ownedConfig = std::make_unique<MainInputConfig>(*_input);
    // Non-owning, and the newest service wins; the maps themselves stay with _ownedConfig.
    _mainInputConfig = _ownedConfig.get();
    _joystick = std::make_unique<GlobalScreenJoystick>(*this, _inputConfig);
}

void InputService::WhenEnabled() {
    // The type is qualified because inside this class plain MainActions names the member function.
    CodeBase::MainActions main = Config().Main();
    main.PointerClick().OnPerformed.Add(this, &InputService::OnPointerClickPerformed);
    main.PointerDown().OnPerformed.Add(this, &InputService::OnPointerDownPerformed);
    main.PointerUp().OnPerformed.Add(this, &InputService::OnPointerUpPerformed);
    Config().asset().OnSchemeChanged.Add(this, &InputService::OnControlsChanged);
    main.Enable();
    Config().Debug().Enable();
    Config().UI().Enable();
}

void InputService::WhenDisabled() {
    // Mirrors WhenEnabled: a handler added there needs its removal here. This must run before
    // WhenDestroyed, as Config() throws once the maps are gone.
    CodeBase::MainActions main = Config().Main();
    main.PointerClick().OnPerformed.Remove(this, &InputService::OnPointerClickPerformed);
    main.PointerDown().OnPerformed.Remove(this, &InputService::OnPointerDownPerformed);
    main.PointerUp().OnPerformed.Remove(this, &InputService::OnPointerUpPerformed);
    Config().asset().OnSchemeChanged.Remove(this, &InputService::OnControlsChanged);
    main.Disable();
    Config().Debug().Disable();
    Config().UI().Disable();
}

void InputService::WhenDestroyed() {
    // Compared before the maps are freed, as _ownedConfig.get() would then be null. With service A
    // created and then B, destroying A leaves the pointer at B's maps.
    if (_mainInputConfig == _ownedConfig.get()) _mainInputConfig = nullptr;
    _joystick.reset();
    _ownedConfig.reset();
}

void InputService::EveryFrame() { _joystick->Update(Engine::Time().Delta()); }

MainInputConfig& InputService::Config() const {
    if (!_ownedConfig) throw Engine::Error("{} has not been created yet", DebugName());
    return *_ownedConfig;
}

Engine::Vec3 InputService::PointerPosition() const {
    return Engine::Vec3(Config().Main().PointerPosition().ReadVector2(), 0);
}

Engine::Vec2 InputService::PointerDelta() const { return Config().Main().PointerDelta().ReadVector2(); }

bool InputService::PointerDownPerformed() const { return Config().Main().PointerDown().WasPerformedThisFrame(); }

// The held state comes from the PointerClick action, not from PointerDown, so that action's
// bindings decide what counts as pressed.
bool InputService::PointerPressed() const { return Config().Main().PointerClick().IsPressed(); }

bool InputService::PointerUpPerformed() const { return Config().Main().PointerUp().WasPerformedThisFrame(); }

bool InputService::PointerClickPerformed() const { return Config().Main().PointerClick().WasPerformedThisFrame(); }

bool InputService::IsPointerMoved() const {
    const Engine::Vec2 delta = PointerDelta();
    const float t = _inputConfig.PointerMovedThreshold;
    // Each axis is tested alone and strictly: with a threshold of 0.01, (0.009, 0.009) is unmoved
    // though its length is about 0.013, while (0, -0.02) is moved.
    return delta.x < -t || delta.x > t || delta.y < -t || delta.y > t;
}

Engine::Vec2 InputService::JoystickGetAxis() const { return _joystick ? _joystick->GetAxis() : Engine::Vec2(0); }

eControlScheme InputService::CurrentControlScheme() const {
    return ControlSchemeExtensions::ToControlScheme(Config().asset().CurrentScheme());
}

bool InputService::IsPointerOverUI() {
    return _isOverUI.GetCached([this] { return TestPointerOverUI(); });
}

bool InputService::TestPointerOverUI() {
    _overUIRaycastResults.clear();
    // Resolved once, so a raycaster bound after the first test is not picked up.
    if (!_currentEventSystem) {
        _currentEventSystem = Engine::World::Current().AllScenes().ProjectServices().TryResolve<IUIRaycaster>();
        if (!_currentEventSystem) _currentEventSystem = &_canvasRaycaster;
    }
    _currentEventSystem->RaycastAll(Engine::Vec2(PointerPosition()), _overUIRaycastResults);
    const std::vector<int>& layers = _inputConfig.UILayersIndices;
    // One hit on a listed layer is enough: with layers {5}, hits on layers 0 and 5 give true. Hits
    // without a target are skipped, and an empty layer list gives false.
    return std::ranges::any_of(_overUIRaycastResults, [&layers](const UIRaycastHit& hit) {
        return hit.Target && std::ranges::find(layers, hit.Target->Layer()) != layers.end();
    });
}

void InputService::OnControlsChanged(const std::string& scheme) {
    OnSchemeChanged(ControlSchemeExtensions::ToControlScheme(scheme));
}

DebugActions InputService::DebugActions() {
    if (!_mainInputConfig) throw Engine::Error("No input service lives to read the debug keys from");
    return _mainInputConfig->Debug();
}

// Gives an empty string while no service lives, where DebugActions throws.
std::string InputService::DebugCurrentControlScheme() {
    return _mainInputConfig ? _mainInputConfig->asset().CurrentScheme() : std::string();
}

}  // namespace CodeBase
