#pragma once

#include <memory>

#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

class EffectsConfig;
struct EffectConfig;

/// The effects of `EffectsConfig`, each made afresh from its template for every play. It keeps no instances: they
/// belong to the scene and end themselves, through their particle system's stop action or a timed destroyer.
/// Loaded templates stay in the assets provider's cache.
class EffectsPlayer final : public IEffectsPlayer, public Engine::Tracked {
public:
    /// On the UI an effect keeps the proportions of the level: a world unit of it spans this many canvas units, as
    /// on a canvas standing in the world.
    static constexpr float UIUnitsPerWorldUnit = 100;

    Engine::Task<> Construct(IAssetsProvider& assetsProvider, IConfigsService& configsService,
                             IUIMediator& uiMediator) override;

    void Play(eEffects id, Engine::Vec3 at, Engine::Vec3 direction) override;
    void Play(eEffects id, Engine::Vec3 at, Engine::Color color, Engine::Vec3 direction) override;
    PlayOperation PlayAsync(eEffects id, Engine::Vec3 at, Engine::Vec3 direction) override;
    PlayOperation PlayAsync(eEffects id, Engine::Vec3 at, Engine::Color color, Engine::Vec3 direction) override;
    PlayOperation PlayAtUIViewport(eEffects id, Engine::Vec2 viewportPosition, Engine::Vec3 direction) override;
    PlayOperation PlayAtUI(eEffects id, Engine::Vec2 sceneWorldPosition, Engine::Vec3 direction) override;
    Engine::Task<> Warmup(eEffects id) override;

private:
    /// Every entry marked for prewarming, strictly one after another.
    Engine::Task<> Warmup();
    /// The first entry of the id.
    const EffectConfig& GetConfig(eEffects id) const;
    /// `onUI` puts the instance under the UI's windows container, where the canvas draws it over the level.
    PlayOperation CreateParticlesSystemAndPlay(eEffects id, Engine::Vec3 at, Engine::Vec3 direction, bool onUI);
    static void ParticlesSystemSetColor(Engine::ParticleSystem& system, Engine::Color color);

    IAssetsProvider* _assetsProvider = nullptr;
    std::shared_ptr<EffectsConfig> _config;
    IUIMediator* _uiMediator = nullptr;
};

}  // namespace CodeBase
