#pragma once

#include "common/Basics.h"

namespace Engine {
class CanvasRect;
class Input;
class Pointers;
struct Screen;
}  // namespace Engine

namespace CodeBase {

/// A hand on the screen that follows the pointer wherever its template puts it: it leans with the pointer's sideways
/// movement, straightens while the pointer rests, and presses in while a pointer button is held.
class UIFingerFollowPoiner final : public Component {
public:
    static void Describe(Fields<UIFingerFollowPoiner>& fields) {
        fields("_smoothness1", &UIFingerFollowPoiner::_smoothness1)(
            "_smoothness2", &UIFingerFollowPoiner::_smoothness2)("_minMaxZRotation",
                                                                 &UIFingerFollowPoiner::_minMaxZRotation)(
            "_clickScale", &UIFingerFollowPoiner::_clickScale)("_clickSmoothness",
                                                               &UIFingerFollowPoiner::_clickSmoothness);
    }

    void Construct(Engine::Pointers& pointers, Engine::Input& input) {
        _pointers = &pointers;
        _input = &input;
    }

    /// Degrees about z that a sideways pointer movement of `deltaX` pixels in one frame leans toward.
    float TargetAngle(float deltaX) const;

private:
    void WhenCreated() override;
    void EveryFrame() override;
    bool IsButtonHeld() const;

    float _smoothness1 = 0;       ///< Rate of leaning, per second.
    float _smoothness2 = 0;       ///< Rate of straightening, per second.
    Vec2 _minMaxZRotation{0, 0};  ///< Degrees: x the least and y the most lean.
    float _clickScale = 0.9f;     ///< Scale while pressed.
    float _clickSmoothness = 5;   ///< Rate of the press scaling, per second.
    Ref<Engine::CanvasRect> _rectTransform;
    Vec2 _pointerCachedPosition{0};  ///< Screen pixels, last frame.
    Vec2 _pointerDelta{0};
    Engine::Pointers* _pointers = nullptr;
    Engine::Input* _input = nullptr;
};

}  // namespace CodeBase
