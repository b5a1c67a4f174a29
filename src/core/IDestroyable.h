#pragma once

#include "engine/base/Event.h"

namespace CodeBase {

/// Something that tells when it is gone, whatever destroyed it.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;

    Engine::Event<IDestroyable&> OnDestroyed;
    /// Destroys its scene object at the end of the frame.
    virtual void Destroy() = 0;
};

/// Marks a service of the game's container.
class IService {
public:
    virtual ~IService() = default;
};

}  // namespace CodeBase
