#pragma once

#include <vector>

#include "common/Basics.h"
#include "menus/multipliers/MultipliersBarPositioner.h"
#include "menus/multipliers/MultipliersBarSection.h"
#include "menus/multipliers/UIMultipliersBar.h"
#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {

class AdvancedButton;
class MultipliersBarPositioner;
class MultipliersBarSection;
class UIMultipliersBar;

/// Swings the arrow over the gauge with the game clock, p = (sin(T × speed) + 1) / 2, so a resumed arrow jumps to
/// the clock's phase. It stops for good when the claim button pays.
class MultipliersBarArrowMover final : public Component {
public:
    static void Describe(Fields<MultipliersBarArrowMover>& fields) {
        fields("_speed", &MultipliersBarArrowMover::_speed);
    }

    float Progress01() const { return _progress01; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;
    void Claimed() { SetEnabled(false); }

    float _speed = 2;  ///< Radians of phase a second.
    Ref<AdvancedButton> _multiplierClaimButton;
    Ref<MultipliersBarPositioner> _positioner;
    float _progress01 = 0;
};

/// Lights the section under the moving arrow; greys them all while disabled.
class MultipliersBarSectionsHighlighter final : public Component {
public:
    static void Describe(Fields<MultipliersBarSectionsHighlighter>& fields) {
        fields("_arrow", &MultipliersBarSectionsHighlighter::_arrow);
    }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    /// After the arrow has moved in this frame, so that the lit section is the one a claim would pay.
    void AfterFrame() override;
    /// In child order, taken on first use, after the bar has built them.
    const std::vector<Ref<MultipliersBarSection>>& Sections();

    Ref<MultipliersBarArrowMover> _arrow;
    std::vector<Ref<MultipliersBarSection>> _barSections;
    bool _areSectionsTaken = false;
    Ref<UIMultipliersBar> _multipliersBar;
};

/// Spins a decorative glow and breathes its scale between `_scale.x` and `_scale.y`.
class HighlightRotate final : public Component {
public:
    static void Describe(Fields<HighlightRotate>& fields) {
        fields("_scaleSpeed", &HighlightRotate::_scaleSpeed)("_rotationSpeed", &HighlightRotate::_rotationSpeed)(
            "_scale", &HighlightRotate::_scale);
    }

private:
    void EveryFrame() override;

    float _scaleSpeed = 5;       ///< Radians of phase a second.
    float _rotationSpeed = -20;  ///< Degrees a second, clockwise when negative.
    Vec2 _scale{0.9f, 1};
};

}  // namespace CodeBase
