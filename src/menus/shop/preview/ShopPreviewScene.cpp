/*
 * Drives the surroundings of the shop's preview: background colours and effect, the camera in
 * charge, and the turning of the model by dragging. The first two follow CurrentSelectedShopItemID
 * through listeners added in WhenEnabled and removed in WhenDisabled, so they react to changes and
 * set nothing up at start. The rotator ignores the selection and reads the pointer every frame.
 * Each component gets its services in Construct, which has to come before it is enabled or
 * updated, and a missing shop configuration throws there.
 */
#include "menus/shop/preview/ShopPreviewScene.h"

#include <algorithm>

#include "common/transform/TransformExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/input/IInputService.h"
#include "core/progress/PlayerProgress.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/base/Error.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"
#include "menus/shop/preview/ShopPreviewRules.h"

namespace CodeBase {
namespace {

std::shared_ptr<ShopConfig> RequiredShopConfig(IConfigsService& configsService) {
    std::shared_ptr<ShopConfig> config = configsService.GetConfig<ShopConfig>();
    if (!config) throw Engine::Error("the shop has no configuration");
    return config;
}

}  // namespace

void ShopPreviewSceneVisualsSwitcher::Construct(IConfigsService& configsService,
                                                IPersistentProgressService& persistentProgress,
                                                IRuntimeProgressService& runtimeProgress) {
    _config = RequiredShopConfig(configsService);
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
}

void ShopPreviewSceneVisualsSwitcher::WhenEnabled() {
    _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.OnChanged.Add(
        this, &ShopPreviewSceneVisualsSwitcher::SelectionChanged);
}

void ShopPreviewSceneVisualsSwitcher::WhenDisabled() {
    _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.OnChanged.Remove(
        this, &ShopPreviewSceneVisualsSwitcher::SelectionChanged);
}

// Picks the look from the item's unlock type if the rules let it show, else from None. For a
// locked Random item the type becomes None, so the None entry is used, or the Random one where
// None has no entry; with neither, it throws before anything in the scene has changed.
void ShopPreviewSceneVisualsSwitcher::SelectionChanged(eShopItem item) {
    const std::shared_ptr<ItemConfig> itemConfig = _config->GetItemConfigByID(item);
    if (!itemConfig) return;
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    const ShopItemData* record = progress.ShopItemsData.TryGetByID(item);
    const bool isUnlocked = record && record->IsUnlocked.Value();
    const eShopUnlockType type =
        ShopPreviewRules::IsLookShown(*itemConfig, isUnlocked, progress.CurrentLevelNumber.Value())
            ? itemConfig->UnlockType
            : eShopUnlockType::None;
    const PreviewSceneVisualsConfig* visuals = ShopPreviewRules::VisualsFor(*_config, type);
    if (!visuals) throw Engine::Error("the shop's configuration has no preview look for {}", Engine::NameOf(type));

    // Quick selections would otherwise leave several fades writing to the same colours.
    Tweens().Kill();
    const Engine::Ease ease = _config->BackgroundSwitchEasing.value_or(Engine::Ease::OutQuad);
    const float duration = _config->BackgroundSwitchDuration;
    // The camera and the highlight are both optional; a scene without one of them still switches
    // the rest. The getter reads the present background, so the new fade starts from whatever
    // colour is there.
    if (Engine::Camera* camera = _camera.Get()) {
        Tweens()
            .To([camera] { return camera->Background; }, [camera](Color color) { camera->Background = color; },
                visuals->BackgroundColor, duration)
            .SetEase(ease)
            .SetTarget(*camera);
    }
    if (Engine::SpriteRenderer* highlight = _highlightSprite.Get()) {
        Tweens()
            .Property(*highlight, &Engine::SpriteRenderer::GetColor, &Engine::SpriteRenderer::SetColor,
                      visuals->BackgroundHighlightColor, duration)
            .SetEase(ease);
    }

    // The old effect goes before the new one comes, and the reference is cleared because a look
    // may have no effect at all.
    if (Object* old = _currentVFX.Get()) TransformExtensions::DestroyObject(*old);
    _currentVFX = {};
    if (visuals->VFX) {
        Object& effect = Engine::Instantiate(visuals->VFX, {.Parent = &Self()});
        // The effect takes over this object's layer for all its parts, so that it is drawn by the
        // same cameras as this object.
        TransformExtensions::SetLayerRecursively(effect, Self().Layer());
        _currentVFX = effect;
    }
}

void ShopPreviewCamerasSwitcher::Construct(IConfigsService& configsService, IRuntimeProgressService& runtimeProgress) {
    _config = RequiredShopConfig(configsService);
    _runtimeProgress = &runtimeProgress;
}

void ShopPreviewCamerasSwitcher::WhenEnabled() {
    _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.OnChanged.Add(
        this, &ShopPreviewCamerasSwitcher::SelectionChanged);
}

void ShopPreviewCamerasSwitcher::WhenDisabled() {
    _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.OnChanged.Remove(
        this, &ShopPreviewCamerasSwitcher::SelectionChanged);
}

// Raises one virtual camera to priority 1 and lowers the other to 0, so the two never tie. Items
// of every tab but Stilts use the characters' camera, and an item without a tab changes nothing.
void ShopPreviewCamerasSwitcher::SelectionChanged(eShopItem item) {
    const ShopTabConfig* tab = _config->GetTabConfigByItemID(item);
    if (!tab) return;
    const bool isStilts = tab->UID == eShopTab::Stilts;
    _stiltsCamera->Priority = isStilts ? 1 : 0;
    _charactersCamera->Priority = isStilts ? 0 : 1;
}

void PreviewObjectRotator::Construct(IConfigsService& configsService, IInputService& inputService) {
    _config = RequiredShopConfig(configsService);
    _inputService = &inputService;
}

// Keeps the last turn in _lastDelta: dragging sets it, damping shrinks it each frame, and after
// release the model coasts to rest.
void PreviewObjectRotator::EveryFrame() {
    // A press that begins over the UI is remembered until release, so sliding off a button onto
    // the model does not turn it. Release is looked at second, so a press and release within one
    // frame leave the mark cleared.
    if (_inputService->PointerDownPerformed() && _inputService->IsPointerOverUI()) _isPressedOverUI = true;
    if (_inputService->PointerUpPerformed()) _isPressedOverUI = false;
    if (_inputService->PointerPressed() && !_isPressedOverUI) {
        // Must not be negative, since std::clamp needs its lower bound to be no greater than its
        // upper one. With a limit of 10 and a multiplier of 0.5, a pointer move of 30 gives -15,
        // which is cut to -10. Holding the pointer still gives 0 and stops the spin.
        const float most = _config->PreviewObjectRotationMaxDelta;
        _lastDelta =
            std::clamp(-_inputService->PointerDelta().x * _config->PreviewObjectRotationDeltaMultiplier, -most, most);
    }
    // With a damping of 5 and a frame of 0.02 seconds the factor is 0.9, so a turn of 10 becomes
    // 9. The clamp keeps the factor from going below 0 on a long frame, which would turn the model
    // backwards.
    _lastDelta *= 1 - std::clamp(Time().Delta() * _config->PreviewObjectRotationDeltaDamping, 0.0f, 1.0f);
    // Multiplying on the right turns the model about its own y axis, on top of the rotation it
    // already has.
    Self().SetLocalRotation(Self().LocalRotation() * Engine::Euler(Vec3(0, _lastDelta, 0)));
}

}  // namespace CodeBase
