#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "sdk/analytics/FirebaseManager.h"

namespace CodeBase {
class IConfigsService;
class RemoteConfig;
}  // namespace CodeBase

namespace Halvoro {

/// The game's side of the remote configuration: offers the game's values as defaults, and copies the values that
/// arrive into the game's `RemoteConfig`. It sits in the game's scene.
class FirebaseConfigFetcher final : public Engine::Component {
public:
    static void Describe(Engine::Fields<FirebaseConfigFetcher>&) {}

    void Construct(CodeBase::IConfigsService& configs);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override { ApplyValues(); }

    /// Copies every value that the service holds into the game's entry of the same remote key, once the defaults
    /// are set. A value that does not read as its entry's type leaves the entry as it was.
    void ApplyValues();
    void GatherDefaults(FirebaseManager::Defaults& defaults);

    std::shared_ptr<const CodeBase::RemoteConfig> _remoteConfig;
};

}  // namespace Halvoro
