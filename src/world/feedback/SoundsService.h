#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "core/configs/PresentationConfigs.h"
#include "core/feedback/ISoundsService.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace CodeBase {

/// Plays the game's sounds by id, each as its configuration entry says: on a new source that goes once it falls
/// silent, on the id's own source (where `Stop` reaches it), or on the one main source. It lives on a child of the
/// composition root, so it and every source below it outlast scene loads.
class SoundsService final : public Engine::Component, public ISoundsService {
public:
    static constexpr std::string_view MainAudioSourceName = "MainAudioSource";

    static void Describe(Engine::Fields<SoundsService>& fields) {
        fields("_mainAudioSource", &SoundsService::_mainAudioSource);
    }

    Engine::Task<> Construct(IAssetsProvider& assetsProvider, IPersistentProgressService& persistentProgressService,
                             IConfigsService& configsService) override;
    void PlaySound(eSounds soundID, float volumeMultiplier = 1) override;
    void Stop(eSounds soundID, bool destroy) override;
    Engine::Task<> Prewarm(eSounds soundID) override;

private:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    /// Throws, naming the id, when no entry has it.
    const SoundConfig& ConfigOf(eSounds soundID) const;
    Engine::Task<Clip> LoadClip(SoundConfig::ClipRef reference);
    Engine::Task<> Play(eSounds soundID, float volumeMultiplier);
    Engine::Task<> PrewarmAll();
    /// Checks at once, then every frame, and goes on while the service's object is inactive, so that no source is
    /// left behind.
    Engine::Task<> DestroyWhenSilent(Engine::Ref<Engine::AudioSource> source);

    Engine::AudioSource& NewSource(eSounds soundID);
    Engine::AudioSource& CachedSource(eSounds soundID);

    IAssetsProvider* _assetsProvider = nullptr;
    IPersistentProgressService* _persistentProgressService = nullptr;
    std::shared_ptr<SoundsConfig> _config;
    Engine::Ref<Engine::AudioSource> _mainAudioSource;
    std::map<eSounds, Engine::Ref<Engine::AudioSource>> _cachedSources;
};

}  // namespace CodeBase
