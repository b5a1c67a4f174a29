/*
 * Evaluates a cubic curve as a blend of four control points per segment and measures it in world
 * space. A global t is wrapped, split by Locate into a segment and a parameter within it, and then
 * Controls and a set of weights give a local position or derivative. Queries by distance or
 * nearest point start from a sampled table, which Lengths rebuilds when the version of the points
 * or of the object's transform has moved on. Code that alters the points or the shape here has to
 * call Changed, or those queries keep answering for the old curve.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Codecs.h"
#include "engine/base/Error.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// Enough for arc-length travel to be even to well under a percent on the bends of a level.
constexpr int SamplesPerSegment = 32;

using Weights = std::array<float, 4>;

// The weights sum to 1, so moving all four controls moves the curve with them. At t = 0 a
// Catmull-Rom gives 0, 1, 0, 0 and starts exactly on its second control, while a B-spline gives
// 1/6, 4/6, 1/6, 0 and only passes near it.
Weights Basis(SplineKind kind, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float u = 1 - t;
    switch (kind) {
        case SplineKind::Bezier: return {u * u * u, 3 * t * u * u, 3 * t2 * u, t3};
        case SplineKind::BSpline:
            return {u * u * u / 6, (3 * t3 - 6 * t2 + 4) / 6, (-3 * t3 + 3 * t2 + 3 * t + 1) / 6, t3 / 6};
        case SplineKind::CatmullRom: break;
    }
    return {0.5f * (-t + 2 * t2 - t3), 0.5f * (2 - 5 * t2 + 3 * t3), 0.5f * (t + 4 * t2 - 3 * t3), 0.5f * (t3 - t2)};
}

// Derivative of `Basis` by the parameter within the segment, so the two must change together.
// These weights sum to 0: where the controls lie as a group does not matter, only their
// differences do.
Weights BasisDerivative(SplineKind kind, float t) {
    const float t2 = t * t;
    const float u = 1 - t;
    switch (kind) {
        case SplineKind::Bezier: return {-3 * u * u, 3 * u * u - 6 * t * u, 6 * t * u - 3 * t2, 3 * t2};
        case SplineKind::BSpline: return {-u * u / 2, (3 * t2 - 4 * t) / 2, (-3 * t2 + 2 * t + 1) / 2, t2 / 2};
        case SplineKind::CatmullRom: break;
    }
    return {0.5f * (-1 + 4 * t - 3 * t2), 0.5f * (-10 * t + 9 * t2), 0.5f * (1 + 8 * t - 9 * t2),
            0.5f * (3 * t2 - 2 * t)};
}

Vec3 Combine(const std::array<Vec3, 4>& controls, const Weights& weights) {
    return controls[0] * weights[0] + controls[1] * weights[1] + controls[2] * weights[2] + controls[3] * weights[3];
}

}  // namespace

void Spline::Describe(Fields<Spline>& fields) {
    fields("Points", &Spline::_points)("Kind", &Spline::_kind)("IsClosed", &Spline::_isClosed);
}

void Spline::Validate(const JsonReader& source) const {
    source.Require(Fits(_kind, _isClosed, _points.size()), "Points",
                   "do not fit the kind: a Bezier needs 3k + 1 points when open and 3k when closed");
}

// With no point or one there is no segment, so any kind accepts it. Beyond that a Bezier with two
// segments takes 7 points when open, but 6 when closed, because its last segment ends on the first
// point again.
bool Spline::Fits(SplineKind kind, bool isClosed, std::size_t count) {
    if (kind != SplineKind::Bezier || count <= 1) return true;
    return isClosed ? count % 3 == 0 : count % 3 == 1;
}

void Spline::SetShape(SplineKind kind, bool isClosed) {
    // Checked before anything is assigned, so a throw leaves the old shape and version in place.
    if (!Fits(kind, isClosed, _points.size())) throw Error("{} points do not fit that spline", _points.size());
    _kind = kind;
    _isClosed = isClosed;
    Changed();
}

void Spline::SetLocalPoints(std::vector<Vec3> points) {
    if (!Fits(_kind, _isClosed, points.size())) throw Error("{} points do not fit that spline", points.size());
    _points = std::move(points);
    Changed();
}

void Spline::SetLocalPoint(int index, Vec3 point) {
    // A negative index turns into a huge unsigned one, so `at` throws for it too, before the
    // version rises.
    _points.at(static_cast<std::size_t>(index)) = point;
    Changed();
}

Vec3 Spline::Point(int index) const { return Self().TransformPoint(LocalPoint(index)); }

void Spline::SetPoint(int index, Vec3 world) { SetLocalPoint(index, Self().InverseTransformPoint(world)); }

// Four points give 3 segments as an open Catmull-Rom and 4 as a closed one, 1 as an open Bezier,
// and 5 as an open B-spline, whose repeated ends add two.
int Spline::SegmentCount() const {
    const int n = PointCount();
    if (n < 2) return 0;
    switch (_kind) {
        case SplineKind::Bezier: return _isClosed ? n / 3 : (n - 1) / 3;
        case SplineKind::BSpline: return _isClosed ? n : n + 1;
        case SplineKind::CatmullRom: break;
    }
    return _isClosed ? n : n - 1;
}

// Brings any t into range; NaN and infinity become 0. On a closed curve -0.25 becomes 0.75, and 1
// becomes 0, which is the same point.
double Spline::Wrap(double t) const {
    if (!std::isfinite(t)) return 0;
    if (!_isClosed) return std::clamp(t, 0.0, 1.0);
    const double wrapped = t - std::floor(t);
    // A tiny negative t can round up to exactly 1 after the subtraction, which would fall outside
    // the half-open range.
    return wrapped < 1 ? wrapped : 0;
}

// Needs at least one segment, which the callers check first. With 4 segments, t = 0.625 lies at
// 2.5, so it yields segment 2 and parameter 0.5.
std::pair<int, float> Spline::Locate(double t) const {
    const int segments = SegmentCount();
    const double along = Wrap(t) * segments;
    // At t = 1 on an open curve the product equals the segment count; the cap keeps the last
    // segment, with parameter 1.
    const int segment = std::min(static_cast<int>(along), segments - 1);
    return {segment, static_cast<float>(along - segment)};
}

std::array<Vec3, 4> Spline::Controls(int segment) const {
    const int n = PointCount();
    // The second modulo handles negative indices: with 5 points, -1 gives 4. Index n gives 0,
    // which closes the last segment of a closed Bezier.
    const auto at = [this, n](int index) { return _points[static_cast<std::size_t>(((index % n) + n) % n)]; };
    switch (_kind) {
        case SplineKind::Bezier: {
            const int first = segment * 3;
            return {at(first), at(first + 1), at(first + 2), at(first + 3)};
        }
        case SplineKind::BSpline: {
            if (_isClosed) return {at(segment - 1), at(segment), at(segment + 1), at(segment + 2)};
            // Each end is repeated twice more, so that the curve starts and ends on it.
            const auto padded = [&](int index) { return at(std::clamp(index - 2, 0, n - 1)); };
            // With 4 points, segment 0 uses points 0, 0, 0, 1 and the last one, segment 4, uses 2,
            // 3, 3, 3.
            return {padded(segment), padded(segment + 1), padded(segment + 2), padded(segment + 3)};
        }
        case SplineKind::CatmullRom: break;
    }
    if (_isClosed) return {at(segment - 1), at(segment), at(segment + 1), at(segment + 2)};
    // The open ends continue in a straight line, so the first and last segments do not curl.
    const Vec3 before = segment > 0 ? at(segment - 1) : 2.0f * at(0) - at(1);
    // With only two points both outer controls are extrapolated, and the curve is the straight
    // line between them.
    const Vec3 after = segment + 2 < n ? at(segment + 2) : 2.0f * at(n - 1) - at(n - 2);
    return {before, at(segment), at(segment + 1), after};
}

Vec3 Spline::EvaluateLocal(double t) const {
    if (_points.empty()) return Vec3(0);
    if (SegmentCount() == 0) return _points.front();
    const auto [segment, u] = Locate(t);
    return Combine(Controls(segment), Basis(_kind, u));
}

Vec3 Spline::DerivativeLocal(double t) const {
    if (SegmentCount() == 0) return Vec3(0);
    const auto [segment, u] = Locate(t);
    // The weights differentiate by the parameter within a segment, which runs that many times
    // faster than the global t.
    return Combine(Controls(segment), BasisDerivative(_kind, u)) * static_cast<float>(SegmentCount());
}

Vec3 Spline::Evaluate(double t) const { return Self().TransformPoint(EvaluateLocal(t)); }

Vec3 Spline::Tangent(double t) const {
    // The 3x3 part leaves out the translation, which must not affect a direction.
    const Vec3 direction = glm::mat3(Self().WorldMatrix()) * DerivativeLocal(t);
    if (glm::length(direction) > 1e-6f) return Normalized(direction);
    // A handle that sits on its anchor leaves no derivative there; the chord around the point still has a direction.
    const double step = 1e-3;
    // The chord is cut at 0 and 1, so at either limit it extends to one side only.
    return Normalized(Evaluate(std::min(Wrap(t) + step, 1.0)) - Evaluate(std::max(Wrap(t) - step, 0.0)));
}

float Spline::Speed(double t) const { return glm::length(glm::mat3(Self().WorldMatrix()) * DerivativeLocal(t)); }

// Integrates `Speed` by mapping the nodes from -1..1 onto the stretch: from 0.25 to 0.5 the middle
// node samples t = 0.375. The result is negative when `to` lies before `from`, which the Newton
// steps in `AtDistance` can rely on. A stretch across a joint would lose accuracy, since the speed
// need not be smooth there.
float Spline::ArcLength(double from, double to) const {
    // Five-point Gauss-Legendre over a stretch that lies within one segment.
    static constexpr std::array<double, 5> Nodes{-0.9061798459, -0.5384693101, 0, 0.5384693101, 0.9061798459};
    static constexpr std::array<double, 5> Weights{0.2369268851, 0.4786286705, 0.5688888889, 0.4786286705,
                                                   0.2369268851};
    const double half = (to - from) / 2;
    double sum = 0;
    for (std::size_t i = 0; i < Nodes.size(); ++i) sum += Weights[i] * Speed(from + half * (Nodes[i] + 1));
    return static_cast<float>(sum * half);
}

const Spline::Table& Spline::Lengths() const {
    const std::uint32_t transformVersion = Self().TransformVersion();
    if (_table.PointsVersion == _pointsVersion && _table.TransformVersion == transformVersion) return _table;
    // A multiple of the segment count, so no interval between samples crosses a joint. The minimum
    // of one segment keeps the table filled even without points; its distances are then all 0, and
    // callers may use `back()` and `size() - 2` freely.
    const int samples = std::max(SegmentCount(), 1) * SamplesPerSegment;
    _table.Positions.resize(static_cast<std::size_t>(samples) + 1);
    _table.Distances.resize(_table.Positions.size());
    float distance = 0;
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        if (i > 0) distance += ArcLength(static_cast<double>(i - 1) / samples, t);
        _table.Positions[static_cast<std::size_t>(i)] = Evaluate(t);
        _table.Distances[static_cast<std::size_t>(i)] = distance;
    }
    _table.PointsVersion = _pointsVersion;
    _table.TransformVersion = transformVersion;
    return _table;
}

float Spline::Length() const { return Lengths().Distances.back(); }

float Spline::DistanceAt(double t) const {
    const Table& table = Lengths();
    const double samples = static_cast<double>(table.Distances.size() - 1);
    t = Wrap(t);
    // The cap lets t = 1 use the last interval instead of starting one past the end of the table.
    const std::size_t sample = std::min(static_cast<std::size_t>(t * samples), table.Distances.size() - 2);
    return table.Distances[sample] + ArcLength(static_cast<double>(sample) / samples, t);
}

double Spline::AtDistance(float distance) const {
    const Table& table = Lengths();
    const float length = table.Distances.back();
    // Written as a negation so that a NaN length also ends here.
    if (!(length > 0)) return 0;
    if (_isClosed) {
        distance = Repeat(distance, length);
    } else {
        distance = std::clamp(distance, 0.0f, length);
    }
    // The first entry strictly beyond the distance, so the interval before it has a length above 0
    // even where samples coincide, and `InverseLerp` gets two different ends. At the full length
    // no entry lies beyond, hence the end of the curve, or t = 0 when closed.
    const auto above = std::upper_bound(table.Distances.begin(), table.Distances.end(), distance);
    if (above == table.Distances.end()) return _isClosed ? 0 : 1;
    const auto sample = static_cast<std::size_t>(above - table.Distances.begin()) - 1;
    const double samples = static_cast<double>(table.Distances.size() - 1);
    const double low = static_cast<double>(sample) / samples;
    const double high = static_cast<double>(sample + 1) / samples;
    // A guess along the chord, then Newton steps on the arc length, which is smooth within one sample.
    double t = low + (high - low) * InverseLerp(table.Distances[sample], table.Distances[sample + 1], distance);
    for (int i = 0; i < 4; ++i) {
        const float speed = Speed(t);
        if (!(speed > 1e-6f)) break;
        const float gap = distance - (table.Distances[sample] + ArcLength(low, t));
        // Speed is the derivative of arc length by t, so the gap divided by it is the Newton step.
        // The clamp stops a step at a slow spot from leaving the interval.
        t = std::clamp(t + gap / speed, low, high);
    }
    return t;
}

double Spline::Project(Vec3 world) const {
    const Table& table = Lengths();
    std::size_t nearest = 0;
    float nearestDistance = Infinity;
    for (std::size_t i = 0; i < table.Positions.size(); ++i) {
        const float distance = glm::distance(table.Positions[i], world);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = i;
        }
    }
    // Narrow down between the neighbouring samples; the distance has one minimum there on any sane curve.
    const double step = 1.0 / static_cast<double>(table.Positions.size() - 1);
    // On a closed curve the range may reach below 0 or above 1, and `Evaluate` wraps it, so the
    // search can cross the seam.
    double low = static_cast<double>(nearest) * step - step;
    double high = low + 2 * step;
    if (!_isClosed) {
        low = std::max(low, 0.0);
        high = std::min(high, 1.0);
    }
    const auto away = [&](double t) { return glm::distance(Evaluate(t), world); };
    // Each round drops the third next to the farther probe. Forty rounds shrink the range to about
    // a ten-millionth of its first width.
    for (int i = 0; i < 40; ++i) {
        const double a = low + (high - low) / 3;
        const double b = high - (high - low) / 3;
        if (away(a) < away(b)) {
            high = b;
        } else {
            low = a;
        }
    }
    return Wrap((low + high) / 2);
}

}  // namespace Engine
