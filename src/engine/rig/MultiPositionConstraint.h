#pragma once

#include <vector>

#include "engine/rig/Rig.h"

namespace Engine {

/// Puts an object at the weighted mean of its sources' positions. Its sources may be replaced at run time: a
/// leg's tip follows whatever stilt it wears.
class MultiPositionConstraint final : public RigConstraint {
public:
    struct Source {
        static void Describe(Fields<Source>& fields);

        Ref<Object> Object;
        float Weight = 1;  ///< Not below 0.
    };

    static void Describe(Fields<MultiPositionConstraint>& fields);

    Ref<Object> Constrained;
    std::vector<Source> Sources;

private:
    void Solve(float weight) override;
};

}  // namespace Engine
