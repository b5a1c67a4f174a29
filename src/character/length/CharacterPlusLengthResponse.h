#pragma once

#include <memory>

#include "common/Basics.h"

namespace CodeBase {

class IConfigsService;
class IEffectsPlayer;
class IRuntimeProgressService;
class IStiltsTargetsCoreMovement;
class RVPlusLengthConfig;
class StiltsAddRemove;
class StiltsInfo;

/// When the rewarded bonus length becomes active, every time it is set, both stilts grow by its parts, an effect
/// plays between the feet and the new parts glow.
class CharacterPlusLengthResponse final : public Component {
public:
    void Construct(IRuntimeProgressService& runtimeProgressService, IConfigsService& configsService,
                   IEffectsPlayer& effectsPlayer);

    void PlayEffect();
    /// The lowest bonus parts of the left stilt one after another, then those of the right.
    Task<> ProcessLastParts();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void BonusChanged(bool isActive);

    IRuntimeProgressService* _runtimeProgressService = nullptr;
    std::shared_ptr<RVPlusLengthConfig> _rvPlusLengthConfig;
    IEffectsPlayer* _effectsPlayer = nullptr;
    StiltsAddRemove* _stiltsAddRemove = nullptr;
    IStiltsTargetsCoreMovement* _targetsCoreMovement = nullptr;
    StiltsInfo* _stiltsInfo = nullptr;
};

}  // namespace CodeBase
