#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Device;
}

namespace CodeBase {
class IPersistentProgressService;
}

namespace Halvoro {

/// Marks the end of the first launch when the game quits, so that the next start counts as a returning one.
class HandleFirstLaunchAnalyticsEvent final : public Engine::Component {
public:
    static void Describe(Engine::Fields<HandleFirstLaunchAnalyticsEvent>&) {}

    void Construct(CodeBase::IPersistentProgressService& persistentProgressService, Engine::Device& device);

private:
    void WhenDestroyed() override;
    void OnApplicationQuit();

    CodeBase::IPersistentProgressService* _persistentProgressService = nullptr;
    Engine::Device* _device = nullptr;
};

}  // namespace Halvoro
