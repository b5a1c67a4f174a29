#pragma once

#include <array>
#include <vector>

#include "common/Basics.h"
#include "common/geometry/Vector2d.h"

namespace CodeBase {

class Stilt;
class StiltsInfo;
class StiltsReplacer;

/// Finds where the body can stand between two feet. From each foot the body reaches no closer than an inner radius
/// and no farther than an outer one, both growing with that stilt's parts; the body rests near the top of the region
/// that both rings share, between the feet and above the line through them. Solved in the x-y plane in doubles.
class StiltsMovementComputer final : public Component {
public:
    static void Describe(Fields<StiltsMovementComputer>& fields) {
        fields("_maxInitialRadius", &StiltsMovementComputer::_maxInitialRadius)(
            "_minInitialRadius", &StiltsMovementComputer::_minInitialRadius)("_restPosition01",
                                                                             &StiltsMovementComputer::_restPosition01);
    }
    void Validate(const Engine::JsonReader& source) const;

    /// True with the body's position in `result`. False when the rings share no point: `aSpeculated` and
    /// `bSpeculated` then hold the nearest places for each foot from which they would.
    bool CalculatePosition(Vector2d aPosition, double aLength, Vector2d bPosition, double bLength, Vector2d& result,
                           Vector2d& aSpeculated, Vector2d& bSpeculated);

    float MinInitialRadius() const { return _minInitialRadiusLengthBased; }
    float MaxInitialRadius() const { return _maxInitialRadiusLengthBased; }
    /// A half-length left stilt reaches half a unit less; run again whenever the stilts are replaced.
    void CacheLengthBasedRadius();

    /// Above the line through both feet; with the feet one above the other, at or above the lower.
    static bool IsPointHigherThanAB(Vector2d a, Vector2d b, Vector2d point, bool isVertical);
    static bool IsPointHigherThanAB(Vec2 a, Vec2 b, Vec2 point, bool isVertical);
    /// Between the feet in x, either end included within the solve's tolerance.
    static bool IsPointBetweenAAndB(Vector2d a, Vector2d b, Vector2d point);
    static bool IsPointBetweenAAndB(Vec2 a, Vec2 b, Vec2 point);
    /// Between the feet in y, both ends included.
    static bool IsPointBetweenAyAndBy(Vector2d a, Vector2d b, Vector2d point);
    static bool IsPointBetweenAyAndBy(Vec2 a, Vec2 b, Vec2 point);
    /// Orders points from the lowest.
    static bool ComparisonVector2dY(Vector2d a, Vector2d b);

private:
    void WhenCreated() override;
    /// It must hear of new stilts before the length updaters, which move the feet by the new reach.
    void WhenEnabled() override;
    void WhenDisabled() override;
    void StiltsReplaced(Stilt&, Stilt&) { CacheLengthBasedRadius(); }

    void GatherCandidates(Vector2d a, double rA, double RA, Vector2d b, double rB, double RB);
    Vector2d Centre(bool isVertical) const;
    Vector2d Refine(Vector2d centre);
    static Vector2d ShortestMove(Vector2d a, double rA, double RA, Vector2d b, double rB, double RB);

    float _maxInitialRadius = 1.87f;  ///< Units, with no stilt parts.
    float _minInitialRadius = 1.5f;
    double _restPosition01 = 0.98;  ///< From the bottom (0) to the top (1) of the region above the centre.
    StiltsInfo* _stiltsInfo = nullptr;
    StiltsReplacer* _stiltsReplacer = nullptr;
    float _minInitialRadiusLengthBased = 1.5f;
    float _maxInitialRadiusLengthBased = 1.87f;
    // Reused by every solve, which then allocates nothing.
    std::array<Vector2d, 32> _allIntersectionsBuffer;
    std::vector<Vector2d> _resultPointsBuffer;
    std::vector<Vector2d> _polygonIntersectionsBuffer;
};

}  // namespace CodeBase
