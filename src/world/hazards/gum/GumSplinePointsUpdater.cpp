/*
 * Runs the strand once a frame in a fixed order: the ends go to the feet the collision detector
 * reports, then the middle is placed between them, then the thickness is set. Stretch is measured
 * on the spline itself and not on the feet, so the middle and the thickness need the ends already
 * moved. An end with no foot reported for it keeps its last place. Without a config the whole
 * frame is skipped.
 */
#include "world/hazards/gum/GumSplinePointsUpdater.h"

#include <algorithm>

#include "common/math/EasingFunctionsSingle.h"
#include "common/math/MathExtensions.h"
#include "core/configs/GumConfig.h"
#include "core/configs/IConfigsService.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "world/hazards/gum/GumCollisionDetector.h"

namespace CodeBase {
namespace {

constexpr int LeftEnd = 0;
constexpr int Middle = 1;
constexpr int RightEnd = 2;
/// Of the difference a second, by which the thickness follows the length.
constexpr float SizeRate = 15;

}  // namespace

void GumSplinePointsUpdater::Construct(IConfigsService& configsService) {
    _gumConfig = configsService.GetConfig<GumConfig>();
}

void GumSplinePointsUpdater::WhenCreated() {
    _gumCollisionDetector = &Get<GumCollisionDetector>();
    // The spring starts at the middle of the strand as laid, so the first update does not swing in
    // from elsewhere.
    if (_gumConfig) _middlePointSOD.emplace(_gumConfig->MiddlePointSODParams, GetSplineMiddlePosition());
}

void GumSplinePointsUpdater::EveryFrame() {
    if (!_gumConfig) return;
    Object* target = nullptr;
    if (_gumCollisionDetector->GetBiggestXTarget(target)) MoveSplinePoint(RightEnd, target->Position(), -1);
    if (_gumCollisionDetector->GetSmallestXTarget(target)) MoveSplinePoint(LeftEnd, target->Position(), -1);
    UpdateMiddlePoint(false);
    UpdateMeshSize();
}

void GumSplinePointsUpdater::MoveSplinePoint(int index, Vec3 to, float smoothness) {
    Vec3 point = _splineComputer->Point(index);
    // Without a body target the end goes to the foot with no shift along the body line.
    if (const Object* body = _gumCollisionDetector->BodyTarget()) {
        // The shift runs along the line from body to foot: a positive Offset moves the point away
        // from the body, a negative one toward it. The length check avoids dividing by zero when
        // the two coincide.
        const Vec3 away = to - body->Position();
        const float length = glm::length(away);
        if (length > 1e-5f) to += away / length * _gumConfig->Offset;
    }
    // The ends reach past the feet, less so the more the strand is pulled.
    const float push = _gumConfig->MinStretchLength * (0.5f - 0.25f * MathExtensions::Clamp01(GetStretch01()));
    // With MinStretchLength 2 the push is 1 while slack and 0.5 at full stretch, to the left for
    // the left end and to the right for the other.
    to.x += index == LeftEnd ? -push : push;
    if (smoothness > 0) {
        point += (to - point) * MathExtensions::Clamp01(Time().Delta() * smoothness);
    } else {
        point = to;
    }
    _splineComputer->SetPoint(index, point);
}

void GumSplinePointsUpdater::UpdateMiddlePoint(bool now) {
    Vec3 middle = GetSplineMiddlePosition();
    if (!now && _middlePointSOD) {
        // The spring is stepped even while its share is 0, so it is up to date when the strand
        // starts to stretch. The bounds keep one long frame from throwing it far.
        const Vec3 lagging = _middlePointSOD->Update(std::clamp(Time().Delta(), 0.01f, 0.2f), middle);
        // Slack gives 0, the exact middle; half stretch already gives 0.875 of the lag, full
        // stretch all of it.
        const float share = MathExtensions::Clamp01(EasingFunctionsSingle::EaseOutCubic(GetStretch01()));
        middle += (lagging - middle) * share;
    }
    _splineComputer->SetPoint(Middle, middle);
}

void GumSplinePointsUpdater::UpdateMeshSize() {
    if (!_splineMesh) return;
    float target = _gumConfig->RestSize;
    if (_gumCollisionDetector->HasTargets()) {
        // Measured from length 0, not from MinStretchLength. With sizes 1 and 0.2 and a longest
        // stretch of 4, a length of 2 gives 0.6. The clamp below needs SizeAtMaxStretch to be no
        // larger than SizeAtMinStretch.
        const float stretched = MathExtensions::Remap(GetGumStretchLength(), 0.0f, _gumConfig->MaxStretchLength,
                                                      _gumConfig->SizeAtMinStretch, _gumConfig->SizeAtMaxStretch);
        target = std::clamp(stretched, _gumConfig->SizeAtMaxStretch, _gumConfig->SizeAtMinStretch);
    }
    if (!_splineMesh->SizeKeys.empty()) {
        const float size = _splineMesh->SizeAt(0);
        _splineMesh->SetSizeAt(0, size + (target - size) * MathExtensions::Clamp01(Time().Delta() * SizeRate));
    }
    _splineMesh->Rebuild();
}

float GumSplinePointsUpdater::GetStretch01() const {
    return MathExtensions::Clamp01(MathExtensions::Remap(GetGumStretchLength(), _gumConfig->MinStretchLength,
                                                         _gumConfig->MaxStretchLength, 0.0f, 1.0f));
}

float GumSplinePointsUpdater::GetGumStretchLength() const {
    // The straight distance between the ends, so the swing of the middle point does not count as
    // stretch.
    return glm::distance(_splineComputer->Evaluate(0), _splineComputer->Evaluate(1));
}

Vec3 GumSplinePointsUpdater::GetSplineMiddlePosition() const {
    return (_splineComputer->Evaluate(0) + _splineComputer->Evaluate(1)) / 2.0f;
}

}  // namespace CodeBase
