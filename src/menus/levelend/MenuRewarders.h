#pragma once

#include <memory>

#include "common/Basics.h"
#include "menus/levelend/IFinalRewardProvider.h"
#include "menus/levelend/LevelRewardFlyingItemsWrapper.h"
#include "menus/levelend/UIMenuRewardButtonsAdapter.h"
#include "menus/nextskin/NextSkinProgressStageActivator.h"

namespace CodeBase {

class IConfigsService;
class IGameRegistry;
class IGameStateMachine;
class IPersistentProgressService;
class IRuntimeProgressService;
class LevelRewardFlyingItemsWrapper;
class NextSkinProgressStageActivator;
class UIMenuRewardButtonsAdapter;
class UpgradeConfig;
class LevelsConfig;

/// Pays a won level: the run's gems times the income upgrade, the bar and the last stair reached, and its diamonds
/// times the bar; then shows how near the next shop item is.
class CompletedMenuRewarder final : public Component, public IFinalRewardProvider {
public:
    static void Describe(Fields<CompletedMenuRewarder>&) {}

    void Construct(IRuntimeProgressService& runtimeProgress, IGameRegistry& gameRegistry,
                   IPersistentProgressService& persistentProgressService, IConfigsService& configsService,
                   IGameStateMachine& gameStateMachine);

    /// Gems and diamonds; throws for the rest.
    int GetFinalReward(eCurrency currency) const override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ButtonsAdapter_OnClicked();
    /// 1 before the stairs.
    float StairMultiplier() const;

    IRuntimeProgressService* _runtimeProgress = nullptr;
    IGameRegistry* _gameRegistry = nullptr;
    IPersistentProgressService* _persistentProgressService = nullptr;
    std::shared_ptr<UpgradeConfig> _upgradeConfigIncome;
    IGameStateMachine* _gameStateMachine = nullptr;
    Ref<UIMenuRewardButtonsAdapter> _buttonsAdapter;
    Ref<NextSkinProgressStageActivator> _stagesSwitcher;
    Ref<LevelRewardFlyingItemsWrapper> _flyingItemsWrapper;
};

/// Pays a lost level's gems times the bar and the income upgrade, a tenth of it on a race, then restarts the level.
class FailedMenuRewarder final : public Component, public IFinalRewardProvider {
public:
    static void Describe(Fields<FailedMenuRewarder>&) {}

    void Construct(IGameStateMachine& gameStateMachine, IPersistentProgressService& persistentProgressService,
                   IConfigsService& configsService, IRuntimeProgressService& runtimeProgressService);

    /// Gems; throws for the rest.
    int GetFinalReward(eCurrency currency) const override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ButtonsAdapter_OnClicked();

    IGameStateMachine* _gameStateMachine = nullptr;
    IPersistentProgressService* _persistentProgressService = nullptr;
    std::shared_ptr<UpgradeConfig> _upgradeConfigIncome;
    IRuntimeProgressService* _runtimeProgressService = nullptr;
    std::shared_ptr<LevelsConfig> _levelsConfig;
    Ref<UIMenuRewardButtonsAdapter> _buttonsAdapter;
    Ref<LevelRewardFlyingItemsWrapper> _flyingItemsWrapper;
};

/// Pays gold for a sprint's distance times the bar, then starts the next sprint.
class SprintModeCompletedMenuRewarder final : public Component, public IFinalRewardProvider {
public:
    static void Describe(Fields<SprintModeCompletedMenuRewarder>&) {}

    void Construct(IGameStateMachine& gameStateMachine, IRuntimeProgressService& runtimeProgress);

    /// Gold; 0 for the rest.
    int GetFinalReward(eCurrency currency) const override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ButtonsAdapter_OnClicked();

    IGameStateMachine* _gameStateMachine = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    Ref<UIMenuRewardButtonsAdapter> _buttonsAdapter;
    Ref<LevelRewardFlyingItemsWrapper> _flyingItemsWrapper;
};

}  // namespace CodeBase
