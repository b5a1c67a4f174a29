#pragma once

#include "engine/base/Error.h"
#include "engine/inject/Container.h"

namespace CodeBase {

/// The project's container for the few debug objects that nobody injects. Empty until the composition root runs.
class ServiceLocator {
public:
    static void InitializeWithContainer(Engine::Container& container) { _container = &container; }

    /// Fails as the container fails for a contract that nothing binds.
    template <class T>
    static T& Resolve() {
        if (!_container) throw Engine::Error("The service locator has no container yet");
        return _container->Resolve<T>();
    }

    template <class T>
    static bool TryResolve(T*& service) {
        service = _container ? _container->TryResolve<T>() : nullptr;
        return service != nullptr;
    }

private:
    friend class BootstrapInstaller;
    friend struct ServiceLocatorReset;

    static inline Engine::Container* _container = nullptr;
};

}  // namespace CodeBase
