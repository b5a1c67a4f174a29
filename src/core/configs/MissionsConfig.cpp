/*
 * Works out the stages of missions and finds a mission by its kind. A mission has a table of
 * stages and goes on past its end by adding a fixed step to the goal. `GetPerLevelConfig` gives a
 * single stage and `GetAccumulatedGoal` the total progress up to one; both split at the table's
 * size, so a change to one rule usually concerns the other. `Validate` demands the non-empty table
 * that the stage lookup relies on.
 */
#include "core/configs/MissionsConfig.h"

#include <algorithm>

namespace CodeBase {

void MissionConfig::Describe(Engine::Fields<MissionConfig>& fields) {
    using Self = MissionConfig;
    fields("_id", &Self::_id)("_probability", &Self::_probability)("_template", &Self::_template)(
        "_description", &Self::_description)("_levels", &Self::_levels)("_afterGoalAddValue",
                                                                        &Self::_afterGoalAddValue);
}

void MissionConfig::Validate(const Engine::JsonReader& source) const {
    source.Require(!_levels.empty(), "_levels", "must hold at least one stage");
    source.Require(_probability >= 0, "_probability", "must not be negative");
    // The missions window pays gold again on every tap, so no stage may offer it.
    for (const MissionLevelConfig& stage : _levels) {
        source.Require(
            std::ranges::none_of(stage.Reward,
                                 [](const CurrencyRewardPair& reward) { return reward.Currency == eCurrency::Gold; }),
            "_levels", "must not reward gold");
    }
}

MissionLevelConfig MissionConfig::GetPerLevelConfig(int level) const {
    const int count = static_cast<int>(_levels.size());
    // A level below 1 gives the first stage.
    if (level <= count) return _levels[static_cast<std::size_t>(std::max(level, 1) - 1)];
    // A copy is raised, so the table stays as loaded. With 3 stages, a last goal of 50 and a step
    // of 10, level 5 gives 50 + 2 * 10 = 70.
    MissionLevelConfig stage = _levels.back().DeepCopy();
    stage.Goal += _afterGoalAddValue * static_cast<float>(level - count);
    return stage;
}

float MissionConfig::GetAccumulatedGoal(int level) const {
    const int count = static_cast<int>(_levels.size());
    float sum = 0;
    // A level of 0 or less skips the loop and gives a sum of 0. Goals of 10, 20 and 50 add up to
    // 80 at level 3, and with a step of 10 level 5 gives 80 + 20 = 100.
    for (int stage = 1; stage <= std::min(level, count); ++stage)
        sum += _levels[static_cast<std::size_t>(stage - 1)].Goal;
    // Worked out rather than counted, as the level comes from a save.
    if (level > count) sum += _afterGoalAddValue * static_cast<float>(level - count);
    return sum;
}

float MissionConfig::GetAccumulatedGoal(int level, float& previousGoal) const {
    // The two totals bracket the level's own share: in that example level 5 runs from 90 to 100,
    // and level 1 starts at 0.
    previousGoal = GetAccumulatedGoal(level - 1);
    return GetAccumulatedGoal(level);
}

void MissionsConfig::Describe(Engine::Fields<MissionsConfig>& fields) {
    using Self = MissionsConfig;
    fields("MaxMissions", &Self::MaxMissions)("_missionsConfigs", &Self::_missionsConfigs)(
        "StarsCurrency", &Self::StarsCurrency)("StarsUntilReward", &Self::StarsUntilReward)(
        "StarsReward", &Self::StarsReward)("AppearAnimationInterval", &Self::AppearAnimationInterval)(
        "AppearAnimationTime", &Self::AppearAnimationTime);
}

void MissionsConfig::Validate(const Engine::JsonReader& source) const {
    source.Require(MaxMissions >= 0, "MaxMissions", "must not be negative");
    source.Require(StarsUntilReward >= 0, "StarsUntilReward", "must not be negative");
    // `GetConfigForMission` reads through each pointer without a test, so a null entry would break
    // the search.
    source.Require(std::ranges::none_of(_missionsConfigs, [](const auto& mission) { return !mission; }),
                   "_missionsConfigs", "must not hold null");
}

std::shared_ptr<MissionConfig> MissionsConfig::GetConfigForMission(eMissions missionType) const {
    const auto found = std::ranges::find_if(
        _missionsConfigs, [missionType](const auto& mission) { return mission->ID() == missionType; });
    return found == _missionsConfigs.end() ? nullptr : *found;
}

}  // namespace CodeBase
