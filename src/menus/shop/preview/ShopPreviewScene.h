#pragma once

#include <memory>

#include "common/Basics.h"
#include "core/ShopItem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace CodeBase {

class IConfigsService;
class IInputService;
class IPersistentProgressService;
class IRuntimeProgressService;
class ShopConfig;

/// Gives the preview the look of the selected item's way of unlocking: the camera's background, the highlight
/// behind the figure and, for some, an effect.
class ShopPreviewSceneVisualsSwitcher final : public Component {
public:
    static void Describe(Fields<ShopPreviewSceneVisualsSwitcher>& fields) {
        fields("_camera", &ShopPreviewSceneVisualsSwitcher::_camera)(
            "_highlightSprite", &ShopPreviewSceneVisualsSwitcher::_highlightSprite);
    }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgress,
                   IRuntimeProgressService& runtimeProgress);

    /// Null while the look has no effect.
    Object* CurrentVFX() const { return _currentVFX.Get(); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void SelectionChanged(eShopItem item);

    Ref<Engine::Camera> _camera;
    Ref<Engine::SpriteRenderer> _highlightSprite;
    Ref<Object> _currentVFX;
    std::shared_ptr<ShopConfig> _config;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
};

/// Frames the figure for the characters' tab and its stilts for the stilts' tab.
class ShopPreviewCamerasSwitcher final : public Component {
public:
    static void Describe(Fields<ShopPreviewCamerasSwitcher>& fields) {
        fields("_charactersCamera", &ShopPreviewCamerasSwitcher::_charactersCamera)(
            "_stiltsCamera", &ShopPreviewCamerasSwitcher::_stiltsCamera);
    }

    void Construct(IConfigsService& configsService, IRuntimeProgressService& runtimeProgress);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void SelectionChanged(eShopItem item);

    Ref<Engine::VirtualCamera> _charactersCamera;
    Ref<Engine::VirtualCamera> _stiltsCamera;
    std::shared_ptr<ShopConfig> _config;
    IRuntimeProgressService* _runtimeProgress = nullptr;
};

/// Turns its object about its own up axis as the pointer drags across the preview, and lets it coast to a stop.
/// A drag that begins on the UI turns nothing until the pointer is pressed again off it.
class PreviewObjectRotator final : public Component {
public:
    static void Describe(Fields<PreviewObjectRotator>&) {}

    void Construct(IConfigsService& configsService, IInputService& inputService);

    /// Degrees a frame.
    float LastDelta() const { return _lastDelta; }

private:
    void EveryFrame() override;

    float _lastDelta = 0;
    bool _isPressedOverUI = false;
    std::shared_ptr<ShopConfig> _config;
    IInputService* _inputService = nullptr;
};

}  // namespace CodeBase
