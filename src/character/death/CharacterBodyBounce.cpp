/*
 * Moves a body transform along one slanted line for a given time, scaling the offset by a fading
 * sine wave.
 */
#include "character/death/CharacterBodyBounce.h"

#include <algorithm>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

namespace CodeBase {

float CharacterBodyBounce::BounceFunction01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float decay = (1 - t) * (1 - t) * (1 - t);
    // At t = 0.25 this gives 0.75^3 = 0.42, at t = 0.75 only -0.016.
    return decay * std::sin(2 * std::numbers::pi_v<float> * t);
}

void CharacterBodyBounce::BounceTargetBody(float distance, float speed) {
    bounceTargetBodyCor.Stop();
    bounceTargetBodyCor = Bounce(distance / speed * bounceTimeMultiplier);
}

Task<> CharacterBodyBounce::Bounce(float duration) {
    float elapsed = 0;
    // Time is added before the clamp, so the last pass has t = 1 and leaves the offset at zero.
    while (elapsed <= duration) {
        elapsed += Time().Delta();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const Vec3 direction = glm::angleAxis(glm::radians(-bounceDirectionDegrees), Vec3(0, 0, 1)) * Vec3(0, 1, 0);
        bodyBounce->SetLocalPosition(direction * BounceFunction01(t) * bounceAmount);
        co_await Engine::NextFrame();
    }
}

}  // namespace CodeBase
