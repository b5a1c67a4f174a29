/*
 * Finds the level holder of an upgrade through `GetLevel`, which both setters use. A new kind
 * therefore needs a case there, an entry in `Describe` and a place in the list that
 * `OnAfterDeserialize` walks.
 */
#include "core/progress/UpgradesData.h"

#include "core/progress/Sanitize.h"

namespace CodeBase {

void UpgradesData::Describe(Engine::Fields<UpgradesData>& fields) {
    fields("LengthLevel", &UpgradesData::LengthLevel)("SpeedLevel", &UpgradesData::SpeedLevel)(
        "IncomeLevel", &UpgradesData::IncomeLevel)("SprintModeLengthLevel", &UpgradesData::SprintModeLengthLevel)(
        "SprintModeSpeedLevel", &UpgradesData::SprintModeSpeedLevel);
}

ReactiveInt* UpgradesData::GetLevel(eUpgrades id) {
    switch (id) {
        case eUpgrades::Length: return &LengthLevel;
        case eUpgrades::Speed: return &SpeedLevel;
        case eUpgrades::Income: return &IncomeLevel;
        case eUpgrades::SprintModeLength: return &SprintModeLengthLevel;
        case eUpgrades::SprintModeSpeed: return &SprintModeSpeedLevel;
    }
    // Reached by a number that matches no case; the setters take null as nothing to do.
    return nullptr;
}

void UpgradesData::SetLevel(eUpgrades id, int level) {
    // The level is stored as given; the floor of 1 is applied only after loading.
    if (ReactiveInt* holder = GetLevel(id)) holder->SetValue(level);
}

void UpgradesData::AddLevel(eUpgrades id, int value) {
    // Level 3 plus 2 notifies with 5, and a sum beyond the int range stops at its limit.
    if (ReactiveInt* holder = GetLevel(id)) holder->SetValue(SaturatingAdd(holder->Value(), value));
}

void UpgradesData::OnAfterDeserialize() {
    for (ReactiveInt* level :
         {&LengthLevel, &SpeedLevel, &IncomeLevel, &SprintModeLengthLevel, &SprintModeSpeedLevel}) {
        AtLeast(*level, 1);
    }
}

}  // namespace CodeBase
