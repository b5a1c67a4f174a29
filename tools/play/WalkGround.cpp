#include "WalkGround.h"

#include <algorithm>

#include "core/configs/GameConfigs.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Play {

namespace {

/// The landing cast starts this far above the foot.
constexpr float CastLift = 1.0f;
/// Units: a stilt's tip touches a pool this far beyond the pool's edge.
constexpr float TipReach = 0.3f;

}  // namespace

WalkGround::WalkGround(Engine::World& world, CodeBase::IPhysicsRaycastProvider& raycasts,
                       const CodeBase::GeneralConfig& general)
    : _raycasts(raycasts),
      _fixedMask(general.GroundLayer | general.GroundFailLayer),
      _groundMask(general.GroundLayer),
      _movingMask(general.GroundMovingLayer) {
    for (Engine::Collider* collider : world.AllScenes().FindAll<Engine::Collider>()) {
        const Engine::Object& object = collider->Self();
        if (collider->IsTrigger()) {
            if (object.Tag() != "Lava" && object.Tag() != "Acid") continue;
            const Engine::Bounds bounds = collider->WorldBounds();
            _hazards.push_back({bounds.Min().x - TipReach, bounds.Max().x + TipReach});
        } else if (_movingMask.Contains(object.Layer())) {
            _platforms.push_back({Engine::Ref<Engine::Collider>(collider), object.Position(), CodeBase::Vec3(0)});
        }
    }
}

void WalkGround::Follow(float frameSeconds) {
    // While time stands still the platforms do too, and keep the speed they had.
    if (frameSeconds <= 0) return;
    for (Platform& platform : _platforms) {
        if (!platform.Collider) continue;
        const CodeBase::Vec3 position = platform.Collider->Self().Position();
        platform.Velocity = (position - platform.Position) / frameSeconds;
        platform.Position = position;
    }
}

bool WalkGround::IsInHazard(float x) const {
    return std::any_of(_hazards.begin(), _hazards.end(),
                       [x](const Range& range) { return x >= range.From && x <= range.To; });
}

Footing WalkGround::Below(CodeBase::Vec3 foot, float seconds) const {
    const CodeBase::Vec3 from = foot + CodeBase::Vec3(0, CastLift, 0);
    const CodeBase::RaycastResult fixed = _raycasts.RaycastDown(from, _fixedMask, _groundMask);
    if (fixed.Result == CodeBase::eRaycastResult::HitSuccess) {
        return IsInHazard(fixed.Hit.x) ? Footing::Hazard : Footing::Good;
    }
    // Relative to a platform the foot will be where the platform's motion takes it back from: cast from there now.
    for (const Platform& platform : _platforms) {
        if (!platform.Collider) continue;
        const CodeBase::RaycastResult moving =
            _raycasts.RaycastDown(from - platform.Velocity * seconds, _movingMask, _movingMask);
        if (moving.Result == CodeBase::eRaycastResult::HitSuccess && moving.Collider.Get() == platform.Collider.Get()) {
            return Footing::Good;
        }
    }
    return Footing::None;
}

}  // namespace Play
