#pragma once

#include "common/Basics.h"

namespace Engine {
class Camera;
class SpriteRenderer;
class TrailRenderer;
}  // namespace Engine

namespace CodeBase {

/// A hand in the level that shows a drag, over and over: it fades in swollen, slides from one point to another
/// leaving a trail, and fades out. Both drag fingers are this with their own camera and tween id; every point is
/// pulled `_toCameraOffset` toward the camera so that the hand stays in front of what it shows.
class WorldFingerDrag : public Component {
public:
    static void Describe(Fields<WorldFingerDrag>& fields);

protected:
    void Drag(Vec3 from, Vec3 to);
    /// Reads both ends anew at every step, so that moving ends are followed.
    void Drag(Ref<Object> from, Ref<Object> to);
    void StopDrag();
    void DebugDrag() { Drag(_debugFrom, _debugTo); }
    void TakeParts();

    Engine::Camera* _mainCamera = nullptr;

private:
    virtual const Engine::Tracked& TweenId() const = 0;
    void WhenDestroyed() override;
    Vec3 Offset(Vec3 point) const;
    void SetIconAlpha(float alpha);
    float IconAlpha() const;
    void SetTrailAlpha(float alpha);
    Tween Fade(float from, float to, float duration, bool isTrail);

    float _toCameraOffset = 0;  ///< World units.
    Vec3 _debugFrom{0};
    Vec3 _debugTo{0};
    float _inScale = 1.2f;
    float _moveScale = 1;
    float _outScale = 1.1f;
    float _inTime = 0.3f;  ///< Seconds.
    float _outTime = 0.2f;
    float _moveTime = 1;
    float _trailAlpha = 0.5f;
    Ref<Engine::SpriteRenderer> _icon;
    Ref<Engine::TrailRenderer> _trail;
};

/// The drag finger that the game factory makes; its tweens carry the component as their id.
class WorldTutorialFinger final : public WorldFingerDrag {
public:
    static void Describe(Fields<WorldTutorialFinger>& fields) { fields.Include<WorldFingerDrag>(); }

    void Construct(Engine::Camera& camera) { _mainCamera = &camera; }

    void StartDragTutorial(Vec3 from, Vec3 to) { Drag(from, to); }
    void StartDragTutorial(Object& from, Object& to) { Drag(&from, &to); }
    void Stop() { StopDrag(); }
    void DebugDragTutorial() { DebugDrag(); }

private:
    void WhenCreated() override { TakeParts(); }
    const Engine::Tracked& TweenId() const override { return *this; }
};

/// The drag finger placed in a scene; it takes the scene's main camera, and its tweens carry its object as id.
class WorldTutorialFingerDrag final : public WorldFingerDrag {
public:
    static void Describe(Fields<WorldTutorialFingerDrag>& fields) { fields.Include<WorldFingerDrag>(); }

    void PlayDragTutorial(Vec3 from, Vec3 to) { Drag(from, to); }
    void PlayDragTutorial(Object& from, Object& to) { Drag(&from, &to); }
    void Stop() { StopDrag(); }
    void DebugDragTutorial() { DebugDrag(); }

private:
    void WhenCreated() override;
    const Engine::Tracked& TweenId() const override { return Self(); }
};

/// A hand in the level that taps at a point, over and over, until stopped.
class WorldTutorialFingerTap final : public Component {
public:
    static void Describe(Fields<WorldTutorialFingerTap>& fields);

    void PlayTap(Vec3 point);
    /// Follows the target through the first tap only.
    void PlayTap(Object& target);
    void Stop();
    void DebugTapTutorial() { PlayTap(_debugFrom); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    Vec3 Offset(Vec3 point) const;
    void Begin(Vec3 at);
    Tween Taps();

    float _toCameraOffset = 0;  ///< World units.
    Vec3 _debugFrom{0};
    float _tapScale = 0.7f;
    float _normalScale = 1;
    float _tapTime = 0.3f;  ///< Seconds.
    float _outTime = 0.2f;
    float _interval = 0.2f;
    Engine::Camera* _mainCamera = nullptr;
    Ref<Engine::SpriteRenderer> _icon;
};

}  // namespace CodeBase
