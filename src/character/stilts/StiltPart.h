#pragma once

#include "common/Basics.h"

namespace Engine {
class Renderer;
}

namespace CodeBase {

/// One piece of a stilt's stack. Its template has its origin at the centre of its top face and hangs downward by
/// its `Length`; its own collider stays off while it is stacked.
class StiltPart final : public Component {
public:
    static void Describe(Fields<StiltPart>& fields);

    /// Twice the renderer's half height, measured once.
    float Length();
    Engine::Bounds Bounds() const;
    /// The centre of the renderer's top face, in the world.
    Vec3 TopPoint() const;
    bool IsLastPart() const { return _isLastPart; }
    bool IsPicked() const { return _isPicked; }
    void SetIsPicked(bool isPicked) { _isPicked = isPicked; }

    /// Stacks it under `parent` at `target`; a part already picked moves only when forced.
    void PickUp(Object& parent, Vec3 target, Vec3 scale, bool forcePick);
    /// A zero scale leaves the scale alone.
    void MoveLocalNow(Vec3 target, Vec3 scale);
    /// Lets it fall on its own, shrink away from 2 s to 3 s after the drop, and go.
    void DropPart();
    void DestroyPart() { Self().Destroy(); }
    void DoScale(Vec3 target, float delay, float time, std::function<void()> callback);

private:
    Task<> ScaleRoutine(Vec3 target, float delay, float time, std::function<void()> callback);

    Ref<Engine::Renderer> _renderer;
    bool _isLastPart = false;
    float _cachedLength = 0;
    bool _isPicked = false;
    Task<> _doScaleCor;
};

}  // namespace CodeBase
