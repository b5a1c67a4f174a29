/*
 * Animates hands in the level with tween sequences that loop until killed: one kind drags between
 * two ends, the other taps at a point. Each start kills the tweens under the hand's id before it
 * builds new ones under the same id, so one show runs at a time. Stopping kills the loop and plays
 * a single fade-out, again under that id, so that a new start can cut it short. The tweens call
 * back into the component, which is why destruction kills them too.
 */
#include "world/tutorials/WorldTutorialFingers.h"

#include <algorithm>

#include "common/rendering/GradientTools.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace CodeBase {
namespace {

using Engine::Ease;
using Engine::Tweener;

constexpr float CyclePause = 0.2f;  ///< Seconds between two drags.

/// `point` pulled `offset` toward the camera along the camera's ray through it.
Vec3 TowardCamera(const Engine::Camera* camera, Vec3 point, float offset) {
    // With the camera at z -10, a point at z 0 and an offset of 2, the result is z -2 on the same
    // ray, so the hand still covers the point on screen in a perspective view. A point exactly at
    // the camera has no direction and is returned unchanged.
    if (!camera || offset == 0) return point;
    const Vec3 along = point - camera->Self().Position();
    const float length = glm::length(along);
    return length > 0 ? point - offset * (along / length) : point;
}

}  // namespace

void WorldFingerDrag::Describe(Fields<WorldFingerDrag>& fields) {
    fields("_toCameraOffset", &WorldFingerDrag::_toCameraOffset)("_debugFrom", &WorldFingerDrag::_debugFrom)(
        "_debugTo", &WorldFingerDrag::_debugTo)("_inScale", &WorldFingerDrag::_inScale)(
        "_moveScale", &WorldFingerDrag::_moveScale)("_outScale", &WorldFingerDrag::_outScale)(
        "_inTime", &WorldFingerDrag::_inTime)("_outTime", &WorldFingerDrag::_outTime)(
        "_moveTime", &WorldFingerDrag::_moveTime)("_trailAlpha", &WorldFingerDrag::_trailAlpha);
}

void WorldFingerDrag::TakeParts() {
    // Inactive children count, so a part hidden at creation is found; a missing icon or trail is
    // skipped wherever it is used.
    _icon = Self().FindInChildren<Engine::SpriteRenderer>(Engine::Inactive::Include);
    _trail = Self().FindInChildren<Engine::TrailRenderer>(Engine::Inactive::Include);
}

void WorldFingerDrag::WhenDestroyed() { Tweener::Kill(TweenId()); }

Vec3 WorldFingerDrag::Offset(Vec3 point) const { return TowardCamera(_mainCamera, point, _toCameraOffset); }

void WorldFingerDrag::SetIconAlpha(float alpha) {
    if (!_icon) return;
    Color color = _icon->GetColor();
    color.A = alpha;
    _icon->SetColor(color);
}

float WorldFingerDrag::IconAlpha() const { return _icon ? _icon->GetColor().A : 0; }

void WorldFingerDrag::SetTrailAlpha(float alpha) {
    if (_trail) GradientTools::SetAlpha(*_trail, alpha);
}

Tween WorldFingerDrag::Fade(float from, float to, float duration, bool isTrail) {
    return Tweens().Custom(duration, [this, from, to, isTrail] {
        return [this, from, to, isTrail](float t) {
            // Linear in t, with any easing left to the caller: from 1 to 0, t 0.25 gives alpha
            // 0.75.
            const float alpha = from + (to - from) * t;
            isTrail ? SetTrailAlpha(alpha) : SetIconAlpha(alpha);
        };
    });
}

void WorldFingerDrag::Drag(Vec3 from, Vec3 to) {
    // Both ends are worked out once, so later movement of the camera does not change this drag.
    const Vec3 start = Offset(from);
    const Vec3 end = Offset(to);
    Object& self = Self();
    self.SetPosition(start);
    Tweener::Kill(TweenId());
    const Tweener tweens = Tweens();
    // Joined tweens run beside the one appended before them. With the default times a cycle takes
    // 0.3 in, 1 moving, 0.2 out and 0.2 of pause, 1.7 seconds in all.
    tweens.Sequence()
        .AppendCallback([this, start] {
            // Each cycle ends at the far point, so position, scale and alphas are reset here. The
            // trail is cleared after the jump back, or it would draw a line across it.
            Self().SetPosition(start);
            Self().SetLocalScale(Vec3(_inScale));
            SetIconAlpha(0);
            SetTrailAlpha(0);
            if (_trail) _trail->Clear();
        })
        .Append(tweens.Scale(self, _moveScale, _inTime).SetEase(Ease::OutSine))
        .Join(Fade(0, 1, _inTime, false).SetEase(Ease::OutSine))
        .Join(Fade(0, 1, _inTime, true).SetEase(Ease::OutSine))
        .Append(tweens.Move(self, end, _moveTime).SetEase(Ease::OutSine))
        .Append(tweens.Scale(self, _outScale, _outTime).SetEase(Ease::OutSine))
        .Join(Fade(1, 0, _outTime, false).SetEase(Ease::InSine))
        .Join(Fade(1, 0, _outTime, true))
        .AppendInterval(CyclePause)
        .SetLoops(Tween::Forever)
        .SetId(TweenId());
}

// Unlike the drag between fixed points, this one shows the trail only during the slide, at
// _trailAlpha, and keeps the hand on an end while it fades in or out there.
void WorldFingerDrag::Drag(Ref<Object> from, Ref<Object> to) {
    Tweener::Kill(TweenId());
    Object& self = Self();
    const auto hold = [this, &self](Ref<Object> end, float duration) {
        return Tweens().Custom(duration, [this, &self, end] {
            return [this, &self, end](float) {
                // If the end is gone, the hand stays where it last was.
                if (end) self.SetPosition(Offset(end->Position()));
            };
        });
    };
    const Tweener tweens = Tweens();
    tweens.Sequence()
        .AppendCallback([this] {
            Self().SetLocalScale(Vec3(_inScale));
            SetIconAlpha(0);
            SetTrailAlpha(0);
        })
        .Append(tweens.Scale(self, _moveScale, _inTime).SetEase(Ease::OutSine))
        .Join(Fade(0, 1, _inTime, false).SetEase(Ease::OutSine))
        .Join(hold(from, _inTime))
        .AppendCallback([this] {
            // Cleared only now, when the hand already sits at the start, so that neither the jump
            // from the last cycle nor following a moving start leaves a mark.
            if (_trail) _trail->Clear();
            SetTrailAlpha(_trailAlpha);
        })
        .Append(tweens
                    .Custom(_moveTime,
                            [this, &self, from, to] {
                                return [this, &self, from, to](float t) {
                                    if (!from || !to) return;
                                    const Vec3 start = Offset(from->Position());
                                    const Vec3 end = Offset(to->Position());
                                    // The share applies to the ends as they are now: from x 0 to x
                                    // 4, t 0.5 gives 2, and if the far end has moved to 6 it gives
                                    // 3.
                                    self.SetPosition(start + std::clamp(t, 0.0f, 1.0f) * (end - start));
                                };
                            })
                    .SetEase(Ease::OutSine))
        .Append(tweens.Scale(self, _outScale, _outTime).SetEase(Ease::OutSine))
        .Join(Fade(1, 0, _outTime, false).SetEase(Ease::InSine))
        .Join(Fade(_trailAlpha, 0, _outTime, true))
        .Join(hold(to, _outTime))
        .AppendInterval(CyclePause)
        .SetLoops(Tween::Forever)
        .SetId(TweenId());
}

void WorldFingerDrag::StopDrag() {
    // Starts no new tweens on an object that is already going away.
    if (IsPendingDestruction()) return;
    Tweener::Kill(TweenId());
    const Tweener tweens = Tweens();
    // Plays once, without loops. The icon fades from its present alpha, so a stop halfway through
    // a fade does not flash it to full first.
    tweens.Sequence()
        .Append(tweens.Scale(Self(), _outScale, _outTime).SetEase(Ease::OutSine))
        .Join(Fade(IconAlpha(), 0, _outTime, false).SetEase(Ease::InSine))
        .Join(Fade(1, 0, _outTime, true))
        .SetId(TweenId());
}

void WorldTutorialFingerDrag::WhenCreated() {
    TakeParts();
    // Taken once at creation; a later change of main camera is not followed.
    _mainCamera = Engine::Camera::Main();
}

void WorldTutorialFingerTap::Describe(Fields<WorldTutorialFingerTap>& fields) {
    fields("_toCameraOffset", &WorldTutorialFingerTap::_toCameraOffset)(
        "_debugFrom", &WorldTutorialFingerTap::_debugFrom)("_tapScale", &WorldTutorialFingerTap::_tapScale)(
        "_normalScale", &WorldTutorialFingerTap::_normalScale)("_tapTime", &WorldTutorialFingerTap::_tapTime)(
        "_outTime", &WorldTutorialFingerTap::_outTime)("_interval", &WorldTutorialFingerTap::_interval);
}

void WorldTutorialFingerTap::WhenCreated() {
    _mainCamera = Engine::Camera::Main();
    _icon = Self().FindInChildren<Engine::SpriteRenderer>(Engine::Inactive::Include);
}

// The id is the object, not the component, so this ends any other tween that carries the same
// object as its id.
void WorldTutorialFingerTap::WhenDestroyed() { Tweener::Kill(Self()); }

Vec3 WorldTutorialFingerTap::Offset(Vec3 point) const { return TowardCamera(_mainCamera, point, _toCameraOffset); }

void WorldTutorialFingerTap::Begin(Vec3 at) {
    Self().SetPosition(Offset(at));
    Self().SetLocalScale(Vec3(_normalScale));
    if (_icon) {
        Color color = _icon->GetColor();
        // An earlier Stop may have left the icon faded out.
        color.A = 1;
        _icon->SetColor(color);
    }
    Tweener::Kill(Self());
}

Tween WorldTutorialFingerTap::Taps() {
    Object& self = Self();
    const Tweener tweens = Tweens();
    // One tap takes 0.3 seconds down, 0.2 back and 0.2 of pause with the default times, and ends
    // at the scale it began with, so the loop has no jump.
    return tweens.Sequence()
        .Append(tweens.Scale(self, _tapScale, _tapTime).SetEase(Ease::OutSine))
        .Append(tweens.Scale(self, _normalScale, _outTime).SetEase(Ease::OutSine))
        .AppendInterval(_interval)
        .SetLoops(Tween::Forever)
        .SetId(self);
}

void WorldTutorialFingerTap::PlayTap(Vec3 point) {
    Begin(point);
    Taps();
}

void WorldTutorialFingerTap::PlayTap(Object& target) {
    Begin(target.Position());
    Taps();
    Object& self = Self();
    // Runs beside the tap loop and does not loop itself: after 0.5 seconds by default the hand
    // stays at the last place it followed to. It has to come after Begin, which kills everything
    // under this id.
    Tweens()
        .Custom(_tapTime + _outTime,
                [this, &self, followed = Ref<Object>(&target)] {
                    return [this, &self, followed](float) {
                        if (followed) self.SetPosition(Offset(followed->Position()));
                    };
                })
        .SetEase(Ease::Linear)
        .SetId(self);
}

void WorldTutorialFingerTap::Stop() {
    if (IsPendingDestruction()) return;
    Object& self = Self();
    Tweener::Kill(self);
    const Tweener tweens = Tweens();
    tweens.Sequence()
        .Append(tweens.Scale(self, _normalScale, _outTime).SetEase(Ease::OutSine))
        .Join(tweens
                  .Custom(_outTime,
                          [this] {
                              // Read once for each setter made, because the setter overwrites the
                              // alpha it would otherwise read: from 0.6, t 0.25 gives 0.45.
                              const float from = _icon ? _icon->GetColor().A : 0;
                              return [this, from](float t) {
                                  if (!_icon) return;
                                  Color color = _icon->GetColor();
                                  color.A = from * (1 - t);
                                  _icon->SetColor(color);
                              };
                          })
                  .SetEase(Ease::InSine))
        .SetId(self);
}

}  // namespace CodeBase
