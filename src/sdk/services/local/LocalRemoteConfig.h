#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "sdk/services/IRemoteConfigBackend.h"

namespace Engine {
class Http;
}

namespace Halvoro {

/// Remote values as one JSON object of key to text, number or flag, fetched over HTTP from `address`. With no
/// address a fetch succeeds at once with nothing new, so the defaults hold. Main thread only.
class LocalRemoteConfig final : public IRemoteConfigBackend, public Engine::Tracked {
public:
    /// Seconds of real time before a fetch gives up.
    static constexpr float FetchTimeoutSeconds = 5;

    /// `http` may be null only while `address` is empty.
    LocalRemoteConfig(Engine::Http* http, std::string address) : _http(http), _address(std::move(address)) {}

    Engine::Task<eDependencyStatus> CheckDependencies() override;
    Engine::Task<> SetDefaults(const Defaults& defaults) override;
    Engine::Task<eTaskOutcome> Fetch(double cacheAgeSeconds) override;
    FetchInfo Info() const override { return _info; }
    Engine::Task<bool> Activate() override;
    ConfigValue GetValue(const std::string& key) const override;
    std::map<std::string, ConfigValue> AllValues() const override;

private:
    /// Ends the fetch as failed, saying why.
    eTaskOutcome Fail(const std::string& reason);

    Engine::Http* _http;
    const std::string _address;
    std::map<std::string, ConfigValue> _defaults;
    std::map<std::string, ConfigValue> _fetched;
    std::map<std::string, ConfigValue> _active;
    bool _hasNewValues = false;
    FetchInfo _info;
};

}  // namespace Halvoro
