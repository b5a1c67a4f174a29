/*
 * Applies constraints on top of the pose that the animators have just written. Posing calls
 * Evaluate, which gathers the constraints on first use, keeps the list until Rebuild, and solves
 * them in order.
 */
#include "engine/rig/Rig.h"

#include "engine/assets/Codecs.h"
#include "engine/rig/Animator.h"
#include "engine/rig/Posing.h"
#include "engine/scene/Object.h"

namespace Engine {

void RigConstraint::Describe(Fields<RigConstraint>& fields) { fields("Weight", &RigConstraint::Weight); }

void Rig::Describe(Fields<Rig>& fields) { fields("Weight", &Rig::Weight); }

void Rig::WhenEnabled() { _posing->Add(*this); }

void Rig::WhenDisabled() { _posing->Remove(*this); }

void Rig::Rebuild() {
    for (const Ref<RigConstraint>& constraint : _constraints) {
        if (constraint) constraint->Forget();
    }
    _isBuilt = false;
}

void Rig::Evaluate() {
    // With its animator off the figure is a ragdoll's, or holds a pose that was sampled for it.
    if (const Animator* animator = Find<Animator>(); animator && !animator->IsActiveAndEnabled()) return;
    if (!_isBuilt) {
        _constraints.clear();
        // Inactive ones are gathered too, so a constraint enabled later works without a Rebuild.
        for (RigConstraint* constraint : Self().FindAllInChildren<RigConstraint>(Inactive::Include)) {
            _constraints.emplace_back(constraint);
            constraint->Forget();
        }
        _isBuilt = true;
    }
    const float weight = Clamp01(Weight);
    if (weight <= 0) return;
    for (const Ref<RigConstraint>& constraint : _constraints) {
        // Checked at every pose, since the list outlives changes in the constraints.
        if (!constraint || !constraint->IsActiveAndEnabled()) continue;
        // A rig at 0.5 with a constraint at 0.5 solves at 0.25.
        const float each = weight * Clamp01(constraint->Weight);
        if (each > 0) Guarded(constraint, [&] { constraint->Solve(each); });
    }
}

}  // namespace Engine
