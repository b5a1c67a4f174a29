/*
 * Fills one list with the records under a label and refuses a set in which two upgrades or two
 * missions share an id. The constructor runs the blocking load, so a failed check means no service
 * is made. Both loads return at once if the list is already filled.
 */
#include "core/configs/ConfigsService.h"

#include <set>

#include "core/configs/MissionsConfig.h"
#include "core/configs/UpgradeConfig.h"
#include "engine/base/Error.h"

namespace CodeBase {
namespace {

constexpr const char* Label = "configs";

template <class TConfig, class TId>
void CheckUniqueIds(const std::vector<std::shared_ptr<Config>>& configs) {
    std::set<TId> seen;
    for (const std::shared_ptr<Config>& config : configs) {
        // Records of other types cast to null and are passed over.
        const auto typed = std::dynamic_pointer_cast<TConfig>(config);
        if (typed && !seen.insert(typed->ID()).second) {
            throw Engine::DataError("{}: two {} records have the id {}", Label, Engine::TypeKey::Of<TConfig>().Name(),
                                    Engine::NameOf(typed->ID()));
        }
    }
}

}  // namespace

ConfigsService::ConfigsService(IAssetsProvider& assetsProvider) : _assetsProvider(assetsProvider) {
    LoadAllConfigsSync();
}

void ConfigsService::LoadAllConfigsSync() {
    if (!_allConfigs.empty()) return;
    _allConfigs = _assetsProvider.LoadByLabelPersistentSync<Config>(Label);
    CheckIds();
}

Engine::Task<> ConfigsService::LoadAllConfigs() {
    if (!_allConfigs.empty()) co_return;
    _allConfigs = co_await _assetsProvider.LoadByLabelPersistent<Config>(Label);
    CheckIds();
}

void ConfigsService::CheckIds() const {
    // The lookup by id keeps the first record of an id and silently drops later ones, so only this
    // check makes a duplicate visible.
    CheckUniqueIds<UpgradeConfig, eUpgrades>(_allConfigs);
    CheckUniqueIds<MissionConfig, eMissions>(_allConfigs);
}

}  // namespace CodeBase
