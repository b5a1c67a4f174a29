#include "app/StandInServices.h"

#include "engine/base/Error.h"

namespace CodeBase::StandIns {

void AdsService::ShowInterstitial(Callback, Callback onFinished, Callback) {
    if (onFinished) onFinished();
}

Engine::Task<bool> AdsService::ShowInterstitialAsync(Callback, Callback onFinished, Callback) {
    if (onFinished) onFinished();
    Engine::Completion<bool> done;
    done.Complete(true);
    return done.AsTask();
}

void AdsService::ShowRewardVideo(eRV, Callback, Callback, Callback, Callback onFailed) {
    if (onFailed) onFailed();
}

namespace {

template <class T>
Engine::Task<T> Done(T value = {}) {
    Engine::Completion<T> done;
    done.Complete(std::move(value));
    return done.AsTask();
}

Engine::Task<> Done() {
    Engine::Completion<> done;
    done.Complete();
    return done.AsTask();
}

}  // namespace

Engine::Task<> EffectsPlayer::Construct(IAssetsProvider&, IConfigsService&, IUIMediator&) { return Done(); }
IEffectsPlayer::PlayOperation EffectsPlayer::PlayAsync(eEffects, Engine::Vec3, Engine::Vec3) {
    return Done<Engine::Ref<Engine::ParticleSystem>>();
}
IEffectsPlayer::PlayOperation EffectsPlayer::PlayAsync(eEffects, Engine::Vec3, Engine::Color, Engine::Vec3) {
    return Done<Engine::Ref<Engine::ParticleSystem>>();
}
IEffectsPlayer::PlayOperation EffectsPlayer::PlayAtUIViewport(eEffects, Engine::Vec2, Engine::Vec3) {
    return Done<Engine::Ref<Engine::ParticleSystem>>();
}
IEffectsPlayer::PlayOperation EffectsPlayer::PlayAtUI(eEffects, Engine::Vec2, Engine::Vec3) {
    return Done<Engine::Ref<Engine::ParticleSystem>>();
}
Engine::Task<> EffectsPlayer::Warmup(eEffects) { return Done(); }

Engine::Task<Engine::Ref<CameraRigSetup>> GameFactory::CreteCameraRigSetup() {
    return Done<Engine::Ref<CameraRigSetup>>();
}
Engine::Task<Engine::Ref<StepHelper>> GameFactory::CreteStepHelper() { return Done<Engine::Ref<StepHelper>>(); }
Engine::Task<Engine::Ref<FlagAnimations>> GameFactory::CreateFlag(Engine::Vec3) {
    return Done<Engine::Ref<FlagAnimations>>();
}

Engine::Task<Engine::Ref<Character>> CharacterFactory::CreatePlayer(int) { return Done<Engine::Ref<Character>>(); }
Engine::Task<Engine::Ref<Character>> CharacterFactory::CreateBot(eShopItem, eShopItem, int) {
    return Done<Engine::Ref<Character>>();
}

}  // namespace CodeBase::StandIns
