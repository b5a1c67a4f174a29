#pragma once

#include <memory>
#include <vector>

#include "core/missions/IMissionsService.h"
#include "menus/missions/RuntimeMission.h"

namespace CodeBase {

class MissionsConfig;

class MissionsService final : public IMissionsService {
public:
    MissionsService(IConfigsService& configsService, IPersistentProgressService& persistentProgressService);

    const std::vector<std::shared_ptr<RuntimeMission>>& CurrentMissions() const override { return _currentMissions; }
    void InitializeMissions() override;
    std::shared_ptr<RuntimeMission> GetMission(eMissions id) const override;
    void ReplaceWithNewMission(eMissions replacedID, eMissions& newMissionID) override;

private:
    std::vector<eMissions>& CurrentMissionsIDs();
    /// Drawn by weight, without repeats, among the kinds that are not on offer.
    void TopUpSlots();
    /// Another kind for the slot of `index`: one not on offer, else one that no other slot holds.
    eMissions ChooseReplacement(std::size_t index);
    /// A slot keeps its mission while it holds the saved kind.
    void BuildRuntimeMissions();

    IConfigsService& _configsService;
    std::shared_ptr<MissionsConfig> _missionsConfig;
    IPersistentProgressService& _persistentProgressService;
    std::vector<std::shared_ptr<RuntimeMission>> _currentMissions;
};

}  // namespace CodeBase
