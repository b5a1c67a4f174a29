#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/System.h"

namespace Engine {

class Animator;
class Rig;

/// Poses every figure once a frame, in the animation phase: first the enabled animators, then the enabled rigs,
/// each in the order in which they were enabled. Between two frames game code sees the last pose, also after it
/// has changed a bone or a tip.
class Posing final : public System {
public:
    void Add(Animator& animator);
    void Remove(const Animator& animator);
    void Add(Rig& rig);
    void Remove(const Rig& rig);

    void Pose();

private:
    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<Rig>> _rigs;
};

}  // namespace Engine
