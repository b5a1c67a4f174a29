/*
 * Bridges the game's RemoteConfig and the remote configuration service through two static events
 * of FirebaseManager. While the manager gathers its defaults, the game's entries are merged in;
 * when fetched values arrive, they are written into those entries by remote key. That write also
 * runs once at start, which covers a component that starts after the event was raised and cleared.
 */
#include "sdk/analytics/FirebaseConfigFetcher.h"

#include "core/configs/IConfigsService.h"
#include "core/configs/RemoteConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "sdk/services/OutsideServices.h"

namespace Halvoro {

void FirebaseConfigFetcher::Construct(CodeBase::IConfigsService& configs) {
    _remoteConfig = configs.GetConfig<CodeBase::RemoteConfig>();
}

// Both events are static and outlive the component, so WhenDisabled has to take off exactly what
// is added here.
void FirebaseConfigFetcher::WhenEnabled() {
    FirebaseManager::OnRemoteConfigValuesReceived.Add(this, &FirebaseConfigFetcher::ApplyValues);
    FirebaseManager::OnRemoteConfigGatheringDefaultValue.Add(this, &FirebaseConfigFetcher::GatherDefaults);
}

void FirebaseConfigFetcher::WhenDisabled() {
    FirebaseManager::OnRemoteConfigValuesReceived.Remove(this, &FirebaseConfigFetcher::ApplyValues);
    FirebaseManager::OnRemoteConfigGatheringDefaultValue.Remove(this, &FirebaseConfigFetcher::GatherDefaults);
}

void FirebaseConfigFetcher::ApplyValues() {
    if (!FirebaseManager::IsInitialized() || !_remoteConfig) return;
    for (const auto& [key, value] : OutsideServices::Of(Engine::World::Current()).RemoteConfig->AllValues()) {
        // A key without a game entry yields null and is passed over without a warning.
        const CodeBase::RemoveValueConfig* entry = _remoteConfig->TryGetRemoteValueByRemoteUID(key);
        if (entry && !entry->SetFromFirebaseConfig({value.Text})) {
            Engine::Log::Warning("The remote value {} = \"{}\" is not a {}; it stays {}", key, value.Text,
                                 Engine::NameOf(entry->ValueType()), entry->ToString());
        }
    }
}

void FirebaseConfigFetcher::GatherDefaults(FirebaseManager::Defaults& defaults) {
    if (!_remoteConfig) return;
    for (const auto& [id, entry] : _remoteConfig->ValuesConfigs()) {
        const auto value = std::visit(
            [](const auto& v) -> std::optional<FirebaseManager::Defaults::mapped_type> {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    return std::nullopt;
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    return static_cast<long long>(v);
                } else {
                    return v;
                }
            },
            entry.GetDefaultValue());
        if (!value) continue;
        const auto existing = defaults.find(entry.RemoteUID());
        // The key may already be there from the SDK or the settings. With int_grace_time at 0 and
        // a game default of 30, the result is 30 if OverrideHalvoroDefaultValue is set, else 0.
        if (existing == defaults.end()) {
            defaults.emplace(entry.RemoteUID(), *value);
        } else if (_remoteConfig->OverrideHalvoroDefaultValue) {
            existing->second = *value;
        }
    }
}

}  // namespace Halvoro
