/*
 * Gives the camera its viewport from this object's rectangle, and leaves it alone when either of
 * them is missing.
 */
#include "engine/canvas/ViewportFitter.h"

#include <algorithm>

#include "engine/assets/Codecs.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {

void ViewportFitter::Describe(Fields<ViewportFitter>& fields) { fields("Target", &ViewportFitter::Target); }

Rect ViewportFitter::ViewportOf(Rect screenPixels, Vec2 screenSize) {
    const Vec2 size = glm::max(screenSize, Vec2(1));
    const Vec2 min = glm::clamp(screenPixels.Min / size, Vec2(0), Vec2(1));
    // Clamped from `min` up, so a rectangle off the screen shrinks to nothing at the edge: 1200 to
    // 1500 on a width of 1000 gives 1 to 1.
    const Vec2 max = glm::clamp(screenPixels.Max / size, min, Vec2(1));
    return {min, max};
}

void ViewportFitter::Fit() {
    Camera* camera = Target.Get();
    const CanvasRect* rect = Find<CanvasRect>();
    if (!camera || !rect) return;
    camera->Viewport = ViewportOf(rect->ScreenRect(), World::Current().Services().Resolve<Screen>().Size());
}

}  // namespace Engine
