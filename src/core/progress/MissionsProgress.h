#pragma once

#include <memory>
#include <vector>

#include "core/Missions.h"
#include "core/progress/OwnedRecord.h"
#include "core/progress/ReactiveProperty.h"

namespace CodeBase {

/// The progress of one mission kind.
struct MissionPersistentData {
    static void Describe(Engine::Fields<MissionPersistentData>& fields) {
        fields("ID", &MissionPersistentData::ID)("CurrentLevel", &MissionPersistentData::CurrentLevel)(
            "OverallProgress", &MissionPersistentData::OverallProgress);
    }
    static std::unique_ptr<MissionPersistentData> Make() {
        return std::make_unique<MissionPersistentData>(eMissions::None);
    }

    explicit MissionPersistentData(eMissions id) : ID(id) {}

    eMissions ID;
    ReactiveInt CurrentLevel{1};     ///< The stage, counted from 1.
    ReactiveInt OverallProgress{0};  ///< Summed over all stages.
};

/// Every mission kind that has been touched, in the order of creation, and the kinds on offer now.
struct MissionsProgress {
    static void Describe(Engine::Fields<MissionsProgress>& fields) {
        fields("_missionsData", &MissionsProgress::_missionsData)("CurrentMissionsIDs",
                                                                  &MissionsProgress::CurrentMissionsIDs);
    }

    /// The first record with that id, or null.
    MissionPersistentData* TryGetByID(eMissions id) const;
    MissionPersistentData& GetOrCreateNew(eMissions id);
    /// Does not look for a record of the same id.
    MissionPersistentData& CreateAndRegisterNewItem(eMissions id);
    /// Creates the kind's record when it has none.
    ReactiveInt& AccessMissionProgress(eMissions id) { return GetOrCreateNew(id).OverallProgress; }

    /// Stages below 1 become 1.
    void OnAfterDeserialize();

    std::vector<std::unique_ptr<MissionPersistentData>> _missionsData;
    std::vector<eMissions> CurrentMissionsIDs;
};

}  // namespace CodeBase

template <>
struct Engine::Codec<std::unique_ptr<CodeBase::MissionPersistentData>>
    : CodeBase::OwnedRecordCodec<CodeBase::MissionPersistentData> {};
