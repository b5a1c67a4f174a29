/*
 * Supplies the input system with two processors that ramp a value up after a press, and a
 * composite that turns two touches into a pinch amount. `RegisterInputExtensions` ties each to the
 * name and parameters used in the bindings. The processors keep state between calls, so their
 * results depend on being called in time order; the composite works from the current controls
 * alone.
 */
#include "core/input/InputProcessors.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace CodeBase {

float AccelerateFloatProcessor::Process(float value, float deltaTime) {
    const bool isActuated = value != 0;
    // Only the change from zero to non-zero restarts the ramp; a held value lets it run on.
    if (isActuated && !_isPressedCache) {
        _isPressedCache = true;
        _pressedTimeCountdown = AccelTime;
    } else if (_isPressedCache && !isActuated) {
        _isPressedCache = false;
    }
    // The countdown runs in the same call as the press, so the first result is already above zero
    // when time has passed. With an `AccelTime` of 0.5 and steps of 0.1, the factor goes 0.2, 0.4
    // and so on up to 1.
    UpdateCooldown(deltaTime);
    const float result = GetT() * value;
    Engine::Log::Info("result = {}", result);
    return result;
}

void AccelerateFloatProcessor::UpdateCooldown(float deltaTime) {
    _pressedTimeCountdown = std::max(_pressedTimeCountdown - deltaTime, 0.0f);
}

// A ramp time of zero or less means full strength at once and avoids the division.
float AccelerateFloatProcessor::GetT() const { return AccelTime > 0 ? 1 - _pressedTimeCountdown / AccelTime : 1; }

Engine::Vec2 AccelerateVector2Processor::Process(Engine::Vec2 value, long frame, float deltaTime) {
    // A press is recognised by a gap in the calls, not by the value: after a call in frame 10, one
    // in frame 11 continues the ramp and one in frame 12 restarts it.
    if (frame - _cachedFrame >= 2) _pressedTimeCountdown = AccelTime;
    _cachedFrame = frame;
    UpdateCooldown(deltaTime);
    return value * GetT();
}

bool AccelerateVector2Processor::OnPressed(long frame) {
    const bool isNewPress = frame - _cachedFrame > 1;
    _cachedFrame = frame;
    return isNewPress;
}

void AccelerateVector2Processor::UpdateCooldown(float deltaTime) {
    _pressedTimeCountdown = std::max(_pressedTimeCountdown - deltaTime, 0.0f);
}

float AccelerateVector2Processor::GetT() const { return AccelTime > 0 ? 1 - _pressedTimeCountdown / AccelTime : 1; }

// Compares the starting distance with the present one. From 200 apart to 100 gives 200 / 100 - 1 =
// 1, and to 400 gives -0.5, so closing fingers are positive and spreading ones negative, each side
// with its own scale.
float PinchingComposite::ReadValue(const PinchTouch& firstTouch, const PinchTouch& secondTouch) const {
    if (!firstTouch.IsMoved || !secondTouch.IsMoved) return 0;
    const float now = glm::distance(firstTouch.Position, secondTouch.Position);
    // Touches at the same point would divide by zero.
    if (now <= 0) return 0;
    const float ratio = glm::distance(firstTouch.StartPosition, secondTouch.StartPosition) / now - 1;
    return ratio < 0 ? ratio * negativeScale : ratio * positiveScale;
}

int TouchStateComparer::Compare(const PinchTouch&, const PinchTouch&) const { return 1; }

namespace {

/// The touch that a part's controls describe, chosen by `TouchStateComparer` when they describe several.
PinchTouch TouchOf(const Engine::CompositePart& part) {
    struct Reading {
        const Engine::CompositeControl* Start = nullptr;
        const Engine::CompositeControl* Position = nullptr;
    };
    // By the touch's own prefix, such as "touch1", in the order the controls are bound.
    std::vector<std::pair<std::string, Reading>> touches;
    for (const Engine::CompositeControl& control : part.Controls) {
        // Splits at the last slash, so "touch1/position" belongs to the touch "touch1"; a control
        // without a slash is passed over.
        const std::size_t slash = control.Control.rfind('/');
        if (slash == std::string::npos) continue;
        const std::string prefix = control.Control.substr(0, slash);
        auto touch = std::ranges::find(touches, prefix, &std::pair<std::string, Reading>::first);
        // The insertion may move the vector's storage, so the iterator is taken again from its
        // result.
        if (touch == touches.end()) touch = touches.insert(touches.end(), {prefix, {}});
        const std::string_view name = std::string_view(control.Control).substr(slash + 1);
        if (name == "startPosition") touch->second.Start = &control;
        if (name == "position") touch->second.Position = &control;
    }
    const TouchStateComparer comparer;
    PinchTouch chosen;
    bool isFirst = true;
    for (const auto& [prefix, reading] : touches) {
        // A touch that is down has a start; one that went down this frame has begun rather than moved.
        if (!reading.Start || !reading.Position) continue;
        const PinchTouch touch{reading.Start->Value, reading.Position->Value,
                               reading.Position->HasChangedThisFrame && !reading.Start->HasChangedThisFrame};
        // The first complete touch is taken without comparing, since `chosen` holds no real touch
        // yet. `Compare` returns 1 for any pair, so each later complete touch replaces it and the
        // last one bound is chosen.
        if (isFirst || comparer.Compare(touch, chosen) > 0) chosen = touch;
        isFirst = false;
    }
    return chosen;
}

}  // namespace

Engine::Vec2 PinchingComposite::Combine(const std::vector<Engine::CompositePart>& parts) {
    PinchTouch first;
    PinchTouch second;
    for (const Engine::CompositePart& part : parts) {
        if (part.Name == "firsttouch") first = TouchOf(part);
        if (part.Name == "secondtouch") second = TouchOf(part);
    }
    // The pinch is a single number, carried in x with y left at 0.
    return {ReadValue(first, second), 0};
}

void RegisterInputExtensions(Engine::InputExtensions& extensions) {
    // Each call builds a new processor, so bindings do not share a ramp; a missing parameter keeps
    // the processor's own default.
    extensions.AddProcessor("AccelerateFloat", [](const Engine::Modifier& entry) {
        auto processor = std::make_unique<AccelerateFloatProcessor>();
        processor->AccelTime = entry.Parameter("AccelTime", processor->AccelTime);
        return processor;
    });
    extensions.AddProcessor("AccelerateVector2", [](const Engine::Modifier& entry) {
        auto processor = std::make_unique<AccelerateVector2Processor>();
        processor->AccelTime = entry.Parameter("AccelTime", processor->AccelTime);
        return processor;
    });
    extensions.AddComposite("Pinching", [](const Engine::Modifier& entry) {
        return std::make_unique<PinchingComposite>(entry.Parameter("negativeScale", 1),
                                                   entry.Parameter("positiveScale", 1));
    });
}

}  // namespace CodeBase
