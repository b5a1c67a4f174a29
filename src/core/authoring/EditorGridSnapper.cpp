/*
 * Moves an object to its grid cell's centre and rounds its scale, each on its own switch.
 */
#include "core/authoring/EditorGridSnapper.h"

namespace CodeBase {

void EditorGridSnapper::ApplyTransform() {
    if (!_gridConfig) return;
    Object& self = Self();
    const Vec3 size = self.LocalScale();
    // _snapLocalPosition only picks the space to snap in; without _snapPosition the position stays
    // as it is.
    if (_snapPosition && _snapLocalPosition) {
        self.SetLocalPosition(_gridConfig->GetClosestCellCenter(self.LocalPosition(), size) + _customOffset);
    } else if (_snapPosition) {
        self.SetPosition(_gridConfig->GetClosestCellCenter(self.Position(), size) + _customOffset);
    }
    if (_snapScale) self.SetLocalScale(_gridConfig->Snap(size, false));
}

}  // namespace CodeBase
