/*
 * Turns and places an object around a point on the bar's rectangle. The rotation is set before the
 * position, because the offset runs along the object's new up direction.
 */
#include "menus/multipliers/MultipliersBarPositioner.h"

#include <algorithm>

#include "engine/canvas/CanvasRect.h"
#include "menus/multipliers/UIMultipliersBar.h"

namespace CodeBase {

void MultipliersBarPositioner::UpdateRotation(float progress01) {
    // A progress of 0.25 gives -45, so the turn below is 45 degrees, halfway between left and up.
    const float degrees = -180 * std::clamp(progress01, 0.0f, 1.0f);
    // The object's up turns from the bar's left through its up to its right.
    const Quat turn = Engine::Euler({0, 0, 90 + degrees});
    Self().SetRotation(_multipliersBar->Self().Rotation() * turn);
}

void MultipliersBarPositioner::UpdatePosition() {
    Engine::CanvasRect& rect = _multipliersBar->RectTransform();
    const Vec3 origin = rect.WorldPointAt({std::clamp(_originX01, 0.0f, 1.0f), std::clamp(_originY01, 0.0f, 1.0f)});
    // Brings the offset from canvas units to world units by the horizontal scale alone.
    const float scale = _multipliersBar->Self().LossyScale().x;
    Self().SetPosition(origin + Self().Up() * (_originOffset * scale));
}

void MultipliersBarPositioner::SetPercent(float progress01) {
    if (!_multipliersBar) return;
    UpdateRotation(progress01);
    UpdatePosition();
}

}  // namespace CodeBase
