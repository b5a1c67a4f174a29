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

}  // namespace

Engine::Task<Engine::Ref<Character>> CharacterFactory::CreatePlayer(int) { return Done<Engine::Ref<Character>>(); }
Engine::Task<Engine::Ref<Character>> CharacterFactory::CreateBot(eShopItem, eShopItem, int) {
    return Done<Engine::Ref<Character>>();
}

}  // namespace CodeBase::StandIns
