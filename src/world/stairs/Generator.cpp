/*
 * Rebuilds the staircase from the component's numbers: it clears the three parents, places the
 * ordinary stairs along x with a gem above each, then adds the last stair with the finish and the
 * gem grid. A stair is scaled and moved into place before its world bounds are read, because the
 * gems and the finish take their positions from those bounds. Heights count from a base line, and
 * each stair is made taller by the bottom offset and lowered by the same amount.
 */
#include "world/stairs/Generator.h"

#include <algorithm>
#include <cmath>

#include "common/scene/BoundsExtensions.h"
#include "common/transform/TransformExtensions.h"
#include "engine/canvas/WorldText.h"
#include "world/checkpoints/CheckpointAnimations.h"
#include "world/stairs/Stair.h"

namespace CodeBase::EndSequenceStairs {

void Generator::Describe(Fields<Generator>& fields) {
    fields("_stairsParent", &Generator::_stairsParent)("_stairTemplate", &Generator::_stairTemplate)(
        "_gemsParent", &Generator::_gemsParent)("_gemTemplate", &Generator::_gemTemplate)(
        "_diamondTemplate", &Generator::_diamondTemplate)("_finishParent", &Generator::_finishParent)(
        "_finishTemplate", &Generator::_finishTemplate)("_count", &Generator::_count)("_width", &Generator::_width)(
        "_depth", &Generator::_depth)("_heightMinMax", &Generator::_heightMinMax)(
        "_heightStepEasing", &Generator::_heightStepEasing)("_bottomOffset", &Generator::_bottomOffset)(
        "_multipliersStep", &Generator::_multipliersStep)("_multipliersTextFromat", &Generator::_multipliersTextFromat)(
        "_gemHeightAboveStep", &Generator::_gemHeightAboveStep)("_lastStairWidth", &Generator::_lastStairWidth)(
        "_finishLength", &Generator::_finishLength)("_lastStairGemsHeight", &Generator::_lastStairGemsHeight)(
        "_lastStairGemsCount", &Generator::_lastStairGemsCount)(
        "_lastStairGemsRowsCount", &Generator::_lastStairGemsRowsCount)("_lastStairGemsMargin",
                                                                        &Generator::_lastStairGemsMargin);
}

float Generator::StepHeight(float progress) const {
    // The clamp keeps a curve that overshoots within the two heights. With heights 1 and 3 and an
    // eased value of 0.25 the step is 1 + 2 * 0.25 = 1.5.
    return _heightMinMax.x +
           (_heightMinMax.y - _heightMinMax.x) * std::clamp(_heightStepEasing.Evaluate(progress), 0.0f, 1.0f);
}

void Generator::ClearAllPlacedChildren() {
    // Children go whether or not this class placed them, so nothing that must last can be kept
    // under these parents.
    for (const Ref<Object>& parent : {_stairsParent, _gemsParent, _finishParent})
        if (parent) TransformExtensions::ClearChildren(*parent);
}

Stair& Generator::CreateStair(float width, float height) {
    Object& object = Engine::Instantiate(_stairTemplate, {.Parent = _stairsParent.Get()});
    // Comes first because the label's inverse scale and the break zone below are both worked out
    // from the scale set here.
    object.SetLocalScale(Vec3(width, height, _depth));
    Stair& stair = object.Get<Stair>();
    if (Engine::WorldText* label = object.FindInChildren<Engine::WorldText>()) {
        // The label lies along the stair's x and z, so it keeps its size on any stair.
        label->Self().SetLocalScale(Vec3(1 / object.LocalScale().x, 1 / object.LocalScale().z, 1));
    }
    stair.UpdateBreakZoneCollider();
    return stair;
}

void Generator::PlaceGem(bool isDiamond, Vec3 at) {
    Engine::Instantiate(isDiamond ? _diamondTemplate : _gemTemplate, {.Parent = _gemsParent.Get(), .Position = at});
}

void Generator::Generate() {
    ClearAllPlacedChildren();
    // With no stairs asked for, the old staircase has still been cleared.
    if (_count <= 0) return;
    const int last = _count - 1;
    // A single stair is the last one at progress 1.
    const float span = static_cast<float>(std::max(last, 1));
    for (int i = 0; i < last; ++i) {
        // The step at this progress is multiplied by the stair's number, not summed over the
        // stairs below: a step of 1.5 at i = 2 gives 4.5 plus the offset, whatever heights the
        // first two got.
        const float height = StepHeight(static_cast<float>(i) / span) * static_cast<float>(i + 1) + _bottomOffset;
        Stair& stair = CreateStair(_width, height);
        // Sinking the stair by the offset that was added to its height leaves its top at i + 1
        // steps above the base line.
        stair.Self().SetLocalPosition(Vec3(_width * static_cast<float>(i), -_bottomOffset, 0));
        stair.SetMultiplier(1 + _multipliersStep * static_cast<float>(i), _multipliersTextFromat);
        const Vec3 top = BoundsExtensions::GetFaceCenterY(stair.WorldBounds());
        // The index starts at 0, which is ruled out, so diamonds stand at i = 5, 10 and so on,
        // above the sixth and the eleventh stair.
        PlaceGem(i > 0 && i % 5 == 0, top + Vec3(0, _gemHeightAboveStep, 0));
    }
    // Closes the climb at progress 1. With a count of 5 the loop covers 0, 0.25, 0.5 and 0.75, and
    // this stair is five full steps high.
    const float height = StepHeight(1) * static_cast<float>(last + 1) + _bottomOffset;
    Stair& stair = CreateStair(_lastStairWidth, height);
    // Uses the ordinary width, since that is the spacing of the stairs before it; its own length
    // only stretches it onwards from there.
    stair.Self().SetLocalPosition(Vec3(_width * static_cast<float>(last), -_bottomOffset, 0));
    stair.SetMultiplier(1 + _multipliersStep * static_cast<float>(last), _multipliersTextFromat);
    // Has to follow SetMultiplier, as the shift depends on the length of the label's text.
    stair.AlignTextLeft();
    PlaceFinish(stair.WorldBounds());
    PlaceLastStairGems(stair.WorldBounds());
}

void Generator::PlaceFinish(const Engine::Bounds& lastStair) {
    Object& finish = Engine::Instantiate(_finishTemplate, {.Parent = _finishParent.Get()});
    finish.SetLocalRotation(finish.LocalRotation() * Engine::Euler(Vec3(0, 90, 0)));
    // Stands on the top of the stair, 0.725 of its length in from the far end: a length of 2 puts
    // it 1.45 before the edge.
    finish.SetPosition(Vec3(lastStair.Max().x - 0.725f * _finishLength, lastStair.Max().y, lastStair.Center.z));
    if (auto* base = finish.FindInChildren<CheckpointAnimations>()) {
        Object& object = base->Self();
        object.SetLocalScale(
            Vec3(2 * lastStair.Extents.z * FinishScaleMultiplier, object.LocalScale().y, _finishLength));
    }
}

void Generator::PlaceLastStairGems(const Engine::Bounds& lastStair) {
    // The finish's share is cut from the far end, so the middle of the free stretch moves back by
    // half of it. A stair 10 long with a finish of 2.9 leaves 10 - 4 = 6, centred 2 before the
    // stair's middle.
    const Vec3 anchor = BoundsExtensions::GetFaceCenterY(lastStair) - Vec3(FinishScaleMultiplier * _finishLength, 0, 0);
    const float width = lastStair.Size().x - 2 * FinishScaleMultiplier * _finishLength;
    const float height = _lastStairGemsHeight;
    const float margin = _lastStairGemsMargin;
    // Two at least, because the spacing divides by columns - 1.
    const int columns = std::max(_lastStairGemsCount, 2);
    const int rows = _lastStairGemsRowsCount;
    // Measured from the anchor: a width of 6 and a margin of 0.5 run the columns from -2.5 to 2.5.
    const float firstX = margin - width / 2;
    for (int r = 0; r < rows; ++r) {
        const float y =
            rows == 1 ? height : -height / 2 + height * static_cast<float>(r) / static_cast<float>(rows - 1);
        for (int c = 0; c < columns; ++c) {
            const float x = firstX + (width - 2 * margin) * static_cast<float>(c) / static_cast<float>(columns - 1);
            const Vec3 at = anchor + Vec3(x, y + height / 2 + _gemHeightAboveStep, 0);
            // The test is on x, so a column that falls within 0.001 of the first is made of
            // diamonds too, as when the margins use up the whole width.
            PlaceGem(std::abs(x - firstX) <= 0.001f, at);
        }
    }
}

}  // namespace CodeBase::EndSequenceStairs
