#pragma once

#include <string>

#include "common/Basics.h"
#include "engine/base/Curve.h"
#include "engine/scene/Template.h"

namespace CodeBase {

class Stair;

namespace EndSequenceStairs {

/// Builds the staircase that ends a level from a handful of numbers: stairs that rise along a curve, each with its
/// reward multiplier and a gem above it (a diamond on every fifth), and a last, longer stair that carries the
/// finish and a grid of gems whose first column is diamonds.
class Generator final : public Component {
public:
    /// The float nearest to 1 / 1.45: the finish's footprint against its length.
    static constexpr float FinishScaleMultiplier = 0.6896552f;

    static void Describe(Fields<Generator>& fields);

    void Generate();
    /// Destroys what it placed, last child first, at the end of the frame.
    void ClearAllPlacedChildren();
    void Clear() { ClearAllPlacedChildren(); }

    /// The step height at progress 0..1 along the staircase.
    float StepHeight(float progress) const;

private:
    Stair& CreateStair(float width, float height);
    void PlaceGem(bool isDiamond, Vec3 at);
    void PlaceFinish(const Engine::Bounds& lastStair);
    void PlaceLastStairGems(const Engine::Bounds& lastStair);

    Ref<Object> _stairsParent;
    Engine::TemplateRef _stairTemplate;
    Ref<Object> _gemsParent;
    Engine::TemplateRef _gemTemplate;
    Engine::TemplateRef _diamondTemplate;
    Ref<Object> _finishParent;
    Engine::TemplateRef _finishTemplate;
    int _count = 0;       ///< Stairs, the last one included.
    float _width = 1.5f;  ///< Spacing along x, and the width of every stair but the last.
    float _depth = 2;
    Vec2 _heightMinMax{1, 1};         ///< The lowest and the highest step.
    Engine::Curve _heightStepEasing;  ///< Over 0..1 along the staircase.
    float _bottomOffset = 0;          ///< How far every stair reaches below the base line.
    float _multipliersStep = 0.1f;
    std::string _multipliersTextFromat = "F1";
    float _gemHeightAboveStep = 0;
    float _lastStairWidth = 0;
    float _finishLength = 0;
    float _lastStairGemsHeight = 0;
    int _lastStairGemsCount = 2;  ///< Columns, at least 2.
    int _lastStairGemsRowsCount = 1;
    float _lastStairGemsMargin = 0;
};

}  // namespace EndSequenceStairs
}  // namespace CodeBase
