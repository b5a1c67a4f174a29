/*
 * Animates pointing fingers with looping tweens. UIFingerTap tags its sequences with its own
 * object as id, so that starting or stopping first kills whatever runs on it. TutorialFinger moves
 * a separate finger object along a list of stops, at a steady speed over the whole path.
 */
#include "ui/widgets/Fingers.h"

#include "engine/base/Math.h"

namespace CodeBase {

using Engine::Ease;
using Engine::Tweener;

void UIFingerTap::Describe(Fields<UIFingerTap>& fields) {
    fields("_playOnStart", &UIFingerTap::_playOnStart)("_tapScale", &UIFingerTap::_tapScale)(
        "_normalScale", &UIFingerTap::_normalScale)("_tapTime", &UIFingerTap::_tapTime)(
        "_holdTime", &UIFingerTap::_holdTime)("_outTime", &UIFingerTap::_outTime)("_interval", &UIFingerTap::_interval)(
        "_rotateOnHold", &UIFingerTap::_rotateOnHold)("_rotateAmount", &UIFingerTap::_rotateAmount)(
        "_unscaledTime", &UIFingerTap::_unscaledTime);
}

void UIFingerTap::WhenCreated() {
    _icon = GetInChildren<Engine::Image>();
    // The hold's swing turns about this rotation and ends on it.
    _initialRotation = Self().LocalRotation();
}

void UIFingerTap::WhenStarted() {
    if (_playOnStart) StartPlayingTaps();
}

// Restores the alpha as well, because Stop leaves the icon transparent.
void UIFingerTap::Begin() {
    Self().SetLocalScale(Vec3(_normalScale));
    _icon->SetAlpha(1);
    Tweener::Kill(Self());
}

// Builds one endless loop of press, optional hold, release and pause. Times of 0.2, 0.3, 0.2 and
// 0.5 s repeat about every 1.2 s.
Tween UIFingerTap::Cycle(bool withHold) {
    Object& self = Self();
    const Tweener tweens = Tweens();
    const Tween cycle = tweens.Sequence().Append(tweens.Scale(self, _tapScale, _tapTime).SetEase(Ease::OutSine));
    if (withHold && _holdTime > 0) {
        if (_rotateOnHold) {
            // Three turns share the hold: 0.6 s gives about 0.2 s each to one side, to the other
            // and back.
            const float step = 0.333f * _holdTime;
            const Quat left = _initialRotation * Engine::Euler({0, 0, -_rotateAmount});
            const Quat right = _initialRotation * Engine::Euler({0, 0, _rotateAmount});
            cycle.Append(tweens.LocalRotate(self, left, step))
                .Append(tweens.LocalRotate(self, right, step))
                .Append(tweens.LocalRotate(self, _initialRotation, step))
                .SetEase(Ease::InOutSine);
        } else {
            cycle.AppendInterval(_holdTime);
        }
    }
    return cycle.Append(tweens.Scale(self, _normalScale, _outTime).SetEase(Ease::OutSine))
        .AppendInterval(_interval)
        .SetLoops(Tween::Forever)
        .SetUnscaled(_unscaledTime)
        .SetId(self);
}

void UIFingerTap::StartPlayingTaps() {
    Begin();
    Cycle(true);
}

void UIFingerTap::PlayTap(Vec3 point) {
    Begin();
    Self().SetPosition({point.x, point.y, 0});
    Cycle(false);
}

void UIFingerTap::PlayTap(Object& target) {
    Begin();
    Self().SetPosition({target.Position().x, target.Position().y, 0});
    // Follows the target on each update. Once the target is gone the reference is empty, and the
    // finger goes on tapping where it last was.
    Cycle(false).OnUpdate([this, followed = Ref<Object>(target)] {
        if (followed) Self().SetPosition({followed->Position().x, followed->Position().y, 0});
    });
}

void UIFingerTap::Stop() {
    // Starts no new tween on an object that is about to go.
    if (IsPendingDestruction()) return;
    Object& self = Self();
    Tweener::Kill(self);
    const Tweener tweens = Tweens();
    Engine::Image& icon = *_icon;
    tweens.Sequence()
        .Append(tweens.Scale(self, _normalScale, _outTime).SetEase(Ease::OutSine))
        .Join(tweens.Property(icon, &Engine::Image::Alpha, &Engine::Image::SetAlpha, 0.0f, _outTime)
                  .SetEase(Ease::InSine))
        .SetUnscaled(_unscaledTime)
        .SetId(self);
}

void TutorialFinger::Play() {
    // Without this a second call would leave two loops moving the same finger.
    Stop();
    if (_path.empty() || !_fingerRect) return;
    Object& finger = _fingerRect->Self();
    finger.SetPosition(_path.front()->Self().Position());
    std::vector<Vec3> points;
    std::vector<float> lengths{0};
    for (const Ref<Engine::CanvasRect>& stop : _path) {
        // Stops are read in local space and applied as the finger's local position, so the finger
        // and the stops need parents with the same placement.
        points.push_back(stop->Self().LocalPosition());
        // Running distance from the first stop: legs of 30 and 70 give 0, 30, 100.
        if (points.size() > 1)
            lengths.push_back(lengths.back() + glm::distance(points.back(), points[points.size() - 2]));
    }
    Tweens()
        .Custom(_time,
                [&finger, points, lengths] {
                    return [&finger, points, lengths](float t) {
                        // On those lengths t = 0.5 is 50 along, which falls on leg 2 with a share
                        // of (50 - 30) / 70, about 0.29.
                        const float along = t * lengths.back();
                        std::size_t leg = 1;
                        while (leg + 1 < points.size() && lengths[leg] < along) ++leg;
                        // A single stop has no leg, and the lookups below would read past the end.
                        if (points.size() == 1) return finger.SetLocalPosition(points.front());
                        const float span = lengths[leg] - lengths[leg - 1];
                        // Two stops at the same place make a leg of zero length; a share of 1
                        // avoids dividing by it.
                        const float share = span > 0 ? (along - lengths[leg - 1]) / span : 1;
                        finger.SetLocalPosition(glm::mix(points[leg - 1], points[leg], share));
                    };
                })
        .SetEase(Ease::Linear)
        .SetTarget(finger)
        .SetLoops(Tween::Forever);
}

// Leaves the finger where it is.
void TutorialFinger::Stop() { Tweens().Kill(); }

}  // namespace CodeBase
