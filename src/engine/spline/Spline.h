#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// `CatmullRom` passes through every point. `Bezier` takes anchor, handle, handle, anchor..., so an open one has
/// 3k + 1 points and a closed one 3k. `BSpline` is pulled toward its points and passes only through the two ends.
ENGINE_ENUM(SplineKind, CatmullRom, Bezier, BSpline);

/// A cubic curve through control points that are local to its object and follow it.
/// Its parameter t runs from 0 at the first point to 1 at the last, or back at the first when closed. t is spread
/// evenly over the segments, not over length: travel by distance with `Travel` or `AtDistance`.
class Spline final : public Component {
public:
    static void Describe(Fields<Spline>& fields);
    void Validate(const JsonReader& source) const;

    SplineKind Kind() const { return _kind; }
    bool IsClosed() const { return _isClosed; }
    /// Throws when the points do not fit the kind.
    void SetShape(SplineKind kind, bool isClosed);

    int PointCount() const { return static_cast<int>(_points.size()); }
    const std::vector<Vec3>& LocalPoints() const { return _points; }
    /// Throws when their number does not fit the kind.
    void SetLocalPoints(std::vector<Vec3> points);
    Vec3 LocalPoint(int index) const { return _points.at(static_cast<std::size_t>(index)); }
    void SetLocalPoint(int index, Vec3 point);
    /// Rises whenever a point or the shape changes, so that a mesh along it knows to rebuild.
    std::uint32_t PointsVersion() const { return _pointsVersion; }
    /// In world space.
    Vec3 Point(int index) const;
    void SetPoint(int index, Vec3 world);

    /// World positions; t is clamped to 0..1, or wrapped when closed. Without points: the object's position.
    Vec3 Evaluate(double t) const;
    /// The unit direction of travel at t, in world space; zero only for a spline that has no length.
    Vec3 Tangent(double t) const;
    /// The t of the point of the curve nearest to a world point.
    double Project(Vec3 world) const;

    /// In world units.
    float Length() const;
    float DistanceAt(double t) const;
    /// The t that lies that far along; clamped to the ends, or wrapped when closed.
    double AtDistance(float distance) const;
    /// From t, that far along the curve (backwards when negative).
    double Travel(double from, float distance) const { return AtDistance(DistanceAt(from) + distance); }

private:
    struct Table {
        std::vector<Vec3> Positions;  ///< Evenly spaced in t, both ends included.
        std::vector<float> Distances;
        std::uint32_t PointsVersion = ~0u;
        std::uint32_t TransformVersion = ~0u;
    };

    static bool Fits(SplineKind kind, bool isClosed, std::size_t count);
    int SegmentCount() const;
    /// The segment and the parameter within it.
    std::pair<int, float> Locate(double t) const;
    std::array<Vec3, 4> Controls(int segment) const;
    Vec3 EvaluateLocal(double t) const;
    Vec3 DerivativeLocal(double t) const;
    double Wrap(double t) const;
    /// World units per unit of t.
    float Speed(double t) const;
    float ArcLength(double from, double to) const;
    const Table& Lengths() const;
    void Changed() { ++_pointsVersion; }

    std::vector<Vec3> _points;
    SplineKind _kind = SplineKind::CatmullRom;
    bool _isClosed = false;
    std::uint32_t _pointsVersion = 0;
    mutable Table _table;
};

}  // namespace Engine
