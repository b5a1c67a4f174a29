/*
 * Runs the row of rating stars: a press stores the rating, starts a particle burst at the pressed
 * star and lights the row up to it. The toggles are collected once on creation, and their order in
 * that list gives the star numbers used by the click handlers, the burst and the lighting.
 * Submitting is left to whoever reads Rate().
 */
#include "menus/rateus/StarsUpdater.h"

#include "common/transform/TransformExtensions.h"
#include "engine/particles/ParticleSystem.h"
#include "menus/levelend/UIEffects.h"
#include "ui/buttons/AdvancedToggle.h"
#include "ui/widgets/attention/AttractAttentionAnimationBase.h"

namespace CodeBase {

namespace {
constexpr int UILayer = 5;
}

// Four equal steps lead from one star to five: 3 stars give 0.25 + 0.55 * 2 / 4 = 0.525.
float StarsUpdater::EffectScale(int stars) {
    constexpr float smallest = 0.25f;
    constexpr float largest = 0.8f;
    return smallest + (largest - smallest) * static_cast<float>(stars - 1) / 4;
}

void StarsUpdater::WhenCreated() {
    // Inactive toggles are included, so a hidden star still keeps its number.
    for (AdvancedToggle* toggle : Self().FindAllInChildren<AdvancedToggle>(Engine::Inactive::Include)) {
        _starsToggles.emplace_back(toggle);
    }
}

void StarsUpdater::WhenStarted() {
    for (const Ref<AdvancedToggle>& star : _starsToggles) star->Set(false);
    static_cast<void>(_effectsPlayer->Warmup(eEffects::ShopItemUnlock));
}

void StarsUpdater::WhenEnabled() {
    for (std::size_t i = 0; i < _starsToggles.size(); ++i) {
        const int stars = static_cast<int>(i) + 1;
        // The lambda holds its own copy of the star number, as the loop variable is gone by the
        // time of a press.
        _starsToggles[i]->OnUp.Add(this, [this, stars] { OnStarClick(stars); });
    }
}

void StarsUpdater::WhenDisabled() {
    for (const Ref<AdvancedToggle>& star : _starsToggles) {
        // A toggle may already be destroyed when the row is disabled.
        if (star) star->OnUp.RemoveAll(this);
    }
}

void StarsUpdater::OnStarClick(int stars) {
    _rate = stars;
    static_cast<void>(PlayEffect(stars, _starsToggles[static_cast<std::size_t>(stars - 1)]->Self().Position()));
    // The exchange lets just the first press stop the attention animations.
    if (std::exchange(_isAttractAttentionAnimActive, false)) {
        for (const Ref<AdvancedToggle>& star : _starsToggles) {
            if (auto* attention = star->Self().FindInChildren<AttractAttentionAnimationBase>()) attention->Stop();
        }
    }
    // Goes through the whole row, so a lower rating also puts out stars: after 5, a press on the
    // second leaves indexes 0 and 1 lit.
    for (std::size_t i = 0; i < _starsToggles.size(); ++i) _starsToggles[i]->Set(static_cast<int>(i) < stars);
}

Task<> StarsUpdater::PlayEffect(int stars, Vec3 uiPoint) {
    const Ref<Engine::ParticleSystem> burst =
        co_await PlayAtUIPoint(*_effectsPlayer, *_uiMediator, eEffects::ShopItemUnlock, uiPoint);
    // The effect may yield no particle system; the rating itself is stored already.
    if (!burst) co_return;
    Object& object = burst->Self();
    // Multiplies the scale the burst came with rather than replacing it.
    object.SetLocalScale(object.LocalScale() * EffectScale(stars));
    TransformExtensions::SetLayerRecursively(object, UILayer);
    burst->Play();
}

}  // namespace CodeBase
