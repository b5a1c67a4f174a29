#pragma once

#include "core/input/InputSettings.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/inject/Container.h"

namespace CodeBase {

class IInputService;

class ISwipeService {
public:
    virtual ~ISwipeService() = default;
    /// The swipe's direction on the screen, normalised.
    Engine::Event<Engine::Vec2> OnSwipe;
};

/// Tells a drag longer than `SwipeMagnitudeThreshold` in one frame, once until the press ends or the drag rests
/// after the cooldown.
class SwipeService final : public ISwipeService, public Engine::ITickable {
public:
    SwipeService(IInputService& inputService, const InputSettings& inputConfig)
        : _inputService(inputService), _inputConfig(inputConfig) {}

    void Initialize();
    void Tick() override;
    void OnDown();

private:
    struct Swipe {
        bool IsActive = false;
        float Magnitude = 0;
        float Time = 0;  ///< Seconds of game time.
    };

    /// Zero without a main camera.
    Engine::Vec3 PointerCamLocalPosition() const;

    IInputService& _inputService;
    const InputSettings& _inputConfig;
    Engine::Vec3 _lastCamLocalPosition{0};
    Engine::Vec3 _pointerDeltaInCamLocalPosition{0};
    Swipe _lastSwipe;
};

}  // namespace CodeBase
