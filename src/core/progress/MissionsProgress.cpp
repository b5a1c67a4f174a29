/*
 * Finds mission records by a linear search and appends one at stage 1 when a kind is first asked
 * for; each record sits behind its own pointer, so references handed out survive later growth of
 * the list.
 */
#include "core/progress/MissionsProgress.h"

#include <algorithm>

#include "core/progress/Sanitize.h"

namespace CodeBase {

MissionPersistentData* MissionsProgress::TryGetByID(eMissions id) const {
    const auto found = std::ranges::find(_missionsData, id, &MissionPersistentData::ID);
    return found == _missionsData.end() ? nullptr : found->get();
}

MissionPersistentData& MissionsProgress::GetOrCreateNew(eMissions id) {
    MissionPersistentData* found = TryGetByID(id);
    return found ? *found : CreateAndRegisterNewItem(id);
}

MissionPersistentData& MissionsProgress::CreateAndRegisterNewItem(eMissions id) {
    return *_missionsData.emplace_back(std::make_unique<MissionPersistentData>(id));
}

void MissionsProgress::OnAfterDeserialize() {
    // Silent, so no subscriber hears of it; `OverallProgress` stays as read.
    for (const auto& mission : _missionsData) AtLeast(mission->CurrentLevel, 1);
}

}  // namespace CodeBase
