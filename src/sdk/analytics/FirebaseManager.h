#pragma once

#include "engine/base/Event.h"
#include "engine/platform/Application.h"
#include "engine/scene/Component.h"
#include "sdk/services/IRemoteConfigBackend.h"

namespace Halvoro {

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

private:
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
