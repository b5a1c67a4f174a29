/*
 * Pins a UI hand to the pointer each frame and eases its tilt and size toward targets picked from
 * the pointer's movement and buttons. The movement is the difference from the position cached a
 * frame before, so EveryFrame has to renew that cache on each run. Tilt and scale cover a share of
 * the remaining way each frame, and the share grows with the frame time up to 1.
 */
#include "world/tutorials/UIFingerFollowPoiner.h"

#include <algorithm>

#include "engine/canvas/CanvasRect.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace CodeBase {
namespace {

/// Pixels a frame of sideways movement that lean the hand all the way.
constexpr float FullLeanMovement = 50;
/// Pixels a frame below which the pointer counts as resting.
constexpr float RestingMovement = 1;

}  // namespace

void UIFingerFollowPoiner::WhenCreated() { _rectTransform = &Get<Engine::CanvasRect>(); }

float UIFingerFollowPoiner::TargetAngle(float deltaX) const {
    // Left leans toward the largest angle, right toward the smallest.
    const float share = (deltaX + FullLeanMovement) / (2 * FullLeanMovement);
    // With limits -20 and 30, a move of 25 pixels gives share 0.75 and 30 - 0.75 * 50 = -7.5
    // degrees; 100 pixels gives -45, clamped to -20.
    const float angle = _minMaxZRotation.y + share * (_minMaxZRotation.x - _minMaxZRotation.y);
    // std::clamp needs its bounds in order, and the two fields may be set either way round.
    return std::clamp(angle, std::min(_minMaxZRotation.x, _minMaxZRotation.y),
                      std::max(_minMaxZRotation.x, _minMaxZRotation.y));
}

bool UIFingerFollowPoiner::IsButtonHeld() const {
    if (_pointers->IsPressed()) return true;
    const auto& held = _input->HeldControls();
    return held.contains({Engine::DeviceKind::Mouse, "rightButton"});
}

void UIFingerFollowPoiner::EveryFrame() {
    const Vec2 pointer = _pointers->Position();
    const Engine::Screen& screen = Engine::World::Current().Services().Resolve<Engine::Screen>();
    // Keeps the divisions below defined when the screen reports a zero size.
    const Vec2 size = glm::max(screen.Size(), Vec2(1));
    _rectTransform->SetAnchors(pointer / size, pointer / size);
    _rectTransform->SetAnchoredPosition(Vec2(0));

    _pointerDelta = pointer - _pointerCachedPosition;
    _pointerCachedPosition = pointer;

    Object& self = Self();
    const float delta = Time().Delta();
    // Vertical movement counts too: with no sideways part it leans toward the middle of the two
    // limits.
    if (glm::length(_pointerDelta) > RestingMovement) {
        const Quat target = Engine::Euler({0, 0, TargetAngle(_pointerDelta.x)});
        self.SetLocalRotation(glm::slerp(self.LocalRotation(), target, std::min(delta * _smoothness1, 1.0f)));
    } else {
        // The turn from the hand's present up to the world's up, applied on top of its world
        // rotation; the lean above works on the local one.
        const Quat upright = Engine::FromToRotation(self.Rotation() * Engine::Axis::Up, Engine::Axis::Up);
        const float t = std::clamp(delta * _smoothness2, 0.0f, 1.0f);
        self.SetRotation(glm::slerp(self.Rotation(), upright * self.Rotation(), t));
    }

    const float scale = IsButtonHeld() ? _clickScale : 1.0f;
    const float t = std::clamp(delta * _clickSmoothness, 0.0f, 1.0f);
    self.SetLocalScale(glm::mix(self.LocalScale(), Vec3(scale), t));
}

}  // namespace CodeBase
