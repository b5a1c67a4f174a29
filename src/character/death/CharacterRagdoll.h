#pragma once

#include "common/Basics.h"
#include "common/Side.h"

namespace CodeBase {

class CharacterSkinInfo;

/// Switches the skin between its animated figure, whose bones are kinematic, and a simulated ragdoll, and gives a
/// dying figure its push: the body forward, the front foot forward and down, the hands forward and up.
class CharacterRagdoll final : public Component {
public:
    void MakeRagdollKinematic();
    void MakeRagdollDynamic();
    /// `isFurthestTargetLeft` names the front foot; any other side than `Left` pushes the right one.
    void AddDeadForceToBody(eSide isFurthestTargetLeft);

private:
    void WhenCreated() override;

    CharacterSkinInfo* _skinInfo = nullptr;
};

}  // namespace CodeBase
