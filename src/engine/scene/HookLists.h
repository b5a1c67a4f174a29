#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// The components that have per-frame hooks, in the order in which they were first enabled.
class HookLists {
public:
    /// Called whenever a component is enabled.
    void Enlist(Component& component);

    void RunPendingStarts();
    void RunPhysicsStep() { Run(_physicsStep); }
    void RunFrame() { Run(_frame); }
    void RunAfterFrame() { Run(_afterFrame); }

private:
    struct List {
        std::uint8_t Bit;
        void (Component::*Hook)();
        std::vector<Ref<Component>> Components;
    };

    void Join(Component& component);
    static void Run(List& list);

    std::vector<Ref<Component>> _pendingStarts;
    List _physicsStep{Component::PhysicsStepHook, &Component::EveryPhysicsStep};
    List _frame{Component::FrameHook, &Component::EveryFrame};
    List _afterFrame{Component::AfterFrameHook, &Component::AfterFrame};
};

}  // namespace Engine
