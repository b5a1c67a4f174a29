#pragma once

#include "common/Basics.h"
#include "engine/physics/Colliders.h"

namespace CodeBase {

/// Lays a zip line's trigger box from one anchor to the other, once, as the line starts; the anchors are not
/// followed afterwards.
class ZipLineColliderUpdater final : public Component {
public:
    static void Describe(Fields<ZipLineColliderUpdater>& fields) {
        fields("_A", &ZipLineColliderUpdater::_A)("_B", &ZipLineColliderUpdater::_B)(
            "_collider", &ZipLineColliderUpdater::_collider);
    }

    void StretchCollider();

private:
    void WhenStarted() override { StretchCollider(); }

    Ref<Object> _A;
    Ref<Object> _B;
    Ref<Engine::BoxCollider> _collider;
};

}  // namespace CodeBase
