#pragma once

#include <memory>

#include "common/Basics.h"
#include "common/Side.h"

namespace CodeBase {

class Character;
class CharacterConfig;
class CharacterTargetsSticking;
class IConfigsService;
class IStiltsTargetsCoreMovement;
class StiltsAddRemove;
class StiltsInfo;
class StiltsTargetsMover;

/// When the two feet cannot both be reached, shortens a stilt rather than holding the leading foot back: a foot that
/// lands below what the other, longer stilt allows costs that stilt a part, and a standing foot that a platform lifts
/// costs its own stilt as many parts as the lift. A stilt with nothing left to lose kills the character.
class CharacterStiltsEqualizer final : public Component {
public:
    void Construct(IConfigsService& configsService);

    /// Each is true when it acted; the core movement then moves nothing in that call.
    bool EqualizeStiltDownL2(Vec3 toL, Vec3 speculatedL);
    bool EqualizeStiltDownR2(Vec3 toR, Vec3 speculatedR);
    bool EqualizeStickingStilts(Vec3 toL, Vec3 speculatedL, Vec3 toR, Vec3 speculatedR);
    bool EqualizeStiltStickingL(Vec3 toL, Vec3 speculatedL);
    bool EqualizeStiltStickingR(Vec3 toR, Vec3 speculatedR);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;

    void PartsCountChanged(eSide side, int amount);
    /// Parts: how far the solver had to lift the foot, by the default part length.
    float PartRatio(Vec3 to, Vec3 speculated);
    bool EqualizeStiltDown(eSide landing, Vec3 to, Vec3 speculated, float& cooldown);
    bool EqualizeStiltSticking(eSide side, Vec3 to, Vec3 speculated, float& cooldown);

    std::shared_ptr<CharacterConfig> _characterConfig;
    IStiltsTargetsCoreMovement* _targetsCoreMovement = nullptr;
    StiltsAddRemove* _stiltsAddRemove = nullptr;
    StiltsInfo* _stiltsInfo = nullptr;
    CharacterTargetsSticking* _targetsSticking = nullptr;
    StiltsTargetsMover* _targetsMover = nullptr;
    Character* _character = nullptr;
    float _cooldownL = 0;  ///< Seconds; they go on falling below zero.
    float _cooldownR = 0;
};

}  // namespace CodeBase
