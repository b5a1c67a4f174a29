/*
 * Keeps the missions on offer as two parallel lists: the kinds in the saved progress and a runtime
 * mission for each slot. Initialization tops up the saved kinds, then builds the missions; a
 * replacement changes one slot, saves, and rebuilds only what no longer matches. The saved list
 * leads and the runtime list follows it, so every change to the kinds has to be followed by
 * `BuildRuntimeMissions`. Lookups search the runtime list and fail until it has been built.
 */
#include "menus/missions/MissionsService.h"

#include <algorithm>
#include <stdexcept>

#include "common/random/RandomExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MissionsConfig.h"
#include "core/save/PersistentProgressService.h"
#include "engine/base/Enum.h"

namespace CodeBase {

MissionsService::MissionsService(IConfigsService& configsService, IPersistentProgressService& persistentProgressService)
    : _configsService(configsService),
      _missionsConfig(configsService.GetConfig<MissionsConfig>()),
      _persistentProgressService(persistentProgressService) {}

// A reference into the player's progress: writing through it changes what the next save stores.
std::vector<eMissions>& MissionsService::CurrentMissionsIDs() {
    return _persistentProgressService.PlayerProgress().MissionsProgress.CurrentMissionsIDs;
}

void MissionsService::InitializeMissions() {
    if (!_missionsConfig) return;
    TopUpSlots();
    // Empties every slot, so that initializing again builds all missions anew.
    _currentMissions.assign(CurrentMissionsIDs().size(), nullptr);
    BuildRuntimeMissions();
}

// With room for 3 missions and 1 saved kind, 2 more are drawn. A list that is already full, or
// longer than the maximum, is left as it is and nothing is saved.
void MissionsService::TopUpSlots() {
    std::vector<eMissions>& ids = CurrentMissionsIDs();
    const int free = _missionsConfig->MaxMissions - static_cast<int>(ids.size());
    if (free <= 0) return;
    std::vector<std::shared_ptr<MissionConfig>> candidates;
    for (const auto& mission : _missionsConfig->Configs()) {
        if (std::ranges::find(ids, mission->ID()) == ids.end()) candidates.push_back(mission);
    }
    for (const auto& drawn : RandomExtensions::ReturnRandomNoRepeat(candidates, free)) ids.push_back(drawn->ID());
    // Saved at once, so that the drawn kinds are the ones found next time.
    _persistentProgressService.SavePlayerProgress();
}

std::shared_ptr<RuntimeMission> MissionsService::GetMission(eMissions id) const {
    const auto found = std::ranges::find_if(
        _currentMissions, [id](const std::shared_ptr<RuntimeMission>& mission) { return mission->Id() == id; });
    if (found == _currentMissions.end()) throw std::logic_error("No current mission of " + Engine::NameOf(id));
    return *found;
}

void MissionsService::ReplaceWithNewMission(eMissions replacedID, eMissions& newMissionID) {
    std::vector<eMissions>& ids = CurrentMissionsIDs();
    const auto found = std::ranges::find(ids, replacedID);
    // Thrown before anything is changed, so a failed call leaves the slots and the save as they
    // were.
    if (found == ids.end()) throw std::out_of_range("No current mission of " + Engine::NameOf(replacedID));
    const auto index = static_cast<std::size_t>(found - ids.begin());
    newMissionID = ChooseReplacement(index);
    ids[index] = newMissionID;
    _persistentProgressService.SavePlayerProgress();
    // The sizes differ when no missions were built before. New slots start out null and are filled
    // by the call below.
    if (_currentMissions.size() != ids.size()) _currentMissions.resize(ids.size());
    BuildRuntimeMissions();
}

// Say the kinds are 1, 2 and 3, the slots hold 1 and 2, and slot 0 is replaced: only 3 is not on
// offer, so 3 is taken. If just 1 and 2 exist, the first list is empty, the second holds 1, and
// the slot keeps its kind.
eMissions MissionsService::ChooseReplacement(std::size_t index) {
    const std::vector<eMissions>& ids = CurrentMissionsIDs();
    std::vector<eMissions> all;
    if (_missionsConfig) {
        for (const auto& mission : _missionsConfig->Configs()) all.push_back(mission->ID());
    }
    const auto heldBy = [&ids](eMissions id, std::size_t skipped) {
        for (std::size_t slot = 0; slot < ids.size(); ++slot) {
            if (slot != skipped && ids[slot] == id) return true;
        }
        return false;
    };
    std::vector<eMissions> notOnOffer;
    std::vector<eMissions> notInOtherSlots;
    for (const eMissions id : all) {
        // Passing `ids.size()` as the skipped slot skips none, so this asks about all slots. The
        // search in the list itself keeps a kind configured twice from being entered twice.
        if (!heldBy(id, ids.size()) && std::ranges::find(notOnOffer, id) == notOnOffer.end()) notOnOffer.push_back(id);
        if (!heldBy(id, index) && std::ranges::find(notInOtherSlots, id) == notInOtherSlots.end()) {
            notInOtherSlots.push_back(id);
        }
    }
    if (!notOnOffer.empty()) return RandomExtensions::Random(notOnOffer);
    // Every kind is on offer: the claimed kind stays and goes on at its next level, as another slot's kind would
    // then be offered twice.
    if (!notInOtherSlots.empty()) return RandomExtensions::Random(notInOtherSlots);
    // The other slots already hold every kind, so a repeat can't be avoided.
    return RandomExtensions::Random(all);
}

// Both callers first give `_currentMissions` a place for each saved kind, which the indexing
// relies on. Matching missions are kept as the same objects, so views listening to them stay
// connected.
void MissionsService::BuildRuntimeMissions() {
    const std::vector<eMissions>& ids = CurrentMissionsIDs();
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        std::shared_ptr<RuntimeMission>& mission = _currentMissions[slot];
        if (!mission || mission->Id() != ids[slot]) {
            mission = std::make_shared<RuntimeMission>(ids[slot], _persistentProgressService, _configsService);
        }
    }
}

}  // namespace CodeBase
