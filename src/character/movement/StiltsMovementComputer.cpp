/*
 * Solves the body position geometrically. The candidates are crossings of the feet's circles, the
 * verticals through the feet and the line joining them; those that lie in the allowed region
 * become the corners of a polygon. CalculatePosition gathers and filters them, sorts them, takes
 * the centre and lets Refine slide it along its vertical. When no corner survives, ShortestMove
 * proposes a shift for each foot instead. The buffers are members that each solve overwrites, so
 * one instance must not run two solves at once.
 */
#include "character/movement/StiltsMovementComputer.h"

#include <algorithm>
#include <cmath>

#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "character/stilts/StiltsReplacer.h"
#include "common/geometry/GeometryExtensionsDouble.h"
#include "common/math/VectorExtensions.h"

namespace CodeBase {

namespace G = GeometryExtensionsDouble;

namespace {

// Slack on each axis, both for merging candidates that nearly coincide and for accepting a point
// level with a foot in x.
constexpr double Tolerance = 0.001;
/// Feet closer than this in x count as one above the other: the line through them is then too steep to tell
/// above from below, and a polygon squeezed between them too thin to have a centroid.
constexpr double VerticalTolerance = 0.002;
/// Half the height of the vertical through the centre that finds the top and bottom of the region.
constexpr double ProbeHalfHeight = 5;
// Longer than the moves expected in play, so the choice of the shortest passes over a slot that
// still holds it.
constexpr Vector2d NoMove{9999, 9999};

bool IsNear(const std::vector<Vector2d>& points, Vector2d point) {
    return std::ranges::any_of(points, [point](Vector2d kept) {
        return std::abs(kept.x - point.x) <= Tolerance && std::abs(kept.y - point.y) <= Tolerance;
    });
}

// The vector that carries `from` to its closest point on the circle. Shifting a foot by it shifts
// the foot's rings equally, which is how ShortestMove brings two rings into contact.
Vector2d MoveOnto(Vector2d centre, double radius, Vector2d from) {
    return G::ClosestPointOnCircle(centre, radius, from) - from;
}

}  // namespace

bool StiltsMovementComputer::IsPointHigherThanAB(Vector2d a, Vector2d b, Vector2d point, bool isVertical) {
    // The line has no usable slope here, so height alone decides, measured from the lower foot.
    if (isVertical) return point.y >= std::min(a.y, b.y) - Tolerance;
    // Seen from the foot behind, above is to the left of the line.
    return G::IsLeftPointToLine(a, b, point, a.x < b.x);
}

bool StiltsMovementComputer::IsPointHigherThanAB(Vec2 a, Vec2 b, Vec2 point, bool isVertical) {
    return IsPointHigherThanAB(Vector2d{a.x, a.y}, Vector2d{b.x, b.y}, Vector2d{point.x, point.y}, isVertical);
}

bool StiltsMovementComputer::IsPointBetweenAAndB(Vector2d a, Vector2d b, Vector2d point) {
    if (std::abs(point.x - a.x) <= Tolerance || std::abs(point.x - b.x) <= Tolerance) return true;
    return point.x > std::min(a.x, b.x) && point.x < std::max(a.x, b.x);
}

bool StiltsMovementComputer::IsPointBetweenAAndB(Vec2 a, Vec2 b, Vec2 point) {
    return IsPointBetweenAAndB(Vector2d{a.x, a.y}, Vector2d{b.x, b.y}, Vector2d{point.x, point.y});
}

bool StiltsMovementComputer::IsPointBetweenAyAndBy(Vector2d a, Vector2d b, Vector2d point) {
    return point.y >= std::min(a.y, b.y) && point.y <= std::max(a.y, b.y);
}

bool StiltsMovementComputer::IsPointBetweenAyAndBy(Vec2 a, Vec2 b, Vec2 point) {
    return point.y >= std::min(a.y, b.y) && point.y <= std::max(a.y, b.y);
}

bool StiltsMovementComputer::ComparisonVector2dY(Vector2d a, Vector2d b) { return a.y < b.y; }

void StiltsMovementComputer::Validate(const Engine::JsonReader& source) const {
    // A minimum above the maximum would leave a ring with no points in it, and a rest position
    // outside 0 to 1 would put the body beyond the region's ends.
    source.Require(_minInitialRadius > 0 && _minInitialRadius <= _maxInitialRadius, "_minInitialRadius",
                   "must be above 0 and at most _maxInitialRadius");
    source.Require(_restPosition01 >= 0 && _restPosition01 <= 1, "_restPosition01", "must be from 0 to 1");
}

void StiltsMovementComputer::WhenCreated() {
    _stiltsInfo = Find<StiltsInfo>();
    // The filter keeps at most every candidate, so this capacity is enough for its push_back
    // calls.
    _resultPointsBuffer.reserve(_allIntersectionsBuffer.size());
    _polygonIntersectionsBuffer.reserve(4);
    _stiltsReplacer = Find<StiltsReplacer>();
    CacheLengthBasedRadius();
}

void StiltsMovementComputer::WhenEnabled() {
    if (_stiltsReplacer) _stiltsReplacer->OnReplaced.Add(this, &StiltsMovementComputer::StiltsReplaced);
}

void StiltsMovementComputer::WhenDisabled() {
    if (_stiltsReplacer) _stiltsReplacer->OnReplaced.Remove(this, &StiltsMovementComputer::StiltsReplaced);
}

void StiltsMovementComputer::CacheLengthBasedRadius() {
    const Stilt* left = _stiltsInfo ? _stiltsInfo->StiltL() : nullptr;
    // The left stilt alone decides for both feet. With the default radii, 1.5 and 1.87 become 1.0
    // and 1.37: the ring moves inwards but keeps its width.
    const float shortening = left && left->IsHalfLength() ? 0.5f : 0.0f;
    _minInitialRadiusLengthBased = _minInitialRadius - shortening;
    _maxInitialRadiusLengthBased = _maxInitialRadius - shortening;
}

bool StiltsMovementComputer::CalculatePosition(Vector2d a, double aLength, Vector2d b, double bLength, Vector2d& result,
                                               Vector2d& aSpeculated, Vector2d& bSpeculated) {
    const double minRadius = _minInitialRadiusLengthBased;
    const double maxRadius = _maxInitialRadiusLengthBased;
    const double rA = minRadius + aLength;
    const double RA = maxRadius + aLength;
    const double rB = minRadius + bLength;
    const double RB = maxRadius + bLength;
    const bool isVertical = std::abs(a.x - b.x) <= VerticalTolerance;

    // With feet at (0, 0) and (2, 0), no parts and the default radii, four corners survive: about
    // (1, 1.58) from the outer circles, (1, 1.12) from the inner ones, and (0.69, 1.33) and (1.31,
    // 1.33) from the mixed pairs.
    GatherCandidates(a, rA, RA, b, rB, RB);
    _resultPointsBuffer.clear();
    for (const Vector2d& point : _allIntersectionsBuffer) {
        // Several constructions can give the same corner, and repeats would distort the polygon
        // and the count of its corners.
        if (IsNear(_resultPointsBuffer, point)) continue;
        if (!G::IsPointBetweenTwoCircles(a, rA, RA, point) || !G::IsPointBetweenTwoCircles(b, rB, RB, point)) continue;
        if (!IsPointHigherThanAB(a, b, point, isVertical) || !IsPointBetweenAAndB(a, b, point)) continue;
        _resultPointsBuffer.push_back(point);
    }

    if (_resultPointsBuffer.empty()) {
        // Each move is worked out with the other foot left where it is, so the two are
        // alternatives and not a pair to apply together. `result` is not written on this path.
        aSpeculated = a + ShortestMove(a, rA, RA, b, rB, RB);
        bSpeculated = b + ShortestMove(b, rB, RB, a, rA, RA);
        return false;
    }
    // Centre and Refine walk the corners as a closed outline, so they must follow one another
    // around it.
    G::SortPolygonClockwise(_resultPointsBuffer);
    result = Refine(Centre(isVertical));
    aSpeculated = a;
    bSpeculated = b;
    return true;
}

void StiltsMovementComputer::GatherCandidates(Vector2d a, double rA, double RA, Vector2d b, double rB, double RB) {
    // Each helper takes two slots however many crossings it finds. The sixteen calls below fill
    // the 32 slots exactly, so another call needs a larger buffer.
    std::size_t count = 0;
    const auto circles = [&](Vector2d c1, double r1, Vector2d c2, double r2) {
        G::FindCircleCircleIntersections(c1, r1, c2, r2, _allIntersectionsBuffer[count],
                                         _allIntersectionsBuffer[count + 1]);
        count += 2;
    };
    const auto line = [&](Vector2d p1, Vector2d p2, Vector2d centre, double radius) {
        G::FindLineCircleIntersections(centre, radius, p1, p2, _allIntersectionsBuffer[count],
                                       _allIntersectionsBuffer[count + 1]);
        count += 2;
    };
    const auto poles = [&](Vector2d centre, double radius) {
        _allIntersectionsBuffer[count++] = centre + Vector2d(0, radius);
        _allIntersectionsBuffer[count++] = centre - Vector2d(0, radius);
    };
    circles(a, rA, b, rB);
    circles(a, rA, b, RB);
    circles(a, RA, b, rB);
    circles(a, RA, b, RB);
    // The verticals through the feet bound the region in x. These calls cross each vertical with
    // the other foot's circles, and the poles below cross it with the foot's own.
    line(a, a + Vector2d::up, b, RB);
    line(a, a + Vector2d::up, b, rB);
    line(b, b + Vector2d::up, a, RA);
    line(b, b + Vector2d::up, a, rA);
    poles(a, rA);
    poles(a, RA);
    poles(b, rB);
    poles(b, RB);
    // The line through the feet bounds the region from below, so its crossings with all four
    // circles can be corners too.
    line(a, b, a, RA);
    line(a, b, a, rA);
    line(a, b, b, RB);
    line(a, b, b, rB);
}

Vector2d StiltsMovementComputer::Centre(bool isVertical) const {
    const std::vector<Vector2d>& points = _resultPointsBuffer;
    // Fewer than three corners enclose no area to weight by.
    if (isVertical || points.size() < 3) return G::GetCenterPoint(points);
    double twiceArea = 0;
    Vector2d weighted;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2d p = points[i];
        const Vector2d q = points[(i + 1) % points.size()];
        // The sign follows the winding, but it is in both sums and cancels in the division, so
        // clockwise order is fine.
        const double cross = p.x * q.y - p.y * q.x;
        twiceArea += cross;
        weighted = weighted + (p + q) * cross;
    }
    // Points on one line enclose nothing: their centroid would be far off or not a number.
    if (std::abs(twiceArea) <= 1e-9) return G::GetCenterPoint(points);
    // The corners (0, 0), (3, 0) and (0, 3) give a doubled area of 9 and a weighted sum of (27,
    // 27), hence the centroid (1, 1).
    const Vector2d centroid = weighted / (3 * twiceArea);
    return std::isfinite(centroid.x) && std::isfinite(centroid.y) ? centroid : G::GetCenterPoint(points);
}

Vector2d StiltsMovementComputer::Refine(Vector2d centre) {
    if (_resultPointsBuffer.size() < 3) return centre;
    const Vector2d down = centre - Vector2d(0, ProbeHalfHeight);
    const Vector2d up = centre + Vector2d(0, ProbeHalfHeight);
    if (!G::PolygonSegmentIntersectionsRef(_resultPointsBuffer, down, up, _polygonIntersectionsBuffer)) return centre;
    // The vertical has to enter and leave the region once each; with any other count there is no
    // clear bottom and top, and the centre stands.
    if (_polygonIntersectionsBuffer.size() != 2) return centre;
    Vector2d lower = _polygonIntersectionsBuffer[0];
    Vector2d upper = _polygonIntersectionsBuffer[1];
    if (upper.y < lower.y) std::swap(lower, upper);
    // A region from y 1.0 to 1.5 with a rest position of 0.98 puts the body at 1.49.
    return lower + (upper - lower) * _restPosition01;
}

Vector2d StiltsMovementComputer::ShortestMove(Vector2d a, double rA, double RA, Vector2d b, double rB, double RB) {
    const Vector2d innerTop = a + Vector2d(0, rA);
    const Vector2d outerTop = a + Vector2d(0, RA);
    const Vector2d otherOuterTop = b + Vector2d(0, RB);
    // A fixed set of trial moves for foot `a`: the first four bring the tops of its circles onto
    // the circles of `b`, and the last two bring its circles to the top of the outer circle of
    // `b`.
    std::array<Vector2d, 8> moves{MoveOnto(b, rB, innerTop),
                                  MoveOnto(b, RB, innerTop),
                                  MoveOnto(b, rB, outerTop),
                                  MoveOnto(b, RB, outerTop),
                                  NoMove,
                                  NoMove,
                                  otherOuterTop - G::ClosestPointOnCircle(a, rA, otherOuterTop),
                                  otherOuterTop - G::ClosestPointOnCircle(a, RA, otherOuterTop)};
    Vector2d first;
    Vector2d second;
    // Only when `b` is not inside the outer circle of `a` is the point facing it tried as well.
    // With feet at (0, 0) and (5, 0) and radii 1.5 and 1.87, that point is (1.87, 0), and moving
    // it to (3.13, 0) gives the shortest move, (1.26, 0).
    if (Vector2d::Distance(a, b) >= RA && G::FindLineCircleIntersections(a, RA, a, b, first, second) > 0) {
        // The line crosses the circle on both sides of `a`; the crossing nearer to `b` is the one
        // that faces it.
        const bool secondIsNearer =
            std::isfinite(second.x) && Vector2d::Distance(second, b) < Vector2d::Distance(first, b);
        const Vector2d towardB = secondIsNearer ? second : first;
        moves[4] = MoveOnto(b, rB, towardB);
        moves[5] = MoveOnto(b, RB, towardB);
    }
    return VectorExtensions::GetShortestVector(std::span<const Vector2d>(moves));
}

}  // namespace CodeBase
