#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/PointerHandlers.h"

namespace Engine {

ENGINE_ENUM(ScrollMovement, Elastic, Clamped, Unrestricted);

/// Moves its content inside its viewport by dragging, glides on after a release and, when elastic, lets the
/// content be pulled past its ends and springs it back. Buttons inside hand their drags to it.
class ScrollView final : public Component, public IPointerDownHandler, public IDragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    Ref<CanvasRect> Content;
    /// Its own rectangle when not given.
    Ref<CanvasRect> Viewport;
    bool Horizontal = false;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    float Elasticity = 0.1f;  ///< Seconds to spring back, roughly.
    bool Inertia = true;
    float DecelerationRate = 0.135f;  ///< The share of its speed that a glide keeps after a second.

    /// Canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    /// 0 at the left or bottom end, 1 at the right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    CanvasRect& TheViewport() const;

    void OnPointerDown(const CanvasPointer& pointer) override;
    void OnBeginDrag(const CanvasPointer& pointer) override;
    void OnDrag(const CanvasPointer& pointer) override;
    void OnEndDrag(const CanvasPointer& pointer) override;

private:
    void EveryFrame() override;
    /// The content's box in the viewport's space.
    Rect ContentBox() const;
    /// How far the content lies past where it may rest, for each axis.
    Vec2 Overshoot(Vec2 shift = Vec2(0)) const;
    Vec2 Axes() const { return {Horizontal ? 1.0f : 0.0f, Vertical ? 1.0f : 0.0f}; }
    bool PointerInViewport(Vec2 screen, Vec2& local) const;

    Vec2 _velocity{0};
    Vec2 _pointerStart{0};
    Vec2 _contentStart{0};
    Vec2 _lastPosition{0};
    bool _isDragging = false;
};

}  // namespace Engine
