#include "character/stilts/StiltPart.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace CodeBase {

namespace {

/// Seconds after the drop.
constexpr float ShrinkDelay = 2;
constexpr float ShrinkTime = 1;

}  // namespace

void StiltPart::Describe(Fields<StiltPart>& fields) {
    fields("_renderer", &StiltPart::_renderer)("_isLastPart", &StiltPart::_isLastPart);
}

float StiltPart::Length() {
    // A renderer of no height measures again on every read, and adds nothing.
    if (_cachedLength == 0 && _renderer) _cachedLength = _renderer->LocalBounds().Extents.y * 2;
    return _cachedLength;
}

Engine::Bounds StiltPart::Bounds() const {
    return _renderer ? _renderer->WorldBounds() : Engine::Bounds{Self().Position(), {}};
}

Vec3 StiltPart::TopPoint() const {
    if (!_renderer) return Self().Position();
    const Engine::Bounds local = _renderer->LocalBounds();
    return _renderer->Self().TransformPoint(local.Center + Vec3(0, local.Extents.y, 0));
}

void StiltPart::PickUp(Object& parent, Vec3 target, Vec3 scale, bool forcePick) {
    if (_isPicked && !forcePick) return;
    _isPicked = true;
    Self().SetParent(&parent, Engine::Keep::WorldPlacement);
    MoveLocalNow(target, scale);
}

void StiltPart::MoveLocalNow(Vec3 target, Vec3 scale) {
    Self().SetLocalPosition(target);
    Self().SetLocalRotation(Quat(1, 0, 0, 0));
    if (glm::dot(scale, scale) >= 1e-10f) Self().SetLocalScale(scale);
}

void StiltPart::DropPart() {
    Self().SetParent(nullptr, Engine::Keep::WorldPlacement);
    if (!Find<Engine::Rigidbody>()) Self().Add<Engine::Rigidbody>();
    if (auto* collider = Find<Engine::BoxCollider>()) collider->SetEnabled(true);
    DoScale(Vec3(0), ShrinkDelay, ShrinkTime, [this] { DestroyPart(); });
}

void StiltPart::DoScale(Vec3 target, float delay, float time, std::function<void()> callback) {
    _doScaleCor.Stop();
    _doScaleCor = ScaleRoutine(target, delay, time, std::move(callback));
}

Task<> StiltPart::ScaleRoutine(Vec3 target, float delay, float time, std::function<void()> callback) {
    co_await Engine::Seconds(delay);
    const Vec3 start = Self().LocalScale();
    float elapsed = 0;
    while (elapsed <= time) {
        elapsed += Time().Delta();
        const float t = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
        // A box scaled all the way to nothing stays broken in the physics world.
        Self().SetLocalScale(glm::max(start + (target - start) * t, Vec3(1e-3f)));
        co_await Engine::NextFrame();
    }
    if (callback) callback();
}

}  // namespace CodeBase
