#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/Currency.h"
#include "core/Missions.h"
#include "core/ShopItem.h"
#include "core/configs/Config.h"
#include "engine/scene/Template.h"

namespace CodeBase {

/// One stage of a mission.
struct MissionLevelConfig {
    static void Describe(Engine::Fields<MissionLevelConfig>& fields) {
        fields("Goal", &MissionLevelConfig::Goal)("Reward", &MissionLevelConfig::Reward);
    }

    MissionLevelConfig DeepCopy() const { return *this; }

    float Goal = 0;
    std::vector<CurrencyRewardPair> Reward;
};

/// One mission kind, a record of its own: a table of stages, then stages whose goal grows by a step.
class MissionConfig final : public Config, public IConfigWithID<eMissions> {
public:
    static void Describe(Engine::Fields<MissionConfig>& fields);
    /// There is a stage to copy beyond the table.
    void Validate(const Engine::JsonReader& source) const;

    eMissions ID() const override { return _id; }
    float Probability() const { return _probability; }
    const Engine::TemplateRef& Template() const { return _template; }
    /// "{0}" stands for the stage's goal.
    const std::string& Description() const { return _description; }

    /// The stage shown at a level from 1; beyond the table the last stage with its goal raised by a step a level.
    MissionLevelConfig GetPerLevelConfig(int level) const;
    MissionLevelConfig DebugGet(int level) const { return GetPerLevelConfig(level); }
    /// The progress that completes stages 1 to `level`: beyond the table each stage needs only the step.
    float GetAccumulatedGoal(int level) const;
    float GetAccumulatedGoal(int level, float& previousGoal) const;

private:
    eMissions _id = eMissions::None;
    float _probability = 0;  ///< Weight in the draw of missions on offer.
    Engine::TemplateRef _template;
    std::string _description;
    std::vector<MissionLevelConfig> _levels;
    float _afterGoalAddValue = 0;
};

class MissionsConfig final : public Config {
public:
    static void Describe(Engine::Fields<MissionsConfig>& fields);
    void Validate(const Engine::JsonReader& source) const;

    const std::vector<std::shared_ptr<MissionConfig>>& Configs() const { return _missionsConfigs; }
    /// The first with the kind, or null.
    std::shared_ptr<MissionConfig> GetConfigForMission(eMissions missionType) const;

    int MaxMissions = 3;  ///< On offer at once.
    eCurrency StarsCurrency = eCurrency::Stars;
    int StarsUntilReward = 0;
    eShopItem StarsReward = eShopItem::None;
    float AppearAnimationInterval = 0.05f;  ///< Seconds.
    float AppearAnimationTime = 0.4f;       ///< Seconds.

private:
    std::vector<std::shared_ptr<MissionConfig>> _missionsConfigs;
};

}  // namespace CodeBase
