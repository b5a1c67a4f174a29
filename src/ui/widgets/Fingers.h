#pragma once

#include <vector>

#include "common/Basics.h"
#include "engine/canvas/Image.h"

namespace CodeBase {

/// A hand that taps: it presses in, holds (rocking when asked to), lifts and rests, over and over. Its tweens carry
/// its object as their id.
class UIFingerTap final : public Component {
public:
    static void Describe(Fields<UIFingerTap>& fields);

    void StartPlayingTaps();
    /// Taps at a world point, without the hold.
    void PlayTap(Vec3 point);
    /// Taps on `target`, following it as it moves.
    void PlayTap(Object& target);
    /// Lifts and fades out.
    void Stop();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void Begin();
    Tween Cycle(bool withHold);
    Object& Icon() const { return _icon->Self(); }

    bool _playOnStart = false;
    float _tapScale = 0.7f;
    float _normalScale = 1;
    float _tapTime = 0.3f;   ///< Seconds to press in.
    float _holdTime = 0.3f;  ///< Seconds held down.
    float _outTime = 0.2f;   ///< Seconds to lift.
    float _interval = 0.2f;  ///< Seconds between taps.
    bool _rotateOnHold = false;
    float _rotateAmount = 10;  ///< Degrees each way about z.
    /// Taps on real time, so that the hand still moves while the game is paused.
    bool _unscaledTime = false;
    Ref<Engine::Image> _icon;
    Quat _initialRotation{1, 0, 0, 0};
};

/// Slides a finger along a path of rectangles, at an even speed, over and over.
class TutorialFinger final : public Component {
public:
    static void Describe(Fields<TutorialFinger>& fields) {
        fields("_path", &TutorialFinger::_path)("_fingerRect", &TutorialFinger::_fingerRect)("_time",
                                                                                             &TutorialFinger::_time);
    }

    void Play();
    void Stop();

private:
    std::vector<Ref<Engine::CanvasRect>> _path;
    Ref<Engine::CanvasRect> _fingerRect;
    float _time = 1;  ///< Seconds for the whole path.
};

}  // namespace CodeBase
