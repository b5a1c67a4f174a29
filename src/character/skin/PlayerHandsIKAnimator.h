#pragma once

#include "common/Basics.h"

namespace CodeBase {

class CharacterSkinInfo;
class IStiltsTargetsCoreMovement;

/// Swings the arms against the stride: from its rest pose with the feet level to a full swing once one foot is a
/// whole step ahead.
class PlayerHandsIKAnimator final : public Component {
public:
    static void Describe(Fields<PlayerHandsIKAnimator>& fields) {
        fields("_handsRotationOffset", &PlayerHandsIKAnimator::_handsRotationOffset);
    }

private:
    void WhenCreated() override;
    void EveryFrame() override;

    Vec3 _handsRotationOffset{0};  ///< Euler degrees.
    IStiltsTargetsCoreMovement* _coreMovement = nullptr;
    CharacterSkinInfo* _skinInfo = nullptr;
    Vec3 _handIKTargetInitialLocalPosL{0};
    Quat _handIKTargetInitialLocalRotL{1, 0, 0, 0};
    Vec3 _handIKTargetInitialLocalPosR{0};
    Quat _handIKTargetInitialLocalRotR{1, 0, 0, 0};
};

}  // namespace CodeBase
