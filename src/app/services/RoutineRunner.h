#pragma once

#include "core/IDestroyable.h"
#include "core/routines/IRoutineRunner.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace CodeBase {

/// Sits under the composition root and survives every load, so the routines it owns outlive the scenes.
class RoutineRunner final : public Engine::Component, public IRoutineRunner, public IService {
public:
    static void Describe(Engine::Fields<RoutineRunner>&) {}

    Engine::Task<> StartRoutine(Routine routine) override { return routine(*this); }
    void StopRoutine(Engine::Task<>& routine) override { routine.Stop(); }
    Engine::Task<> DoAfter(float delay, std::function<void()> action) override;

private:
    Engine::Task<> DoAfterCor(float delay, std::function<void()> action);
};

}  // namespace CodeBase
