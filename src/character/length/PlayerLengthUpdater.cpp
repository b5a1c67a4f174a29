/*
 * Converts the saved upgrade level into a part count and applies it to the stilts. A level change,
 * a resurrection and a stilt replacement all lead to `UpdateLength`, which looks up the config
 * value, adds the active bonus and sets the total. Enabling only subscribes; it does not set the
 * length by itself.
 */
#include "character/length/PlayerLengthUpdater.h"

#include <cmath>

#include "character/Character.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsReplacer.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/configs/UpgradeConfig.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStateMachineExtensions.h"

namespace CodeBase {

void PlayerLengthUpdater::Construct(IPersistentProgressService& persistentProgressService,
                                    IConfigsService& configsService, IGameStateMachine& gameStateMachine,
                                    IRuntimeProgressService& runtimeProgressService) {
    _persistentProgressService = &persistentProgressService;
    _configsService = &configsService;
    _gameStateMachine = &gameStateMachine;
    _runtimeProgressService = &runtimeProgressService;
}

void PlayerLengthUpdater::WhenCreated() {
    _stiltsAddRemove = &Get<StiltsAddRemove>();
    _character = &Get<Character>();
    // Optional, unlike the two above: each use checks it for null.
    _stiltsReplacer = Find<StiltsReplacer>();
}

void PlayerLengthUpdater::WhenEnabled() {
    // The kind follows the mode of the level the character was made for.
    _upgradeDataCache = _persistentProgressService->PlayerProgress().Upgrades.GetLevel(GetUpgradeID());
    // Lambdas cannot be compared, so they are registered under `this` and taken off with
    // `RemoveAll(this)` when disabled.
    if (_upgradeDataCache) _upgradeDataCache->OnChanged.Add(this, [this](int level) { UpdateLength(level); });
    _character->OnResurrect.Add(this, [this] { UpdateLength(); });
    if (_stiltsReplacer) _stiltsReplacer->OnReplaced.Add(this, &PlayerLengthUpdater::StiltsReplaced);
}

void PlayerLengthUpdater::WhenDisabled() {
    if (_upgradeDataCache) _upgradeDataCache->OnChanged.RemoveAll(this);
    _character->OnResurrect.RemoveAll(this);
    if (_stiltsReplacer) _stiltsReplacer->OnReplaced.Remove(this, &PlayerLengthUpdater::StiltsReplaced);
}

eUpgrades PlayerLengthUpdater::GetUpgradeID() const {
    return GameStateMachineExtensions::IsSprintMode(*_gameStateMachine) ? eUpgrades::SprintModeLength
                                                                        : eUpgrades::Length;
}

// Without saved upgrade data the length is that of level 0.
void PlayerLengthUpdater::UpdateLength() { UpdateLength(_upgradeDataCache ? _upgradeDataCache->Value() : 0); }

void PlayerLengthUpdater::UpdateLength(int level) {
    // The upgrade kind is worked out again here, while the cached level was chosen at enabling.
    // The two match only as long as the mode stays the same in between.
    const auto config = _configsService->GetConfig<UpgradeConfig>(GetUpgradeID());
    const float value = config ? config->GetValue(level) : 0;
    // A part count far beyond any stilt saturates rather than wraps.
    int count = std::isfinite(value) ? static_cast<int>(std::clamp(value, -1e6f, 1e6f)) : 0;
    // The fraction is already cut off here: a value of 6.8 gives 6, and a bonus of 3 makes it 9. A
    // missing config or a value that is not finite counts as 0 before the bonus.
    if (_runtimeProgressService->PlayerProgress().IsRVPlusLengthActive.Value()) {
        if (const auto plus = _configsService->GetConfig<RVPlusLengthConfig>()) count += plus->PlusLength;
    }
    // Sets a total instead of adding, so repeated updates do not pile up, and the first one after
    // the bonus ends leaves its parts out.
    _stiltsAddRemove->SetPartsToCount(count, false);
}

}  // namespace CodeBase
