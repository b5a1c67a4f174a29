#pragma once

#include <memory>
#include <vector>

#include "core/assets/IAssetsProvider.h"
#include "core/configs/IConfigsService.h"

namespace CodeBase {

/// Loads every record under the label "configs" when it is made, so they are all in memory before anyone asks.
class ConfigsService final : public IConfigsService, public Engine::Tracked {
public:
    /// Throws a `DataError` naming the file and the field when a record breaks its limits, and for two records of
    /// one type with one id.
    explicit ConfigsService(IAssetsProvider& assetsProvider);

    void LoadAllConfigsSync();
    /// The same without blocking.
    Engine::Task<> LoadAllConfigs();

protected:
    const std::vector<std::shared_ptr<Config>>& AllConfigs() const override { return _allConfigs; }

private:
    void CheckIds() const;

    IAssetsProvider& _assetsProvider;
    std::vector<std::shared_ptr<Config>> _allConfigs;  ///< In the order the loader returned them.
};

}  // namespace CodeBase
