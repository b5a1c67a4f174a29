#pragma once

#include <memory>
#include <string>

#include "common/Basics.h"
#include "core/Upgrades.h"
#include "engine/canvas/Label.h"

namespace CodeBase {

class AdvancedButtonRV;
class IConfigsService;
class IExitableGameState;
class IGameStateMachine;
class IPersistentProgressService;
class IRuntimeProgressService;
class UIUpgradeButtonRVUpdater;
class UpgradeConfig;

/// An upgrade button's level and price, and whether it can be pressed: only while a run waits to start, not
/// while the length lesson holds the other kinds back, and only when the price is covered or a video would pay.
class UIUpgradeButtonUpdater final : public Component {
public:
    static void Describe(Fields<UIUpgradeButtonUpdater>& fields) {
        fields("_upgradeType", &UIUpgradeButtonUpdater::_upgradeType)(
            "_priceText", &UIUpgradeButtonUpdater::_priceText)("_levelText", &UIUpgradeButtonUpdater::_levelText);
    }

    void Construct(IPersistentProgressService& persistentProgress, IGameStateMachine& gameStateMachine,
                   IRuntimeProgressService& runtimeProgress, IConfigsService& configsService);

    eUpgrades UpgradeType() const { return _upgradeType; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override { Refresh(); }

    void Refresh();
    void UpdateTexts();
    void UpdateInteractivity();
    bool IsInteractive();
    void LevelChanged(int) { Refresh(); }
    void Changed(int) { UpdateInteractivity(); }
    void FlagChanged(bool) { UpdateInteractivity(); }
    void StateEntered(IExitableGameState&) { UpdateInteractivity(); }

    eUpgrades _upgradeType = eUpgrades::Length;
    Ref<Engine::Label> _priceText;
    Ref<Engine::Label> _levelText;
    std::string _levelFormat;  ///< The level text as authored, with {0} for the level.
    IPersistentProgressService* _persistentProgress = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    std::shared_ptr<UpgradeConfig> _config;
    AdvancedButtonRV* _button = nullptr;
    UIUpgradeButtonRVUpdater* _rvUpdater = nullptr;
};

}  // namespace CodeBase
