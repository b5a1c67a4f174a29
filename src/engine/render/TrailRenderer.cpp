/*
 * Records where an object has been and draws the record as a ribbon facing the camera. AfterFrame
 * drops old points and lays new ones, and DrawnMesh rebuilds the strip from them for the camera
 * that asks. Points are kept in world space, oldest at the front, which is why the draw matrix is
 * the identity.
 */
#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/assets/Codecs.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Include<Renderer>()("Time", &TrailRenderer::Time)("Width", &TrailRenderer::Width)(
        "MinVertexDistance", &TrailRenderer::MinVertexDistance)("Colors", &TrailRenderer::Colors);
}

void TrailRenderer::AfterFrame() {
    // Points are laid in order of time, so expiry needs to look only at the front.
    _now += World::Current().FrameClock().Delta();
    while (!_points.empty() && _now - _points.front().Born > Time) _points.pop_front();
    const Vec3 here = Self().Position();
    if (_points.empty() || glm::length(here - _points.back().At) >= MinVertexDistance) {
        _points.push_back({here, _now});
    }
}

Bounds TrailRenderer::LocalBounds() const {
    if (_points.empty()) return {Self().Position(), {}};
    Bounds bounds{_points.front().At, {}};
    for (const Point& point : _points) bounds.Encapsulate(point.At);
    // The strip starts at the object, which may have moved less than MinVertexDistance since the
    // last point.
    bounds.Encapsulate(Self().Position());
    bounds.Extents += Vec3(Width * 0.5f);
    return bounds;
}

const Mesh* TrailRenderer::DrawnMesh(const Camera& camera) {
    std::vector<Vec3> points;
    std::vector<float> widths;
    std::vector<Color32> colors;
    // Newest first, from the object itself.
    const auto add = [&](Vec3 at, float born) {
        // With Time 0.5 and Width 0.2, a point born 0.25 s ago has age 0.5, width 0.1 and the
        // colour from the middle of the gradient.
        const float age = Time > 0 ? Clamp01((_now - born) / Time) : 1;
        points.push_back(at);
        widths.push_back(Width * (1 - age));
        colors.push_back(Color32::From(Colors.Evaluate(age)));
    };
    add(Self().Position(), _now);
    for (auto point = _points.rbegin(); point != _points.rend(); ++point) add(point->At, point->Born);
    BuildRibbon(_mesh, points, widths, colors, camera.Self().Position());
    return &_mesh;
}

const Material& TrailRenderer::DefaultMaterial() const { return UnlitTransparentMaterial(); }

}  // namespace Engine
