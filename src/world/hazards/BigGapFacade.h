#pragma once

#include "common/Basics.h"
#include "engine/physics/Colliders.h"

namespace CodeBase {

/// Marks a gap too wide for the usual framing: while a foot is over it the camera also frames its `Hook`.
class BigGapFacade final : public Component {
public:
    static void Describe(Fields<BigGapFacade>& fields) {
        fields("_hook", &BigGapFacade::_hook)("_boxCollider", &BigGapFacade::_boxCollider);
    }

    Object* Hook() const { return _hook.Get(); }
    Engine::BoxCollider* BoxCollider1() const { return _boxCollider.Get(); }

private:
    Ref<Object> _hook;
    Ref<Engine::BoxCollider> _boxCollider;
};

}  // namespace CodeBase
