#pragma once

#include "engine/base/Math.h"
#include "engine/input/InputExtensions.h"

namespace CodeBase {

/// Ramps a control's value up from 0 over `AccelTime` seconds after it starts being actuated. A binding names it
/// "AccelerateFloat(AccelTime=0.1)".
class AccelerateFloatProcessor final : public Engine::CustomProcessor {
public:
    /// `deltaTime` in seconds; logs each result.
    float Process(float value, float deltaTime);
    Engine::Vec2 Process(Engine::Vec2 value, const Engine::ProcessorContext& context) override {
        return {Process(value.x, context.DeltaTime), 0};
    }
    void UpdateCooldown(float deltaTime);
    /// 0 at the start of a press, 1 once `AccelTime` has passed.
    float GetT() const;

    float AccelTime = 0.1f;  ///< Seconds.

private:
    bool _isPressedCache = false;
    float _pressedTimeCountdown = 0;
};

/// Ramps a plane vector up from 0 over `AccelTime` seconds after a gap of two frames or more. A binding names it
/// "AccelerateVector2(AccelTime=0.1)".
class AccelerateVector2Processor final : public Engine::CustomProcessor {
public:
    Engine::Vec2 Process(Engine::Vec2 value, long frame, float deltaTime);
    Engine::Vec2 Process(Engine::Vec2 value, const Engine::ProcessorContext& context) override {
        return Process(value, context.Frame, context.DeltaTime);
    }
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

/// Chooses among several touches bound to one part of a pinch: always the later one.
struct TouchStateComparer {
    int Compare(const PinchTouch& x, const PinchTouch& y) const;
};

/// How far two moving touches have spread (above 0) or closed (below 0) since they began; 0 unless both move. A
/// binding names it "Pinching(negativeScale=1,positiveScale=1)", with the parts "firstTouch" and "secondTouch"
/// each bound to a whole touch, such as "<Touchscreen>/touch0/*".
struct PinchingComposite final : public Engine::CustomComposite {
    PinchingComposite() = default;
    PinchingComposite(float negative, float positive) : negativeScale(negative), positiveScale(positive) {}

    float ReadValue(const PinchTouch& firstTouch, const PinchTouch& secondTouch) const;
    Engine::Vec2 Combine(const std::vector<Engine::CompositePart>& parts) override;

    float negativeScale = 1;
    float positiveScale = 1;
};

/// Lets bindings name the processors and the composite above.
void RegisterInputExtensions(Engine::InputExtensions& extensions);

}  // namespace CodeBase
