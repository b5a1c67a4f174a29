#pragma once

#include <memory>
#include "common/Basics.h"

namespace Engine {
class CanvasGroup;
}

namespace CodeBase {

class IConfigsService;
class IPersistentProgressService;
class IRuntimeProgressService;
class UpgradeConfig;

/// Once, after the first run and as soon as the player can pay for it, dims the menu around the length upgrade and
/// holds everything else back until it is bought.
class LengthUpgradeTutorialWindowActivator final : public Component {
public:
    static void Describe(Fields<LengthUpgradeTutorialWindowActivator>&) {}

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService,
                   IRuntimeProgressService& runtimeProgress);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;

    bool ShouldOpen();
    void Open();
    void CloseNow();
    void LengthUpgraded(int);
    void StopListening();

    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    std::shared_ptr<UpgradeConfig> _config;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    bool _isListening = false;  ///< Open and waiting for the upgrade; the lesson's flag is ours to clear.
};

}  // namespace CodeBase
