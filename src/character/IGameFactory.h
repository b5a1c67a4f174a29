#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"

namespace Engine {
class Container;
}

namespace CodeBase {

class CameraRigSetup;
class FlagAnimations;
class StepHelper;

/// Builds the level's props from their templates, injected from the level scene's container.
class IGameFactory {
public:
    virtual ~IGameFactory() = default;

    virtual void SetContainer(Engine::Container& container) = 0;
    virtual Engine::Task<Engine::Ref<CameraRigSetup>> CreteCameraRigSetup() = 0;
    virtual Engine::Task<Engine::Ref<StepHelper>> CreteStepHelper() = 0;
    virtual Engine::Task<Engine::Ref<FlagAnimations>> CreateFlag(Engine::Vec3 at) = 0;
};

}  // namespace CodeBase
