#pragma once

#include "common/Basics.h"
#include "core/Upgrades.h"

namespace CodeBase {

class Character;
class IConfigsService;
class IGameStateMachine;
class IPersistentProgressService;
class IRuntimeProgressService;
class ReactiveInt;
class Stilt;
class StiltsAddRemove;
class StiltsReplacer;

/// Gives both of the player's stilts the length bought with the length upgrade (the sprint's own in a sprint run),
/// plus the rewarded bonus while it is active: on every level-up, stilt replacement and return to life.
class PlayerLengthUpdater final : public Component {
public:
    void Construct(IPersistentProgressService& persistentProgressService, IConfigsService& configsService,
                   IGameStateMachine& gameStateMachine, IRuntimeProgressService& runtimeProgressService);

    eUpgrades GetUpgradeID() const;
    void UpdateLength();
    void UpdateLength(int level);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void StiltsReplaced(Stilt&, Stilt&) { UpdateLength(); }

    IPersistentProgressService* _persistentProgressService = nullptr;
    IConfigsService* _configsService = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    IRuntimeProgressService* _runtimeProgressService = nullptr;
    StiltsAddRemove* _stiltsAddRemove = nullptr;
    Character* _character = nullptr;
    StiltsReplacer* _stiltsReplacer = nullptr;
    ReactiveInt* _upgradeDataCache = nullptr;  ///< A member of the saved progress, which outlives the character.
};

}  // namespace CodeBase
