#include "app/StandInServices.h"

#include <algorithm>

#include "core/configs/IConfigsService.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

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

Engine::Task<> UIMediator::Construct() {
    Engine::Object& root = Engine::World::Current().AllScenes().Active().CreateObject("UI");
    root.Add<Engine::CanvasRect>();
    root.Add<Engine::Canvas>();
    root.KeepAcrossLoads();
    _root = &root;
    return Done();
}

Engine::Task<Engine::Ref<UIWindow>> UIMediator::OpenWindowAsync(eUIWindows key, bool isMenu, bool) {
    Open(key, isMenu);
    return Done<Engine::Ref<UIWindow>>();
}

void UIMediator::Open(eUIWindows key, bool isMenu) {
    if (!_root) {
        Engine::Log::Error("Can't create menu - no ui root, instantiate ui root first.");
        return;
    }
    const Engine::TemplateRef window = _configsService.GetConfig<UIConfig>()->GetWindow(key);
    if (!window) return;
    if (isMenu) CloseCurrentMenu(true);
    Engine::Object& made = Engine::Instantiate(window, {.Parent = _root.Get()});
    _shown.push_back({key, &made});
    if (isMenu) _currentMenu = &made;
}

void UIMediator::CloseCurrentMenu(bool) {
    if (_currentMenu) _currentMenu->Destroy();
    _currentMenu = {};
}

void UIMediator::CloseAll(eUIWindows key, bool) {
    for (const Shown& shown : _shown) {
        if (shown.Key == key && shown.Window) shown.Window->Destroy();
    }
}

bool UIMediator::IsOpen(eUIWindows key) {
    std::erase_if(_shown, [](const Shown& shown) { return !shown.Window || shown.Window->IsPendingDestruction(); });
    return std::ranges::any_of(_shown, [key](const Shown& shown) { return shown.Key == key; });
}

Engine::Task<Engine::Ref<Engine::Object>> UIMediator::CreateTutorialFinger() {
    return Done<Engine::Ref<Engine::Object>>();
}
Engine::Object& UIMediator::WindowsContainer() {
    if (!_root) throw Engine::Error("There is no UI root");
    return *_root;
}
UIFlyingItems& UIMediator::FlyingItems() { throw Engine::Error("There are no flying icons"); }

}  // namespace CodeBase::StandIns
