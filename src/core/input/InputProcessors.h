#pragma once

#include "engine/base/Math.h"

namespace CodeBase {

/// Ramps a control's value up from 0 over `AccelTime` seconds after it starts being actuated.
class AccelerateFloatProcessor {
public:
    /// `deltaTime` in seconds; logs each result.
    float Process(float value, float deltaTime);
    void UpdateCooldown(float deltaTime);
    /// 0 at the start of a press, 1 once `AccelTime` has passed.
    float GetT() const;

    float AccelTime = 0.1f;  ///< Seconds.

private:
    bool _isPressedCache = false;
    float _pressedTimeCountdown = 0;
};

/// Ramps a plane vector up from 0 over `AccelTime` seconds after a gap of two frames or more.
class AccelerateVector2Processor {
public:
    Engine::Vec2 Process(Engine::Vec2 value, long frame, float deltaTime);
    /// Stores the frame; whether the previous call was more than one frame ago.
    bool OnPressed(long frame);
    void UpdateCooldown(float deltaTime);
    float GetT() const;

    float AccelTime = 0.1f;  ///< Seconds.

private:
    float _pressedTimeCountdown = 0;
    long _cachedFrame = -2;
};

/// One touch as the pinch reads it.
struct PinchTouch {
    Engine::Vec2 StartPosition{0};
    Engine::Vec2 Position{0};
    bool IsMoved = false;  ///< Its phase is "moved" this frame.
};

/// How far two moving touches have spread (above 0) or closed (below 0) since they began; 0 unless both move.
struct PinchingComposite {
    float ReadValue(const PinchTouch& firstTouch, const PinchTouch& secondTouch) const;

    float negativeScale = 1;
    float positiveScale = 1;
};

}  // namespace CodeBase
