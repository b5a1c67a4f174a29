/*
 * Loads the game's scene behind the intro: the load waits on a task that InitializeHalvoSDK
 * completes, after switching on the SDK root.
 */
#include "sdk/startup/SDKStarter.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Halvoro {

void SDKStarter::Describe(Engine::Fields<SDKStarter>& fields) {
    fields("halvoSDK", &SDKStarter::_halvoSDK)("intro", &SDKStarter::_intro);
}

void SDKStarter::WhenStarted() {
    if (_intro) _intro->SetActive(false);
    _asyncOperation =
        Engine::World::Current().AllScenes().LoadAsync(GameScene, Engine::LoadMode::Single, _activation.AsTask());
    ShowIntro();
}

Engine::Task<> SDKStarter::ShowIntro() {
    if (_intro) _intro->SetActive(true);
    co_await Engine::Seconds(IntroSeconds);
    if (_intro) _intro->SetActive(false);
    InitializeHalvoSDK();
}

void SDKStarter::InitializeHalvoSDK() {
    _halvoSDK->SetActive(true);
    // Must precede the completion: a single-mode load replaces the current scene, and the root
    // would go with it.
    _halvoSDK->KeepAcrossLoads();
    _activation.Complete();
}

}  // namespace Halvoro
