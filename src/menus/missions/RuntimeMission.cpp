/*
 * Weighs a mission's saved counter against the summed goal of its current level and passes counter
 * changes on as events. The constructor subscribes to the saved record and the destructor
 * unsubscribes. In between, a change first raises the level event if the goal is met, then the
 * progress event.
 */
#include "menus/missions/RuntimeMission.h"

#include "core/configs/IConfigsService.h"
#include "core/save/PersistentProgressService.h"
#include "engine/base/Error.h"

namespace CodeBase {

RuntimeMission::RuntimeMission(eMissions id, IPersistentProgressService& persistentProgressService,
                               IConfigsService& configsService)
    : _persistentProgressService(persistentProgressService),
      _config(configsService.GetConfig<MissionConfig>(id)),
      _id(id) {
    if (!_config) throw Engine::Error("There is no mission config for {}", Engine::NameOf(id));
    PersistentData().OverallProgress.OnChanged.Add(this, &RuntimeMission::OnOverallProgressChanged);
}

RuntimeMission::~RuntimeMission() {
    // The progress may have been replaced or dropped by now; a record that is gone has nobody to tell.
    if (!_persistentProgressService.HasRecords()) return;
    // Looks the record up without creating one, so destroying a mission adds nothing to the save.
    if (MissionPersistentData* data = _persistentProgressService.PlayerProgress().MissionsProgress.TryGetByID(_id)) {
        data->OverallProgress.OnChanged.Remove(this, &RuntimeMission::OnOverallProgressChanged);
    }
}

MissionPersistentData& RuntimeMission::PersistentData() const {
    return _persistentProgressService.PlayerProgress().MissionsProgress.GetOrCreateNew(_id);
}

int RuntimeMission::GetCurrentOverallProgress() const { return PersistentData().OverallProgress.Value(); }

bool RuntimeMission::IsCanClaimMission() const {
    return _config->GetAccumulatedGoal(PersistentData().CurrentLevel.Value()) <=
           static_cast<float>(GetCurrentOverallProgress());
}

void RuntimeMission::GetCurrentAndPreviousOverallGoal(float& currentGoal, float& previousGoal) const {
    // The config call is the only thing here that can fill `previousGoal`.
    currentGoal = _config->GetAccumulatedGoal(PersistentData().CurrentLevel.Value(), previousGoal);
}

MissionLevelConfig RuntimeMission::GetCurrentLevelConfig() const {
    return _config->GetPerLevelConfig(PersistentData().CurrentLevel.Value());
}

void RuntimeMission::OnOverallProgressChanged(int progress) {
    // Repeats while the level stays claimable: with a goal of 10, counters of 10 and then 11 both
    // raise it, so listeners must stand repeats.
    if (IsCanClaimMission()) OnLevelCompleted(PersistentData().CurrentLevel.Value());
    OnProgressChanged(static_cast<float>(progress));
}

}  // namespace CodeBase
