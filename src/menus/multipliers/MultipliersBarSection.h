#pragma once

#include "common/Basics.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "menus/multipliers/MultipliersBarPositioner.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace CodeBase {

class MultipliersBarPositioner;
class UIMultipliersBar;

/// One band of the gauge: its filled image and its "x{0}" label. Its colour eases to the target of each change.
/// A greyed section stays grey through a reset, until the arrow lights it again.
class MultipliersBarSection final : public Component {
public:
    static void Describe(Fields<MultipliersBarSection>&) {}

    void SetMultiplier(float multiplier);
    void Highlight();
    void ResetColor();
    void Desaturate();

    bool IsHighlighted() const { return _isHighlighted; }
    bool IsDesaturated() const { return _isDesaturated; }
    Engine::Image& Image();
    MultipliersBarPositioner& Positioner();

private:
    static constexpr float ColorDuration = 0.15f;  ///< Seconds.

    void TweenTo(Color target);
    /// Null when the section is not under a bar.
    UIMultipliersBar* ParentBar();

    Ref<Engine::Label> _text;
    Ref<MultipliersBarPositioner> _positioner;
    Ref<Engine::Image> _image;
    Ref<UIMultipliersBar> _parentMultipliersBar;
    bool _isHighlighted = false;
    bool _isDesaturated = false;
};

}  // namespace CodeBase
