#pragma once

#include <memory>

#include "core/Missions.h"
#include "core/configs/MissionsConfig.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace CodeBase {

class IConfigsService;
class IPersistentProgressService;
struct MissionPersistentData;

/// A mission on offer, over its kind's record and its saved progress. The saved record is fetched on every use,
/// never kept, so a mission that was replaced still reads the kind's true progress while a view holds it.
class RuntimeMission final : public Engine::Tracked {
public:
    /// Throws an `Engine::Error` when the kind has no record.
    RuntimeMission(eMissions id, IPersistentProgressService& persistentProgressService,
                   IConfigsService& configsService);
    ~RuntimeMission() override;

    eMissions Id() const { return _id; }
    const MissionConfig& Config() const { return *_config; }
    /// Made at level 1 with nothing counted when the kind has none yet; saved with the next save of the progress.
    MissionPersistentData& PersistentData() const;

    int GetCurrentOverallProgress() const;
    /// The counter has reached the summed goal of the current level.
    bool IsCanClaimMission() const;
    void GetCurrentAndPreviousOverallGoal(float& currentGoal, float& previousGoal) const;
    MissionLevelConfig GetCurrentLevelConfig() const;

    /// The current level, raised on a change of the counter that leaves the mission claimable.
    Engine::Event<int> OnLevelCompleted;
    /// The counter, on every assignment of it.
    Engine::Event<float> OnProgressChanged;

private:
    void OnOverallProgressChanged(int progress);

    IPersistentProgressService& _persistentProgressService;
    std::shared_ptr<MissionConfig> _config;
    eMissions _id;
};

}  // namespace CodeBase
