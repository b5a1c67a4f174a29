#include "core/input/InputProcessors.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace CodeBase {

float AccelerateFloatProcessor::Process(float value, float deltaTime) {
    const bool isActuated = value != 0;
    if (isActuated && !_isPressedCache) {
        _isPressedCache = true;
        _pressedTimeCountdown = AccelTime;
    } else if (_isPressedCache && !isActuated) {
        _isPressedCache = false;
    }
    UpdateCooldown(deltaTime);
    const float result = GetT() * value;
    Engine::Log::Info("result = {}", result);
    return result;
}

void AccelerateFloatProcessor::UpdateCooldown(float deltaTime) {
    _pressedTimeCountdown = std::max(_pressedTimeCountdown - deltaTime, 0.0f);
}

float AccelerateFloatProcessor::GetT() const { return AccelTime > 0 ? 1 - _pressedTimeCountdown / AccelTime : 1; }

Engine::Vec2 AccelerateVector2Processor::Process(Engine::Vec2 value, long frame, float deltaTime) {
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

float PinchingComposite::ReadValue(const PinchTouch& firstTouch, const PinchTouch& secondTouch) const {
    if (!firstTouch.IsMoved || !secondTouch.IsMoved) return 0;
    const float now = glm::distance(firstTouch.Position, secondTouch.Position);
    if (now <= 0) return 0;
    const float ratio = glm::distance(firstTouch.StartPosition, secondTouch.StartPosition) / now - 1;
    return ratio < 0 ? ratio * negativeScale : ratio * positiveScale;
}

}  // namespace CodeBase
