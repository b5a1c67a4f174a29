/*
 * Plays a shower, then after a delay a left and a right blast, in one routine that hangs each
 * effect under this object and lists it, so that they are destroyed together with the component.
 */
#include "menus/levelend/UIMenuConfettiPlayer.h"

#include "engine/particles/ParticleSystem.h"
#include "menus/levelend/UIEffects.h"
#include "ui/IUIMediator.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

Task<> UIMenuConfettiPlayer::Play() {
    if (_showerPoint) Keep(co_await PlayAt(eEffects::ConfettiShower, _showerPoint->Position()), 1);
    if (!_blastPoint) co_return;
    // Canvas units, carried into the UI's world by the canvas's scale.
    const float scale = _blastPoint->LossyScale().x;
    // With a canvas scale of 0.01 and an offset of 150, the centre is 1 unit above the blast point
    // and the blasts stand 1.5 to either side.
    const Vec3 point = _blastPoint->Position() + Vec3(0, 100 * scale, 0);
    const Vec3 side(_confettiXOffset * scale, 0, 0);
    if (_blastsDelay > 0)
        co_await Engine::UnscaledSeconds(static_cast<float>(static_cast<int>(_blastsDelay * 1000)) / 1000);
    Keep(co_await PlayAt(eEffects::ConfettiBlast, point - side), -1);
    co_await Engine::UnscaledSeconds(0.2f);
    Keep(co_await PlayAt(eEffects::ConfettiBlast, point + side), -1);
}

Engine::Task<Ref<Engine::ParticleSystem>> UIMenuConfettiPlayer::PlayAt(eEffects id, Vec3 uiPoint) {
    co_return co_await PlayAtUIPoint(*_effectsPlayer, *_uiMediator, id, uiPoint);
}

// A null system is skipped, world placement keeps the effect where it was played, and a negative
// index leaves the sibling order alone.
void UIMenuConfettiPlayer::Keep(const Ref<Engine::ParticleSystem>& system, int siblingIndex) {
    if (!system) return;
    system->Self().SetParent(&Self(), Engine::Keep::WorldPlacement);
    if (siblingIndex >= 0) system->Self().SetSiblingIndex(siblingIndex);
    _confettiPS.push_back(system);
}

void UIMenuConfettiPlayer::WhenDestroyed() {
    for (const Ref<Engine::ParticleSystem>& system : _confettiPS) {
        if (system) system->Self().Destroy();
    }
}

}  // namespace CodeBase
