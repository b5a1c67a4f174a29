/*
 * Centres the box between the anchors, turns its z axis along the line and sets only its z size to
 * their distance.
 */
#include "world/hazards/ZipLineColliderUpdater.h"

#include "engine/physics/Colliders.h"

namespace CodeBase {

void ZipLineColliderUpdater::StretchCollider() {
    Object& box = _collider->Self();
    const Vec3 a = _A->Position();
    const Vec3 b = _B->Position();
    box.SetPosition((a + b) / 2.0f);
    box.SetRotation(Engine::LookRotation(b - a));
    const Vec3 size = _collider->Size();
    _collider->SetSize(Vec3(size.x, size.y, glm::distance(a, b)));
}

}  // namespace CodeBase
