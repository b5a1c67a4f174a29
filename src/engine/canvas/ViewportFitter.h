#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

/// Keeps a camera's viewport on this rectangle of the screen, so that a view of another scene shows inside a
/// window. Cameras draw before the canvases: whatever lies over the rectangle must leave it clear, as a `CutOut`
/// whose hole is this rectangle does. It fits once a frame, after the canvases' layout; while it is disabled the
/// camera keeps the viewport it was given last.
class ViewportFitter final : public Component {
public:
    static void Describe(Fields<ViewportFitter>& fields);

    /// The screen rectangle as fractions of a screen of that size, clamped to the screen.
    static Rect ViewportOf(Rect screenPixels, Vec2 screenSize);
    /// For the canvases' layout.
    void Fit();

    Ref<Camera> Target;
};

}  // namespace Engine
