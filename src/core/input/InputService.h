#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/collections/Caches.h"
#include "core/input/CanvasUIRaycaster.h"
#include "core/input/GlobalScreenJoystick.h"
#include "core/input/IInputService.h"
#include "core/input/IUIRaycaster.h"
#include "core/input/InputSettings.h"
#include "engine/scene/Component.h"

namespace Engine {
class Input;
struct StaticReset;
}  // namespace Engine

namespace CodeBase {

/// Turns the "Main" map's pointer actions into the game's pointer events and answers polled questions about the
/// pointer. It owns the game's action maps while it lives, enabled while it is.
class InputService final : public Engine::Component, public IInputService {
public:
    static void Describe(Engine::Fields<InputService>& fields) { fields("_inputConfig", &InputService::_inputConfig); }

    void Construct(Engine::Input& input) { _input = &input; }

    Engine::Vec3 PointerPosition() const override;
    Engine::Vec2 PointerDelta() const override;
    bool IsPointerOverUI() override;
    bool PointerDownPerformed() const override;
    bool PointerPressed() const override;
    bool PointerUpPerformed() const override;
    CodeBase::MainActions MainActions() override { return Config().Main(); }
    bool IsPointerMoved() const override;
    bool PointerClickPerformed() const override;
    Engine::Vec2 JoystickGetAxis() const override;
    eControlScheme CurrentControlScheme() const override;
    CodeBase::UIActions UIActions() override { return Config().UI(); }

    /// The "Debug" map, for the debug tools; throws while no input service lives.
    static CodeBase::DebugActions DebugActions();
    /// The current scheme's name; empty before any device was used.
    static std::string DebugCurrentControlScheme();

    const InputSettings& Settings() const { return _inputConfig; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void EveryFrame() override;

    MainInputConfig& Config() const;
    bool TestPointerOverUI();
    void OnPointerClickPerformed() { OnPointerClick(); }
    void OnPointerDownPerformed() { OnPointerDown(); }
    void OnPointerUpPerformed() { OnPointerUp(); }
    void OnControlsChanged(const std::string& scheme);

    /// Shared by every instance, as the debug tools read it too; the instance that made it owns it.
    static MainInputConfig* _mainInputConfig;
    static const Engine::StaticReset _reset;

    InputSettings _inputConfig;
    Engine::Input* _input = nullptr;
    std::unique_ptr<MainInputConfig> _ownedConfig;
    /// Found on first use and kept; the canvases unless something else is bound.
    IUIRaycaster* _currentEventSystem = nullptr;
    CanvasUIRaycaster _canvasRaycaster;
    std::unique_ptr<GlobalScreenJoystick> _joystick;
    std::vector<UIRaycastHit> _overUIRaycastResults;
    FrameCountDependentCache<bool> _isOverUI;
};

}  // namespace CodeBase
