#pragma once

#include <memory>

#include "common/Basics.h"
#include "core/configs/PresentationConfigs.h"

namespace CodeBase {

/// Snaps an object to the level grid when a level is laid out: its position to the nearest cell centre for its
/// size, and its scale to whole cells. Nothing calls it while the game runs.
class EditorGridSnapper final : public Component {
public:
    static void Describe(Fields<EditorGridSnapper>& fields) {
        fields("_gridConfig", &EditorGridSnapper::_gridConfig)("_snapPosition", &EditorGridSnapper::_snapPosition)(
            "_snapScale", &EditorGridSnapper::_snapScale)("_customOffset", &EditorGridSnapper::_customOffset)(
            "_snapLocalPosition", &EditorGridSnapper::_snapLocalPosition);
    }

    /// Does nothing without a grid.
    void ApplyTransform();

private:
    std::shared_ptr<GridConfig> _gridConfig;
    bool _snapPosition = true;
    bool _snapScale = false;
    Vec3 _customOffset{0};
    bool _snapLocalPosition = false;
};

}  // namespace CodeBase
