/*
 * Chooses an audio source for each sound id and plays the entry's clip on it with the entry's
 * volume and pitch. Construct runs first, since the other calls rely on the services,
 * configuration and main source it sets up. PlaySound checks the player's sound toggle and starts
 * Play without waiting; Play looks up the entry, loads the clip and only then picks the source.
 * Play and Stop share the sources kept per id in _cachedSources, while one-off sources are watched
 * until they fall silent.
 */
#include "world/feedback/SoundsService.h"

#include <algorithm>

#include "core/assets/IAssetsProvider.h"
#include "core/configs/IConfigsService.h"
#include "core/save/PersistentProgressService.h"
#include "engine/base/Error.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace CodeBase {

Engine::Task<> SoundsService::Construct(IAssetsProvider& assetsProvider,
                                        IPersistentProgressService& persistentProgressService,
                                        IConfigsService& configsService) {
    _assetsProvider = &assetsProvider;
    _persistentProgressService = &persistentProgressService;
    _config = configsService.GetConfig<SoundsConfig>();
    // A source already assigned through the described field is kept; a child is made only when
    // there is none.
    if (!_mainAudioSource) {
        _mainAudioSource = Self().CreateChild(std::string(MainAudioSourceName)).Add<Engine::AudioSource>();
    }
    // Last, because loading needs both the provider and the configuration set above.
    co_await PrewarmAll();
}

void SoundsService::PlaySound(eSounds soundID, float volumeMultiplier) {
    if (!_persistentProgressService->PlayerProgress().SoundToggle.Value() || soundID == eSounds::None) return;
    // Fire and forget: a missing entry or a failed load ends the play, and the engine logs it.
    Play(soundID, volumeMultiplier);
}

void SoundsService::Stop(eSounds soundID, bool destroy) {
    const auto cached = _cachedSources.find(soundID);
    // Only ids with a source of their own are found here; sounds on the main source or on one-off
    // sources play on.
    if (cached == _cachedSources.end()) return;
    if (Engine::AudioSource* source = cached->second.Get()) {
        source->Stop();
        if (destroy) source->Self().Destroy();
    }
    // Without destroy, the entry and its silent source stay for the next play of the id.
    if (destroy) _cachedSources.erase(cached);
}

Engine::Task<> SoundsService::Prewarm(eSounds soundID) {
    const SoundConfig& config = ConfigOf(soundID);
    co_await LoadClip(config.AudioClip(Engine::Rng()));
}

const SoundConfig& SoundsService::ConfigOf(eSounds soundID) const {
    const auto& configs = _config->AllConfigs();
    const auto found = std::ranges::find(configs, soundID, &SoundConfig::ID);
    if (found == configs.end()) {
        throw Engine::Error("SoundsService: there is no config for the sound {}", Engine::NameOf(soundID));
    }
    return *found;
}

Engine::Task<SoundsService::Clip> SoundsService::LoadClip(SoundConfig::ClipRef reference) {
    Clip clip = co_await _assetsProvider->Load(reference);
    if (!clip) throw Engine::Error("SoundsService: {} is not a sound", reference.Address);
    co_return clip;
}

Engine::Task<> SoundsService::Play(eSounds soundID, float volumeMultiplier) {
    const SoundConfig& config = ConfigOf(soundID);
    // A loop kind keeps to its own source, where `Stop` reaches it, at its full volume.
    const bool isCached = config.Loop || config.IsCachedSourcePlaybackType();
    // A loop ignores the caller's multiplier: with an entry volume of 0.8 and a multiplier of 0.5
    // it plays at 0.8, any other sound at 0.4.
    if (config.Loop) volumeMultiplier = 1;
    // The entry outlives the load: the record keeps it for the life of the game.
    const Clip clip = co_await LoadClip(config.AudioClip(Engine::Rng()));
    const float volume = config.Volume(Engine::Rng()) * volumeMultiplier;
    const float pitch = config.Pitch(Engine::Rng());

    // The cached choice wins, so a looping entry set to the new-source type still gets the id's
    // own source.
    if (!isCached && config.IsNewSourcePlaybackType()) {
        Engine::AudioSource& source = NewSource(soundID);
        source.SetClip(clip);
        source.SetVolume(volume);
        source.SetPitch(pitch);
        // Must come before DestroyWhenSilent, which checks at once and would destroy a source that
        // is not yet playing.
        source.Play();
        DestroyWhenSilent(source);
        co_return;
    }
    Engine::AudioSource& source = isCached ? CachedSource(soundID) : *_mainAudioSource;
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.PlayOneShot(clip);
}

Engine::Task<> SoundsService::PrewarmAll() {
    for (const SoundConfig& config : _config->AllConfigs()) {
        if (config.Prewarm) co_await LoadClip(config.AudioClip(Engine::Rng()));
    }
}

// Takes a ref, not a reference, because the source may be destroyed during any wait; an empty ref
// ends the loop and skips the destruction.
Engine::Task<> SoundsService::DestroyWhenSilent(Engine::Ref<Engine::AudioSource> source) {
    while (source && source->IsPlaying()) co_await Engine::NextFrame().EvenIfInactive();
    if (source) source->Self().Destroy();
}

Engine::AudioSource& SoundsService::NewSource(eSounds soundID) {
    return Self().CreateChild(Engine::NameOf(soundID)).Add<Engine::AudioSource>();
}

Engine::AudioSource& SoundsService::CachedSource(eSounds soundID) {
    // The lookup inserts an empty ref for a new id; that one, or one whose source is gone, is
    // filled with a new source, so each id keeps at most one entry.
    Engine::Ref<Engine::AudioSource>& cached = _cachedSources[soundID];
    if (!cached) cached = NewSource(soundID);
    return *cached;
}

}  // namespace CodeBase
