#pragma once

#include <functional>

#include "common/Basics.h"

namespace Engine {
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace CodeBase {

class CharacterConfig;
class HighlightRenderer;
class IConfigsService;
class IEffectsPlayer;

/// One piece of a stilt's stack. Its template has its origin at the centre of its top face and hangs downward by
/// its `Length`; its own collider stays off while it is stacked. It flashes when it is added and when it drops.
class StiltPart final : public Component {
public:
    static void Describe(Fields<StiltPart>& fields);
    /// Either may be missing, as in a preview of the figure, where a part neither flashes nor burns.
    void Construct(IConfigsService* configsService, IEffectsPlayer* effectsPlayer);

    /// Twice the renderer's half height, measured once.
    float Length();
    Engine::Bounds Bounds() const;
    /// The centre of the renderer's top face, in the world.
    Vec3 TopPoint() const;
    bool IsLastPart() const { return _isLastPart; }
    /// Null when the part's object carries none.
    HighlightRenderer* Highlight() const { return _highlight; }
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
    /// Glides to `target` over `time` seconds, along an arc 2 high when `parabola`, straightening its rotation;
    /// a zero scale leaves the scale alone. A move cut off by the next one still calls its callback first.
    void DoLocalMove(Vec3 target, float time, Vec3 scale, bool parabola, std::function<void()> callback);
    /// The flash of a part added, and of a part dropped.
    void BlinkWhite();
    void BlinkRed();
    /// The main colour of the whole part, at once or over a quarter of a second.
    void SetColorNow(Color color);
    void DoColor(Color color);
    /// Sets the part on fire at its bottom, until `StopBurning`, which also holds while the fire still loads; a part
    /// already burning goes on as it is.
    Task<> Burn();
    void StopBurning();

    /// Raised by every part that is picked up; nothing needs it yet.
    static Event<StiltPart&> OnPicked;

private:
    void WhenCreated() override;

    Task<> ScaleRoutine(Vec3 target, float delay, float time, std::function<void()> callback);
    Task<> LocalMoveRoutine(Vec3 target, float time, Vec3 scale, bool parabola);
    Task<> ColorRoutine(Color color);
    void Blink(const std::shared_ptr<class HighlightConfig>& config);
    Color MainColor() const;

    Ref<Engine::Renderer> _renderer;
    bool _isLastPart = false;
    std::shared_ptr<CharacterConfig> _characterConfig;
    IEffectsPlayer* _effectsPlayer = nullptr;
    HighlightRenderer* _highlight = nullptr;
    std::function<void()> _moveCallback;
    float _cachedLength = 0;
    bool _isPicked = false;
    Task<> _doColorCor;
    Task<> _doScaleCor;
    Task<> _doLocalMoveCor;
    Ref<Engine::ParticleSystem> _burnPS;
    bool _isCatchingFire = false;  ///< While the fire effect loads, so that a second `Burn` adds none.
    int _lighting = 0;             ///< Counts lightings and puttings out; a load that finds it changed was put out.
};

}  // namespace CodeBase
