#pragma once

#include <memory>
#include <vector>

#include "core/IDestroyable.h"
#include "core/Missions.h"

namespace CodeBase {

class RuntimeMission;

/// The missions on offer: one kind a slot, kept in the saved progress.
class IMissionsService : public IService {
public:
    /// One a slot, in slot order; empty until `InitializeMissions`.
    virtual const std::vector<std::shared_ptr<RuntimeMission>>& CurrentMissions() const = 0;
    /// Tops the saved slots up to the most on offer, saving when it drew any, and builds their missions; once, at
    /// boot, after the progress is loaded.
    virtual void InitializeMissions() = 0;
    /// The first current mission of the kind; throws `std::logic_error` when none is current.
    virtual std::shared_ptr<RuntimeMission> GetMission(eMissions id) const = 0;
    /// Puts another kind in the slot of `replacedID` and saves; throws `std::out_of_range`, before writing anything,
    /// when `replacedID` is not current.
    virtual void ReplaceWithNewMission(eMissions replacedID, eMissions& newMissionID) = 0;
};

}  // namespace CodeBase
