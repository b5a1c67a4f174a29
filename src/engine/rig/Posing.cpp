/*
 * Keeps references to the enabled animators and rigs and runs them once per call of Pose. The
 * components add and remove themselves as they are enabled and disabled.
 */
#include "engine/rig/Posing.h"

#include <algorithm>

#include "engine/rig/Animator.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Clock.h"

namespace Engine {

void Posing::Add(Animator& animator) { _animators.emplace_back(&animator); }

void Posing::Add(Rig& rig) { _rigs.emplace_back(&rig); }

void Posing::Remove(const Animator& animator) {
    std::erase_if(_animators, [&animator](const Ref<Animator>& each) { return each.Get() == &animator; });
}

void Posing::Remove(const Rig& rig) {
    std::erase_if(_rigs, [&rig](const Ref<Rig>& each) { return each.Get() == &rig; });
}

void Posing::Pose() {
    // Read once, so that all animators advance by the same step.
    const float delta = Time().Delta();
    // Copies, since a callback of a pose may enable or disable another.
    for (const Ref<Animator>& animator : std::vector(_animators)) {
        // An earlier callback may have emptied this reference, so it is tested just before use.
        if (animator) Guarded(animator, [&] { animator->Advance(delta); });
    }
    for (const Ref<Rig>& rig : std::vector(_rigs)) {
        if (rig) Guarded(rig, [&] { rig->Evaluate(); });
    }
}

}  // namespace Engine
