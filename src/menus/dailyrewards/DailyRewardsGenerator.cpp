/*
 * Fills two containers with day cells cloned from the configured templates, registers each cell
 * and starts its entrance. One index runs through both containers, giving a cell its day, its
 * reward and its delay. Construct has to run before WhenStarted, which reads both configs
 * unchecked.
 */
#include "menus/dailyrewards/DailyRewardsGenerator.h"

#include "common/transform/TransformExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"
#include "menus/dailyrewards/DailyRewardItem.h"

namespace CodeBase {

void DailyRewardsGenerator::Construct(IConfigsService& configsService) {
    _config = configsService.GetConfig<DailyRewardsConfig>();
    _uiConfig = configsService.GetConfig<UIDailyRewardsConfig>();
}

void DailyRewardsGenerator::WhenStarted() {
    Tweens().Kill();
    const int normal = _config->NormalRewardsCount();
    for (int i = 0; i < normal; ++i) Add(*_normalContainer, _uiConfig, false, i);
    // Big days continue the numbering: after 6 normal ones, the first big cell has index 6 and is
    // day 7.
    for (int j = 0; j < _config->BigRewardsCount(); ++j) Add(*_bigContainer, _uiConfig, true, normal + j);
}

void DailyRewardsGenerator::Add(Object& parent, const std::shared_ptr<const UIDailyRewardsConfig>& ui, bool isBig,
                                int index) {
    const int layer = parent.Layer();
    Object& cell = Engine::Instantiate(
        isBig ? ui->RewardItemBigTemplate : ui->RewardItemNormalTemplate,
        {.Parent = &parent, .SetUp = [layer](Object& made) { TransformExtensions::SetLayerRecursively(made, layer); }});
    auto& facade = cell.Get<DailyRewardItemFacade>();
    // Rewards are looked up by day number, which starts at 1, hence the +1.
    facade.Construct(index, _config->GetConfig(index + 1));
    Get<Registry>().RewardItems.emplace_back(facade);

    // Zero scale keeps the cell out of sight until its delay ends.
    cell.SetLocalScale(Vec3(0));
    const float half = ui->AppearAnimationTime / 2;
    Engine::Tween appear = Tweens().Sequence().SetId(*this);
    if (index > 0) appear.AppendInterval(ui->AppearAnimationInterval * static_cast<float>(index));
    appear.Append(Tweens().Scale(cell, 1.05f, half).SetEase(Engine::Ease::OutSine))
        .Append(Tweens().Scale(cell, 1, half).SetEase(Engine::Ease::InSine));
}

}  // namespace CodeBase
