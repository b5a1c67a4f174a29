#pragma once

#include <memory>

#include "common/Basics.h"
#include "engine/canvas/ViewportFitter.h"
#include "engine/scene/Scenes.h"
#include "ui/widgets/UIShowHide.h"

namespace CodeBase {

class IConfigsService;
class ISceneLoadService;
class ShopConfig;

/// Brings the shop's preview scene in beside the level while the shop is open, shows its camera in the preview
/// area and lifts the cover from the area once it has loaded; takes the scene out again as the shop closes.
class ShopPreviewAreaLoader final : public Component {
public:
    static void Describe(Fields<ShopPreviewAreaLoader>& fields) {
        fields("_bg", &ShopPreviewAreaLoader::_bg)("_area", &ShopPreviewAreaLoader::_area);
    }

    void Construct(IConfigsService& configsService, ISceneLoadService& sceneLoadService);

    /// Ends once the scene is gone, also when it was still loading; a second call ends with the first.
    Task<> UnloadPreviewScene();
    /// Null until the scene has loaded and after it is unloaded.
    Engine::Scene* PreviewScene() const { return _scene.Get(); }

private:
    void WhenStarted() override;
    void WhenDisabled() override;
    Task<> Load();
    Task<> StartUnload();

    Ref<UIShowHide> _bg;
    Ref<Engine::ViewportFitter> _area;
    std::shared_ptr<ShopConfig> _config;
    ISceneLoadService* _sceneLoadService = nullptr;
    Task<Ref<Engine::Scene>> _handle;
    Ref<Engine::Scene> _scene;
    Task<> _unload;
};

}  // namespace CodeBase
