/*
 * Turns an effect id into a playing particle instance. Construct comes first: it stores the
 * services, takes the configuration and loads the templates marked for prewarming. The Play
 * overloads start the matching PlayAsync and drop its task. The plain, coloured and UI forms all
 * go through CreateParticlesSystemAndPlay, which finds the entry, loads its template, places an
 * instance and starts it; the UI forms convert their point through the UI mediator beforehand.
 */
#include "world/feedback/EffectsPlayer.h"

#include <algorithm>

#include "core/assets/IAssetsProvider.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/base/Error.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "ui/IUIMediator.h"

namespace CodeBase {

using Engine::ParticleSystem;
using Engine::Ref;
using Engine::Vec2;
using Engine::Vec3;

Engine::Task<> EffectsPlayer::Construct(IAssetsProvider& assetsProvider, IConfigsService& configsService,
                                        IUIMediator& uiMediator) {
    _assetsProvider = &assetsProvider;
    _uiMediator = &uiMediator;
    // Without the record every id fails as one without an entry does; the configs service has logged it.
    _config = configsService.GetConfig<EffectsConfig>();
    if (!_config) _config = std::make_shared<EffectsConfig>();
    co_await Warmup();
}

void EffectsPlayer::Play(eEffects id, Vec3 at, Vec3 direction) { PlayAsync(id, at, direction); }

void EffectsPlayer::Play(eEffects id, Vec3 at, Engine::Color color, Vec3 direction) {
    PlayAsync(id, at, color, direction);
}

IEffectsPlayer::PlayOperation EffectsPlayer::PlayAsync(eEffects id, Vec3 at, Vec3 direction) {
    return CreateParticlesSystemAndPlay(id, at, direction, false);
}

IEffectsPlayer::PlayOperation EffectsPlayer::PlayAsync(eEffects id, Vec3 at, Engine::Color color, Vec3 direction) {
    // The colour can only be set after the load, when the instance exists. It is written to the
    // instance's systems, and the caller gets the system back already coloured.
    const Ref<ParticleSystem> system = co_await CreateParticlesSystemAndPlay(id, at, direction, false);
    ParticlesSystemSetColor(*system, color);
    co_return system;
}

IEffectsPlayer::PlayOperation EffectsPlayer::PlayAtUIViewport(eEffects id, Vec2 viewportPosition, Vec3 direction) {
    return CreateParticlesSystemAndPlay(id, _uiMediator->ViewportPointToUIPoint(viewportPosition), direction, true);
}

IEffectsPlayer::PlayOperation EffectsPlayer::PlayAtUI(eEffects id, Vec2 sceneWorldPosition, Vec3 direction) {
    return CreateParticlesSystemAndPlay(id, _uiMediator->ScenePointToUIPoint(Vec3(sceneWorldPosition, 0)), direction,
                                        true);
}

Engine::Task<> EffectsPlayer::Warmup(eEffects id) { co_await _assetsProvider->Load(GetConfig(id).Template); }

Engine::Task<> EffectsPlayer::Warmup() {
    for (const EffectConfig& entry : _config->AllConfigs()) {
        if (entry.Prewarm) co_await _assetsProvider->Load(entry.Template);
    }
}

const EffectConfig& EffectsPlayer::GetConfig(eEffects id) const {
    // Tells a play that came before Construct apart from an id that has no entry; after Construct,
    // _config is never null.
    if (!_config)
        throw Engine::Error("The effect {} was asked for before the effects were prepared", Engine::NameOf(id));
    const std::vector<EffectConfig>& entries = _config->AllConfigs();
    const auto found = std::ranges::find(entries, id, &EffectConfig::ID);
    if (found == entries.end()) throw Engine::Error("There is no effect {} in EffectsConfig", Engine::NameOf(id));
    return *found;
}

IEffectsPlayer::PlayOperation EffectsPlayer::CreateParticlesSystemAndPlay(eEffects id, Vec3 at, Vec3 direction,
                                                                          bool onUI) {
    // A local copy, since the set-up below still needs the address for its error text after the
    // load has been awaited.
    const Engine::TemplateRef reference = GetConfig(id).Template;
    const std::shared_ptr<Engine::Template> effect = co_await _assetsProvider->Load(reference);
    Engine::Object* parent = onUI ? &_uiMediator->WindowsContainer() : nullptr;
    Engine::Placement placement{.Parent = parent, .Position = at};
    // A zero vector has no direction to look along, so the rotation is then left unset.
    if (glm::dot(direction, direction) > 0) placement.Rotation = Engine::LookRotation(direction, Engine::Axis::Up);
    // Capturing by reference relies on the set-up running inside Instantiate, while these locals
    // are alive; it must not be stored for later.
    placement.SetUp = [&](Engine::Object& instance) {
        // Thrown before any hook runs, so that nothing of it is left.
        if (!instance.Find<ParticleSystem>()) {
            throw Engine::DataError("{}: the effect {} has no particle system on its root", reference.Address,
                                    Engine::NameOf(id));
        }
        // Multiplies the template's own scale instead of replacing it: a scale of 0.5 becomes 50
        // on the UI.
        if (parent) instance.SetLocalScale(instance.LocalScale() * UIUnitsPerWorldUnit);
    };
    ParticleSystem& system = Engine::Instantiate(*effect, placement).Get<ParticleSystem>();
    system.Play();
    co_return Ref<ParticleSystem>(&system);
}

void EffectsPlayer::ParticlesSystemSetColor(ParticleSystem& system, Engine::Color color) {
    // Inactive children are included, so a part of the effect that is switched on later has the
    // colour too.
    for (ParticleSystem* each : system.Self().FindAllInChildren<ParticleSystem>(Engine::Inactive::Include)) {
        each->StartColor = Engine::ColorRange::Constant(color);
    }
}

}  // namespace CodeBase
