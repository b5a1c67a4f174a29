/*
 * Pulls one object toward the weighted mean position of several others, leaving its rotation and
 * scale alone. Rig calls Solve with the combined weight.
 */
#include "engine/rig/MultiPositionConstraint.h"

#include "engine/assets/Codecs.h"
#include "engine/scene/Object.h"

namespace Engine {

void MultiPositionConstraint::Source::Describe(Fields<Source>& fields) {
    fields("Object", &Source::Object)("Weight", &Source::Weight);
}

void MultiPositionConstraint::Describe(Fields<MultiPositionConstraint>& fields) {
    fields.Include<RigConstraint>()("Constrained", &MultiPositionConstraint::Constrained)(
        "Sources", &MultiPositionConstraint::Sources);
}

void MultiPositionConstraint::Solve(float weight) {
    if (!Constrained) return;
    Vec3 sum(0);
    float total = 0;
    for (const Source& source : Sources) {
        // Missing sources and weights that are zero, negative or NaN drop out of the mean.
        if (!source.Object || !(source.Weight > 0)) continue;
        sum += source.Object->Position() * source.Weight;
        total += source.Weight;
    }
    if (!(total > 0)) return;
    // Sources at x = 0 with weight 1 and x = 4 with weight 3 give 3; from x = 1 at weight 0.5 the
    // object moves to 2.
    Constrained->SetPosition(Lerp(Constrained->Position(), sum / total, weight));
}

}  // namespace Engine
