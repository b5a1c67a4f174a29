/*
 * Derives the number of stilt parts from the length upgrade's level and hands it to the
 * part-adding component. A level change or a resurrection triggers this, and replaced stilts are
 * followed too when a replacer exists. The count is worked out afresh from progress and config
 * each time.
 */
#include "character/opponent/BotLengthUpdater.h"

#include <algorithm>
#include <cmath>

#include "character/Character.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsReplacer.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/UpgradeConfig.h"
#include "core/save/PersistentProgressService.h"

namespace CodeBase {

void BotLengthUpdater::Construct(IPersistentProgressService& persistentProgressService,
                                 IConfigsService& configsService) {
    _persistentProgressService = &persistentProgressService;
    _configsService = &configsService;
}

void BotLengthUpdater::WhenCreated() {
    _stiltsAddRemove = &Get<StiltsAddRemove>();
    _character = &Get<Character>();
    // May be null, so both enabling and disabling check it.
    _stiltsReplacer = Find<StiltsReplacer>();
}

void BotLengthUpdater::WhenEnabled() {
    _persistentProgressService->PlayerProgress().Upgrades.LengthLevel.OnChanged.Add(this,
                                                                                    [this](int) { UpdateLength(); });
    _character->OnResurrect.Add(this, [this] { UpdateLength(); });
    if (_stiltsReplacer) _stiltsReplacer->OnReplaced.Add(this, &BotLengthUpdater::StiltsReplaced);
}

void BotLengthUpdater::WhenDisabled() {
    // The lambdas added on enabling have no name to remove them by, so they are dropped by their
    // owner.
    _persistentProgressService->PlayerProgress().Upgrades.LengthLevel.OnChanged.RemoveAll(this);
    _character->OnResurrect.RemoveAll(this);
    if (_stiltsReplacer) _stiltsReplacer->OnReplaced.Remove(this, &BotLengthUpdater::StiltsReplaced);
}

void BotLengthUpdater::UpdateLength() { _stiltsAddRemove->SetPartsToCount(CalculatePartsCount(), false); }

int BotLengthUpdater::CalculatePartsCount() const {
    const int level = _persistentProgressService->PlayerProgress().Upgrades.LengthLevel.Value();
    const auto config = _configsService->GetConfig<UpgradeConfig>(eUpgrades::Length);
    // A missing config gives zero parts.
    const float value = config ? config->GetValue(level) : 0;
    // Truncated toward zero; a count far beyond any stilt saturates rather than wraps.
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, -1e6f, 1e6f)) : 0;
}

}  // namespace CodeBase
