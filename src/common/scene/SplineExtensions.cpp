/*
 * Bends a host's spline around a centre, and answers questions about a spline's points by walking
 * them in order. The curve is written to the host's own spline, so a second call on the same host
 * replaces the first shape.
 */
#include "common/scene/SplineExtensions.h"

#include <cmath>

#include "common/scene/DrawExtensions.h"
#include "engine/spline/Spline.h"

namespace CodeBase::SplineExtensions {

Engine::Spline& GetThreePointSpline(Object& host, Vec3 center, Vec3 from, Vec3 to, float distance) {
    const Vec3 mid = (from + to) / 2.0f;
    const Vec3 away = mid - center;
    const float length = glm::length(away);
    // When the centre lies midway between the ends there is no side to bow to. A zero direction
    // avoids dividing by zero and puts the middle point on the centre.
    const Vec3 direction = length > 1e-5f ? away / length : Vec3(0);
    const float radius = (glm::length(center - from) + glm::length(center - to)) / 2;
    Engine::Spline* spline = host.Find<Engine::Spline>();
    if (!spline) spline = &host.Add<Engine::Spline>();
    spline->SetShape(Engine::SplineKind::BSpline, false);
    // With the centre at the origin, ends (3, 0) and (0, 3) and distance 1, the radius is 3 and
    // the middle point about (2.12, 2.12).
    const Vec3 middle = center + direction * radius * distance;
    spline->SetLocalPoints(
        {host.InverseTransformPoint(from), host.InverseTransformPoint(middle), host.InverseTransformPoint(to)});
    DrawSpline(*spline, {1, 0, 0, 1}, 0.1f, 5);
    DrawSplinePoints(*spline, {1, 0, 0, 1}, 5);
    return *spline;
}

void DrawSpline(const Engine::Spline&, Color, float, float) {}
void DrawSplinePoints(const Engine::Spline& spline, Color color, float time) {
    for (int i = 0; i < spline.PointCount(); ++i) DrawExtensions::DrawPoint(spline.Point(i), 1, color, time);
}

int GetNextPoint(const Engine::Spline& spline, double percent) {
    for (int i = 0; i < spline.PointCount(); ++i) {
        // The comparison is strict, so a point exactly at `percent` is passed over and the one
        // after it is returned.
        if (spline.Project(spline.Point(i)) > percent) return i;
    }
    return 0;
}

float GetPointAngleWithXAxis(const Engine::Spline& spline, int pointIndex) {
    // This also keeps `pointIndex + 1` below from running past the end.
    if (pointIndex >= spline.PointCount() - 1) return 0;
    const Vec3 a = spline.Point(pointIndex);
    const Vec3 b = spline.Point(pointIndex + 1);
    return std::atan2(b.y - a.y, b.x - a.x) * 57.29578f;
}

}  // namespace CodeBase::SplineExtensions
