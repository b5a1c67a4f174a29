#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/configs/Config.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/TypeKey.h"

namespace CodeBase {

/// The loaded records that are a T (T or derived from it), in load order; made on first use of the type.
template <class T>
struct ConfigsRegistry {
    std::vector<std::shared_ptr<T>> Configs;
};

/// The loaded records that are a TConfig, by id; made on first use of the type.
template <class TConfig, class TId>
struct ConfigsRegistryWithID {
    std::map<TId, std::shared_ptr<TConfig>> Configs;
};

/// Hands out the configuration records, all loaded at the start, by type or by type and id.
class IConfigsService {
public:
    virtual ~IConfigsService() = default;

    /// The first loaded record that is a T, or null with an error logged.
    template <class T>
    std::shared_ptr<T> GetConfig() {
        const std::vector<std::shared_ptr<T>>& configs = GetConfigs<T>();
        return configs.empty() ? nullptr : configs.front();
    }

    /// Every loaded record that is a T, in load order; empty, with an error logged, when there is none.
    template <class T>
    const std::vector<std::shared_ptr<T>>& GetConfigs() {
        std::shared_ptr<void>& cache = _byType[Engine::TypeKey::Of<T>()];
        if (!cache) {
            auto registry = std::make_shared<ConfigsRegistry<T>>();
            for (const std::shared_ptr<Config>& config : AllConfigs()) {
                if (auto typed = std::dynamic_pointer_cast<T>(config)) registry->Configs.push_back(std::move(typed));
            }
            cache = registry;
        }
        const auto& configs = std::static_pointer_cast<ConfigsRegistry<T>>(cache)->Configs;
        if (configs.empty()) Engine::Log::Error("No T config found.");
        return configs;
    }

    /// The record of type TConfig whose `ID()` is `id`, or null with an error logged.
    template <class TConfig, class TId>
    std::shared_ptr<TConfig> GetConfig(TId id) {
        using Registry = ConfigsRegistryWithID<TConfig, TId>;
        std::shared_ptr<void>& cache = _byId[Engine::TypeKey::Of<Registry>()];
        if (!cache) {
            auto registry = std::make_shared<Registry>();
            for (const std::shared_ptr<Config>& config : AllConfigs()) {
                if (auto typed = std::dynamic_pointer_cast<TConfig>(config)) {
                    registry->Configs.try_emplace(typed->ID(), typed);
                }
            }
            cache = registry;
        }
        const auto& configs = std::static_pointer_cast<Registry>(cache)->Configs;
        if (const auto found = configs.find(id); found != configs.end()) return found->second;
        Engine::Log::Error("No {} config with id {} found.", "TConfig", IdText(id));
        return nullptr;
    }

protected:
    virtual const std::vector<std::shared_ptr<Config>>& AllConfigs() const = 0;

private:
    template <class TId>
    static std::string IdText(TId id) {
        if constexpr (Engine::NamedEnum<TId>) {
            return Engine::NameOf(id);
        } else {
            return fmt::format("{}", id);
        }
    }

    /// The registries of this service's records: each game has its own, so nothing outlives the records.
    std::map<Engine::TypeKey, std::shared_ptr<void>> _byType;
    std::map<Engine::TypeKey, std::shared_ptr<void>> _byId;
};

}  // namespace CodeBase
