#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/platform/Application.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"
#include "sdk/services/IRemoteConfigBackend.h"

namespace Halvoro {

class HalvoSDKSettings;
class OutsideServices;

/// Readies the analytics and remote configuration, sets the remote defaults, fetches and applies the values once a
/// run. Main thread only.
class FirebaseManager final : public Engine::Component {
public:
    using Defaults = IRemoteConfigBackend::Defaults;

    /// Raised once, when the remote values have arrived, then cleared: a later subscriber is never called.
    static inline Engine::Event<> OnRemoteConfigValuesReceived;
    /// Raised with the defaults while they are gathered; a subscriber may add or replace entries.
    static inline Engine::Event<Defaults&> OnRemoteConfigGatheringDefaultValue;
    /// False until the defaults have been set.
    static bool IsInitialized() { return _isInitialized; }

    /// The SDK's own defaults.
    static Defaults SdkDefaults();
    /// Seconds after the values arrive before the remote-configuration test event is built.
    static constexpr float TestEventDelay = 6;

    void Construct(OutsideServices& services) { _services = &services; }

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Engine::Task<> Initialize();
    /// The SDK's defaults, the settings' own and then the game's, which may replace them.
    Defaults GatherDefaults() const;
    Engine::Task<> FetchResult(eTaskOutcome outcome);
    void CopyValues();
    /// A remote number, or the default when the value is not one: malformed text changes nothing. A number that is
    /// not finite counts as 0.
    double RemoteDouble(const std::string& key) const;
    long long RemoteLong(const std::string& key) const;
    void OnValuesReceived();
    Engine::Task<> SendTestEvent();

    OutsideServices* _services = nullptr;
    std::shared_ptr<const HalvoSDKSettings> settings;
    Defaults _defaults;  ///< As they were set, to fall back on.
    bool _isGameSceneLoaded = false;

    static inline bool _isInitialized = false;
    friend struct FirebaseManagerReset;
};

struct FirebaseManagerReset {
    static void Reset() {
        FirebaseManager::OnRemoteConfigValuesReceived.Clear();
        FirebaseManager::OnRemoteConfigGatheringDefaultValue.Clear();
        FirebaseManager::_isInitialized = false;
    }
};

inline const Engine::StaticReset firebaseManagerReset{&FirebaseManagerReset::Reset};

}  // namespace Halvoro
