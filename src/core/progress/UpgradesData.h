#pragma once

#include "core/Upgrades.h"
#include "core/progress/ReactiveProperty.h"

namespace CodeBase {

/// The level of each upgrade, counted from 1.
struct UpgradesData {
    static void Describe(Engine::Fields<UpgradesData>& fields);

    /// Null for a kind that is no member.
    ReactiveInt* GetLevel(eUpgrades id);
    /// Both ignore a kind that is no member.
    void SetLevel(eUpgrades id, int level);
    void AddLevel(eUpgrades id, int value);

    /// Levels below 1, which saved text may hold, become 1.
    void OnAfterDeserialize();

    ReactiveInt LengthLevel{1};
    ReactiveInt SpeedLevel{1};
    ReactiveInt IncomeLevel{1};
    ReactiveInt SprintModeLengthLevel{1};
    ReactiveInt SprintModeSpeedLevel{1};
};

}  // namespace CodeBase
