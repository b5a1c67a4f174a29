#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/assets/IAssetsProvider.h"

namespace CodeBase {

class AssetsProvider final : public IAssetsProvider {
public:
    void ReleaseAll() override;

    /// How many tracked loads of the key were started since the last `ReleaseAll`.
    int TrackedCount(const std::string& key) const;

protected:
    AssetOperation LoadTracked(std::string key, StartLoad start) override;
    LoadedAsset LoadTrackedSync(std::string key, StartSyncLoad load) override;

private:
    std::map<std::string, AssetOperation> _completedCache;
    std::map<std::string, std::vector<AssetOperation>> _handles;  ///< In the order started.
};

}  // namespace CodeBase
