#pragma once

#include "common/Basics.h"

namespace CodeBase {

class Character;
class IConfigsService;
class IPersistentProgressService;
class Stilt;
class StiltsAddRemove;
class StiltsReplacer;

/// Gives the opponent stilts as long as the player's length upgrade, without the player's rewarded bonus or the
/// sprint's length: on every level-up, return to life and stilt replacement.
class BotLengthUpdater final : public Component {
public:
    void Construct(IPersistentProgressService& persistentProgressService, IConfigsService& configsService);

    void UpdateLength();
    /// The parts that the player's length level gives, without the rewarded or sprint bonus.
    int CalculatePartsCount() const;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void StiltsReplaced(Stilt&, Stilt&) { UpdateLength(); }

    IPersistentProgressService* _persistentProgressService = nullptr;
    IConfigsService* _configsService = nullptr;
    StiltsAddRemove* _stiltsAddRemove = nullptr;
    Character* _character = nullptr;
    StiltsReplacer* _stiltsReplacer = nullptr;
};

}  // namespace CodeBase
