/*
 * Flies an object from one world position to another over a random time, by way of a random burst
 * point. Both Play forms stop the flight under way and start Fly, which draws its random values
 * once and then asks PositionAt for the place in each frame. The callback form destroys the object
 * on arrival; the awaitable one leaves it alive.
 */
#include "ui/flying/FlyingItem.h"

#include <algorithm>
#include <cmath>

#include "common/math/EasingFunction.h"
#include "common/math/EasingFunctionsSingle.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace CodeBase {

using Engine::Vec3;

void FlyingItem::Play(Vec3 fromWorldPosition, Vec3 toWorldPosition, Callback callback) {
    _flight.Stop();
    _flight = Fly(fromWorldPosition, toWorldPosition, std::move(callback), true);
}

Engine::Task<> FlyingItem::Play(Vec3 fromWorldPosition, Vec3 toWorldPosition) {
    _flight.Stop();
    _flight = Fly(fromWorldPosition, toWorldPosition, {}, false);
    return _flight;
}

// With UseBurst the item heads for the burst point and is drawn over to the straight path: at k
// 0.5 it is 0.875 of the way to the burst, then blended about 0.29 towards the path's middle. At k
// 1 only the destination counts.
Vec3 FlyingItem::PositionAt(const FlyingItemConfig& config, Vec3 from, Vec3 to, Vec3 burst, float k) {
    if (config.UseBurst) {
        const Vec3 burstPoint = glm::mix(from, burst, std::clamp(EasingFunctionsSingle::EaseOutCubic(k), 0.0f, 1.0f));
        const Vec3 onPath = glm::mix(from, to, k);
        return glm::mix(burstPoint, onPath, std::clamp(EasingFunctionsSingle::EaseInSine(k), 0.0f, 1.0f));
    }
    const auto ease = static_cast<EasingFunction::Ease>(config.Easing);
    // Without UseBurst the flight starts at the burst point itself; the clamp keeps an
    // overshooting ease between the two ends.
    return glm::mix(burst, to, std::clamp(EasingFunction::Evaluate(ease, 0, 1, k), 0.0f, 1.0f));
}

const FlyingItemConfig& FlyingItem::ConfigOrDefault() {
    if (!_config) {
        // Flies on the default preset, so that whoever waits for the arrival still gets it.
        Engine::Log::Error("Setup FlyingItem before flying ({})", Self().Path());
        _config.emplace();
    }
    return *_config;
}

Engine::Task<> FlyingItem::Fly(Vec3 from, Vec3 to, Callback callback, bool destroysOnArrival) {
    const FlyingItemConfig& config = ConfigOrDefault();
    Engine::Random& random = Engine::Rng();
    const float radius = random.Range(config.Radius.x, config.Radius.y);
    const Engine::Vec2 direction = random.InsideUnitCircle();
    const Vec3 burst = from + Vec3(direction.x * radius, direction.y * radius, 0);
    const float duration = random.Range(config.Duration.x, config.Duration.y);
    // Time advances before the move, and the last step is clamped, so the flight ends exactly at
    // its destination: 0.5 seconds in frames of 0.2 give k 0.4, 0.8 and 1. A zero duration still
    // gets one step, at k 1.
    for (float t = 0; t <= duration;) {
        t += Engine::Time().Delta();
        const float k = duration > 0 ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
        Self().SetPosition(PositionAt(config, from, to, burst, k));
        co_await Engine::NextFrame();
    }
    // The callback comes before the destruction, as it is handed this item.
    if (callback) callback(*this);
    if (destroysOnArrival) Self().Destroy();
}

}  // namespace CodeBase
