/*
 * Carries one part through being stacked, moved, coloured, set alight and dropped. Scaling, moving
 * and colouring each run as a coroutine held in a task field of their own, so a new animation
 * replaces the running one of its kind and leaves the other kinds alone. The renderer supplies the
 * length, the bounds and the starting colour. A drop ends in a scale whose callback destroys the
 * part. Fire is loaded asynchronously, so a counter decides whether the loaded effect is still
 * wanted.
 */
#include "character/stilts/StiltPart.h"

#include "common/arcs/MathParabola.h"
#include "common/rendering/MaterialExtensions.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "world/feedback/IEffectsPlayer.h"
#include "world/highlight/HighlightRenderer.h"

namespace CodeBase {

namespace {

/// Seconds after the drop.
constexpr float ShrinkDelay = 2;
constexpr float ShrinkTime = 1;
constexpr float ColorTime = 0.25f;  ///< Seconds of `DoColor`.
constexpr float MoveArcHeight = 2;  ///< Units above the straight path, at its middle.

// The event is static and outlives every part, so its subscribers have to be cleared apart from
// any instance.
const Engine::StaticReset pickedReset{[] { StiltPart::OnPicked.Clear(); }};

// Compares the squared length, so a scale shorter than 1e-5 counts as zero, which the moves read
// as "keep the scale".
bool IsZero(Vec3 scale) { return glm::dot(scale, scale) < 1e-10f; }

}  // namespace

Event<StiltPart&> StiltPart::OnPicked;

void StiltPart::Describe(Fields<StiltPart>& fields) {
    fields("_renderer", &StiltPart::_renderer)("_isLastPart", &StiltPart::_isLastPart);
}

void StiltPart::Construct(IConfigsService* configsService, IEffectsPlayer* effectsPlayer) {
    if (configsService) _characterConfig = configsService->GetConfig<CharacterConfig>();
    _effectsPlayer = effectsPlayer;
}

void StiltPart::WhenCreated() { _highlight = Find<HighlightRenderer>(); }

// Measured in the renderer's local space, so a scale set on the part does not change it: a half
// height of 0.25 gives 0.5. Zero doubles as "not measured yet".
float StiltPart::Length() {
    // A renderer of no height measures again on every read, and adds nothing.
    if (_cachedLength == 0 && _renderer) _cachedLength = _renderer->LocalBounds().Extents.y * 2;
    return _cachedLength;
}

// Without a renderer this is an empty box at the part's position.
Engine::Bounds StiltPart::Bounds() const {
    return _renderer ? _renderer->WorldBounds() : Engine::Bounds{Self().Position(), {}};
}

Vec3 StiltPart::TopPoint() const {
    if (!_renderer) return Self().Position();
    const Engine::Bounds local = _renderer->LocalBounds();
    return _renderer->Self().TransformPoint(local.Center + Vec3(0, local.Extents.y, 0));
}

// A forced pick of a part already picked raises `OnPicked` again. The event comes after the new
// parent is set but before the move, so subscribers still find the part at its old place in the
// world.
void StiltPart::PickUp(Object& parent, Vec3 target, Vec3 scale, bool forcePick) {
    if (_isPicked && !forcePick) return;
    _isPicked = true;
    Self().SetParent(&parent, Engine::Keep::WorldPlacement);
    OnPicked(*this);
    MoveLocalNow(target, scale);
}

void StiltPart::MoveLocalNow(Vec3 target, Vec3 scale) {
    Self().SetLocalPosition(target);
    Self().SetLocalRotation(Quat(1, 0, 0, 0));
    if (!IsZero(scale)) Self().SetLocalScale(scale);
}

// The part leaves its parent first, keeping its place in the world, so that the stilt no longer
// carries it along. A body it already has is reused.
void StiltPart::DropPart() {
    Self().SetParent(nullptr, Engine::Keep::WorldPlacement);
    if (!Find<Engine::Rigidbody>()) Self().Add<Engine::Rigidbody>();
    if (auto* collider = Find<Engine::BoxCollider>()) collider->SetEnabled(true);
    DoScale(Vec3(0), ShrinkDelay, ShrinkTime, [this] { DestroyPart(); });
}

// The callback lives in the coroutine, so stopping a scale discards it, unlike a move's. Another
// scale started after a drop therefore also cancels the pending `DestroyPart`.
void StiltPart::DoScale(Vec3 target, float delay, float time, std::function<void()> callback) {
    _doScaleCor.Stop();
    _doScaleCor = ScaleRoutine(target, delay, time, std::move(callback));
}

Task<> StiltPart::ScaleRoutine(Vec3 target, float delay, float time, std::function<void()> callback) {
    co_await Engine::Seconds(delay);
    // Read after the delay, so that a scale changed during the wait is the one the shrinking
    // starts from.
    const Vec3 start = Self().LocalScale();
    float elapsed = 0;
    // Time is added before the step and the factor is clamped, so the last pass lands exactly on
    // the target: with a `time` of 1 and frames of 0.4 s the factors are 0.4, 0.8 and 1.
    while (elapsed <= time) {
        elapsed += Time().Delta();
        const float t = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
        // A box scaled all the way to nothing stays broken in the physics world.
        Self().SetLocalScale(glm::max(start + (target - start) * t, Vec3(1e-3f)));
        co_await Engine::NextFrame();
    }
    // Must stay last: the callback may destroy the part that this coroutine works on.
    if (callback) callback();
}

void StiltPart::DoLocalMove(Vec3 target, float time, Vec3 scale, bool parabola, std::function<void()> callback) {
    // The callback is kept in a field, not in the coroutine, so that it outlasts a stopped move.
    // The field is emptied before the call, so no callback runs twice.
    if (std::function<void()> pending = std::exchange(_moveCallback, {})) pending();
    _moveCallback = std::move(callback);
    _doLocalMoveCor.Stop();
    _doLocalMoveCor = LocalMoveRoutine(target, time, scale, parabola);
}

Task<> StiltPart::LocalMoveRoutine(Vec3 target, float time, Vec3 scale, bool parabola) {
    const Vec3 startPosition = Self().LocalPosition();
    const Quat startRotation = Self().LocalRotation();
    const Vec3 startScale = Self().LocalScale();
    float elapsed = 0;
    while (elapsed <= time) {
        elapsed += Time().Delta();
        const float t = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
        Self().SetLocalPosition(parabola ? MathParabola::Parabola(startPosition, target, MoveArcHeight, t)
                                         : startPosition + (target - startPosition) * t);
        // A linear blend of two rotations is shorter than unit length, hence the normalizing.
        // `glm::lerp` also needs a factor from 0 to 1, which the clamp ensures.
        Self().SetLocalRotation(glm::normalize(glm::lerp(startRotation, Quat(1, 0, 0, 0), t)));
        if (!IsZero(scale)) Self().SetLocalScale(startScale + (scale - startScale) * t);
        co_await Engine::NextFrame();
    }
    if (std::function<void()> pending = std::exchange(_moveCallback, {})) pending();
}

void StiltPart::Blink(const std::shared_ptr<HighlightConfig>& config) {
    if (!_highlight || !config) return;
    // Both flashes share one highlighter, so its config is set anew before each blink.
    _highlight->SetConfig(config);
    _highlight->Blink();
}

void StiltPart::BlinkWhite() { Blink(_characterConfig ? _characterConfig->StiltAddHighlightConfig : nullptr); }

void StiltPart::BlinkRed() { Blink(_characterConfig ? _characterConfig->StiltDropHighlightConfig : nullptr); }

// Needs a renderer; `ColorRoutine` checks for one before calling.
Color StiltPart::MainColor() const {
    // The renderer's own colour, as it is drawn, else its material's.
    const Engine::PropertyBlock& own = _renderer->GetPropertyBlock();
    for (const std::string_view name : {MaterialExtensions::ColorProperty, MaterialExtensions::TintColorProperty,
                                        MaterialExtensions::ColorLightProperty}) {
        if (const std::optional<Color> found = own.FindColor(name)) return *found;
    }
    const std::shared_ptr<Engine::Material>& material = _renderer->SharedMaterial();
    return material ? MaterialExtensions::GetColorCustom(*material) : Color::White();
}

void StiltPart::SetColorNow(Color color) {
    if (!_renderer) return;
    // One block over every material of the renderer, so that parts of one material differ.
    _renderer->EditPropertyBlock().SetColor(MaterialExtensions::ColorProperty, color);
}

void StiltPart::DoColor(Color color) {
    _doColorCor.Stop();
    _doColorCor = ColorRoutine(color);
}

Task<> StiltPart::ColorRoutine(Color color) {
    if (!_renderer) co_return;
    // `SetColorNow` writes the property that `MainColor` looks up first, so a fade that cuts off
    // another goes on from the half-blended colour without a jump.
    const Color start = MainColor();
    float elapsed = 0;
    while (elapsed <= ColorTime) {
        elapsed += Time().Delta();
        SetColorNow(Engine::Lerp(start, color, std::clamp(elapsed / ColorTime, 0.0f, 1.0f)));
        co_await Engine::NextFrame();
    }
}

Task<> StiltPart::Burn() {
    if (_burnPS || _isCatchingFire || !_effectsPlayer) co_return;
    _isCatchingFire = true;
    // Each lighting remembers its own number. If a first `Burn` takes 1, `StopBurning` makes it 2
    // and a second `Burn` takes 3, then the first load finds 3 instead of 1 and removes its
    // effect. It leaves `_isCatchingFire` set, since that now belongs to the second.
    const int lighting = ++_lighting;
    const Ref<Engine::ParticleSystem> fire =
        co_await _effectsPlayer->PlayAsync(eEffects::StiltPartFire, Self().Position(), Vec3(0));
    if (lighting != _lighting) {
        // Put out while the effect was loading: it must not light up afterwards.
        if (fire) fire->Self().Destroy();
        co_return;
    }
    // Cleared before the null check, so that a load that brought no effect does not block a later
    // `Burn`.
    _isCatchingFire = false;
    if (!fire) co_return;
    _burnPS = fire;
    fire->Self().SetParent(&Self());
    fire->Self().SetLocalPosition({0, -Length(), 0});
    // Turns the effect's local z axis to the part's local +y, from the bottom up towards the
    // stick.
    fire->Self().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), Vec3(1, 0, 0)));
}

void StiltPart::StopBurning() {
    // Done even when no fire is attached yet, because this is what cancels a load still under way.
    _isCatchingFire = false;
    ++_lighting;
    if (!_burnPS) return;
    _burnPS->Self().Destroy();
    _burnPS = {};
}

}  // namespace CodeBase
