#include "menus/shop/preview/ShopPreviewAreaLoader.h"

#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/scenes/ISceneLoadService.h"
#include "engine/base/Error.h"
#include "engine/canvas/ViewportFitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "ui/widgets/UIShowHide.h"

namespace CodeBase {

void ShopPreviewAreaLoader::Construct(IConfigsService& configsService, ISceneLoadService& sceneLoadService) {
    _config = configsService.GetConfig<ShopConfig>();
    if (!_config) throw Engine::Error("the shop has no configuration");
    _sceneLoadService = &sceneLoadService;
}

void ShopPreviewAreaLoader::WhenStarted() {
    if (_config->ShopPreviewScene) Load();
}

Task<> ShopPreviewAreaLoader::Load() {
    _handle = _sceneLoadService->Load(_config->ShopPreviewScene, Engine::LoadMode::Additive, {}, {});
    const Task<Ref<Engine::Scene>> handle = _handle;
    const Ref<Engine::Scene> scene = co_await handle;
    if (!_unload.IsEmpty() || !scene) co_return;
    _scene = scene;
    // The scene's camera waits disabled, so that it never draws over the whole screen before it has its area.
    if (Engine::Camera* camera = scene->Find<Engine::Camera>(Engine::Inactive::Include); camera && _area) {
        _area->Target = camera;
        camera->SetEnabled(true);
    }
    if (_bg && _bg->IsShown()) _bg->Hide(false);
}

Task<> ShopPreviewAreaLoader::UnloadPreviewScene() {
    if (_unload.IsEmpty()) _unload = StartUnload();
    return _unload;
}

Task<> ShopPreviewAreaLoader::StartUnload() {
    if (_handle.IsEmpty()) co_return;
    // The service's own routine, so that it outlives the window that asked for it.
    co_await _sceneLoadService->Unload(_handle);
}

void ShopPreviewAreaLoader::WhenDisabled() {
    if (_area) _area->Target = {};
    if (_unload.IsEmpty() && !_handle.IsEmpty()) _unload = _sceneLoadService->Unload(_handle);
}

}  // namespace CodeBase
