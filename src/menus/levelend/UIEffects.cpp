#include "menus/levelend/UIEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "ui/IUIMediator.h"

namespace CodeBase {

IEffectsPlayer::PlayOperation PlayAtUIPoint(IEffectsPlayer& effects, IUIMediator& ui, eEffects id,
                                            Engine::Vec3 uiPoint) {
    // The level camera's viewport maps onto the UI linearly, so its two corners give the way back. Going through
    // a level point would not: the level camera's perspective moves it.
    const Engine::Vec2 low(ui.ViewportPointToUIPoint({0, 0}));
    const Engine::Vec2 high(ui.ViewportPointToUIPoint({1, 1}));
    const Engine::Vec2 span = high - low;
    const Engine::Vec2 viewport((uiPoint.x - low.x) / (span.x != 0 ? span.x : 1),
                                (uiPoint.y - low.y) / (span.y != 0 ? span.y : 1));
    return effects.PlayAtUIViewport(id, viewport, Engine::Vec3(0));
}

Engine::Task<> PlayTintedOnUI(const Engine::Tracked& /*owner*/, IEffectsPlayer* effects, IUIMediator* ui, eEffects id,
                              Engine::Vec3 uiPoint, Engine::Color color) {
    const Engine::Ref<Engine::ParticleSystem> system =
        co_await effects->PlayAtUI(id, Engine::Vec2(ui->UIPointToScenePoint(uiPoint)), Engine::Vec3(0));
    if (!system) co_return;
    for (Engine::ParticleSystem* each :
         system->Self().FindAllInChildren<Engine::ParticleSystem>(Engine::Inactive::Include)) {
        each->StartColor = Engine::ColorRange::Constant(color);
    }
}

}  // namespace CodeBase
