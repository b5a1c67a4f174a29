#pragma once

#include "common/Basics.h"
#include "menus/multipliers/UIMultipliersBar.h"

namespace CodeBase {

class UIMultipliersBar;

/// Stands its object on the gauge at a position 0..1, pointing out from the origin: left at 0, up at 0.5, right
/// at 1. Serves the arrow and the section labels.
class MultipliersBarPositioner final : public Component {
public:
    static void Describe(Fields<MultipliersBarPositioner>& fields) {
        fields("_multipliersBar", &MultipliersBarPositioner::_multipliersBar)(
            "_debugProgress01", &MultipliersBarPositioner::_debugProgress01)(
            "_originX01", &MultipliersBarPositioner::_originX01)("_originY01", &MultipliersBarPositioner::_originY01)(
            "_originOffset", &MultipliersBarPositioner::_originOffset);
    }

    void SetMultiplierBar(UIMultipliersBar& bar) { _multipliersBar = &bar; }
    void UpdateRotation(float progress01);
    void UpdatePosition();
    void SetPercent(float progress01);

private:
    Ref<UIMultipliersBar> _multipliersBar;
    float _debugProgress01 = 0;  ///< Previewed while authoring.
    /// The origin as fractions of the bar's rectangle from its lower left: by default the half disc's centre.
    float _originX01 = 0.5f;
    float _originY01 = 0;
    float _originOffset = 0;  ///< Canvas units of the bar, from the origin along the pointing direction.
};

}  // namespace CodeBase
