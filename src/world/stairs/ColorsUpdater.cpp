/*
 * Spreads a gradient over the stairs by their order under the parent and hands each stair's mesh
 * its five colours in a property block.
 */
#include "world/stairs/ColorsUpdater.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "world/stairs/StairColors.h"

namespace CodeBase::EndSequenceStairs {

void ColorsUpdater::UpdateColors() {
    if (!_stairsParent) return;
    const std::vector<Object*>& stairs = _stairsParent->Children();
    const std::size_t count = stairs.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto* renderer = stairs[i]->FindInChildren<Engine::MeshRenderer>(Engine::Inactive::Include);
        if (!renderer) continue;
        // Five children get 0, 0.25, 0.5, 0.75 and 1. A child without a renderer still takes up
        // its place in that count.
        const float position = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        Engine::PropertyBlock block;
        StairColors::Write(block,
                           StairColors::FromBase(_colors.Evaluate(position), _colorShadowHShift, _colorShadowVShift));
        renderer->SetPropertyBlock(block);
    }
}

}  // namespace CodeBase::EndSequenceStairs
