#pragma once

#include "common/Basics.h"
#include "engine/base/Curve.h"

namespace CodeBase::EndSequenceStairs {

/// Colours the stairs along a gradient, bottom stair first, each with its own shadow and highlight.
class ColorsUpdater final : public Component {
public:
    static void Describe(Fields<ColorsUpdater>& fields) {
        fields("_stairsParent", &ColorsUpdater::_stairsParent)("_colors", &ColorsUpdater::_colors)(
            "_colorShadowHShift", &ColorsUpdater::_colorShadowHShift)("_colorShadowVShift",
                                                                      &ColorsUpdater::_colorShadowVShift);
    }

    /// Colours the current children of the stairs' parent; a lone stair takes the gradient's start.
    void UpdateColors();

private:
    Ref<Object> _stairsParent;
    Engine::Gradient _colors;
    float _colorShadowHShift = 0;  ///< Hue, 0..1 a full turn.
    float _colorShadowVShift = 0;
};

}  // namespace CodeBase::EndSequenceStairs
