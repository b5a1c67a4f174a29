#pragma once

#include "core/input/ControlScheme.h"
#include "core/input/MainInputConfig.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace CodeBase {

/// The game's one source of pointer input. Events are raised wherever a press lands; a listener that must ignore
/// presses on the UI asks `IsPointerOverUI`.
class IInputService {
public:
    virtual ~IInputService() = default;

    Engine::Event<> OnPointerClick;
    Engine::Event<> OnPointerDown;
    Engine::Event<> OnPointerUp;

    /// Pixels from the bottom left, z = 0.
    virtual Engine::Vec3 PointerPosition() const = 0;
    virtual Engine::Vec2 PointerDelta() const = 0;
    /// Runs the hit test at most once a frame.
    virtual bool IsPointerOverUI() = 0;
    virtual bool PointerDownPerformed() const = 0;
    virtual bool PointerPressed() const = 0;
    virtual bool PointerUpPerformed() const = 0;
    virtual CodeBase::MainActions MainActions() = 0;
    virtual bool IsPointerMoved() const = 0;
    virtual bool PointerClickPerformed() const = 0;
    virtual Engine::Vec2 JoystickGetAxis() const = 0;

    Engine::Event<eControlScheme> OnSchemeChanged;

    virtual eControlScheme CurrentControlScheme() const = 0;
    virtual CodeBase::UIActions UIActions() = 0;
};

}  // namespace CodeBase
