#pragma once

#include "engine/base/Enum.h"
#include "engine/canvas/CanvasGraphic.h"

namespace Engine {

/// A copy of the graphic behind it, moved and in one colour.
class Shadow final : public CanvasEffect {
public:
    static void Describe(Fields<Shadow>& fields) { fields("Offset", &Shadow::Offset)("Color", &Shadow::Tint); }

    Vec2 Offset{3, -4};  ///< Canvas units.
    Color Tint{0.1f, 0.05f, 0.2f, 0.45f};

    void Modify(std::vector<CanvasBatch>& batches, CanvasGraphic& graphic) override;
};

/// A rim round the graphic: the second edge of a label's distance field, or copies of an image round it.
class CanvasOutline final : public CanvasEffect {
public:
    static void Describe(Fields<CanvasOutline>& fields) {
        fields("Width", &CanvasOutline::Width)("Color", &CanvasOutline::Tint);
    }

    float Width = 2;  ///< Canvas units.
    Color Tint{0.16f, 0.12f, 0.22f, 1};

    void Modify(std::vector<CanvasBatch>& batches, CanvasGraphic& graphic) override;
};

/// Greys the graphic: 1 is grey, 0 leaves its colours.
class Desaturate final : public CanvasEffect {
public:
    static void Describe(Fields<Desaturate>& fields) { fields("Amount", &Desaturate::Amount); }

    float Amount = 1;

    void Modify(std::vector<CanvasBatch>& batches, CanvasGraphic& graphic) override;
};

/// A slanted band of light that sweeps over the graphic now and then, on unscaled time.
class Glint final : public CanvasEffect {
public:
    static void Describe(Fields<Glint>& fields) {
        fields("Color", &Glint::Tint)("Width", &Glint::Width)("Sweep", &Glint::Sweep)("Period", &Glint::Period);
    }

    Color Tint{1, 1, 1, 0.45f};
    float Width = 0.2f;   ///< A share of the graphic's width.
    float Sweep = 0.6f;   ///< Seconds to cross it.
    float Period = 2.5f;  ///< Seconds from one sweep to the next.

    /// Where the band's middle is, as a share of the width, at a time; outside 0..1 between sweeps.
    float PositionAt(float seconds) const;
    void Modify(std::vector<CanvasBatch>& batches, CanvasGraphic& graphic) override;
};

ENGINE_ENUM(RevealFrom, Left, Right, Bottom, Top);

/// Shows only a share of the graphic, from one side.
class Reveal final : public CanvasEffect {
public:
    static void Describe(Fields<Reveal>& fields) { fields("Amount", &Reveal::Amount)("From", &Reveal::From); }

    float Amount = 1;
    RevealFrom From = RevealFrom::Left;

    void Modify(std::vector<CanvasBatch>& batches, CanvasGraphic& graphic) override;
};

}  // namespace Engine
