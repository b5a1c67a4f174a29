#pragma once

#include <memory>
#include <vector>

#include "common/Basics.h"

namespace CodeBase {

class DailyRewardItemFacade;
class DailyRewardsConfig;
class IConfigsService;
class UIDailyRewardsConfig;

/// The day cells of the window, in the order they were made.
class Registry final : public Component {
public:
    static void Describe(Fields<Registry>&) {}

    std::vector<Ref<DailyRewardItemFacade>> RewardItems;
};

/// Builds the row of days when the window starts: the normal days, then the big ones, each popping in a moment
/// after the one before.
class DailyRewardsGenerator final : public Component {
public:
    static void Describe(Fields<DailyRewardsGenerator>& fields) {
        fields("_normalContainer", &DailyRewardsGenerator::_normalContainer)("_bigContainer",
                                                                             &DailyRewardsGenerator::_bigContainer);
    }

    void Construct(IConfigsService& configsService);

private:
    void WhenStarted() override;
    void WhenDestroyed() override { Tweens().Kill(); }
    void Add(Object& parent, const std::shared_ptr<const UIDailyRewardsConfig>& ui, bool isBig, int index);

    Ref<Object> _normalContainer;
    Ref<Object> _bigContainer;
    std::shared_ptr<const DailyRewardsConfig> _config;
    std::shared_ptr<const UIDailyRewardsConfig> _uiConfig;
};

}  // namespace CodeBase
