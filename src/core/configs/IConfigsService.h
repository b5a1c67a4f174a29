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
            auto configs = std::make_shared<std::vector<std::shared_ptr<T>>>();
            for (const std::shared_ptr<Config>& config : AllConfigs()) {
                if (auto typed = std::dynamic_pointer_cast<T>(config)) configs->push_back(std::move(typed));
            }
            cache = configs;
        }
        const auto& configs = *std::static_pointer_cast<std::vector<std::shared_ptr<T>>>(cache);
        if (configs.empty()) Engine::Log::Error("No T config found.");
        return configs;
    }

    /// The record of type TConfig whose `ID()` is `id`, or null with an error logged.
    template <class TConfig, class TId>
    std::shared_ptr<TConfig> GetConfig(TId id) {
        std::shared_ptr<void>& cache = _byId[Engine::TypeKey::Of<TConfig>()];
        if (!cache) {
            auto configs = std::make_shared<std::map<TId, std::shared_ptr<TConfig>>>();
            for (const std::shared_ptr<Config>& config : AllConfigs()) {
                if (auto typed = std::dynamic_pointer_cast<TConfig>(config)) configs->try_emplace(typed->ID(), typed);
            }
            cache = configs;
        }
        const auto& configs = *std::static_pointer_cast<std::map<TId, std::shared_ptr<TConfig>>>(cache);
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

    std::map<Engine::TypeKey, std::shared_ptr<void>> _byType;  ///< Of lists, filled on first use of a type.
    std::map<Engine::TypeKey, std::shared_ptr<void>> _byId;    ///< Of maps from id to record.
};

}  // namespace CodeBase
