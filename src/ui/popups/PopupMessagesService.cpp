/*
 * Turns a preset and a level point into a live popup. Play finds the preset, awaits its template,
 * places the instance and hands it to PopupMessage, which animates it. Nothing is instantiated
 * until both preset and template are there. Each popup's OnDestroyed leads back to Forget, which
 * keeps the registry to live popups.
 */
#include "ui/popups/PopupMessagesService.h"

#include <algorithm>

#include "common/scene/BoundsExtensions.h"
#include "common/transform/TransformExtensions.h"
#include "core/assets/IAssetsProvider.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/scene/Template.h"
#include "ui/IUIMediator.h"
#include "ui/popups/PopupMessage.h"

namespace CodeBase {

using Engine::Vec3;

Engine::Task<Engine::Ref<PopupMessage>> PopupMessagesService::Play(ePopupMessages id, Vec3 levelWorldPosition,
                                                                   std::string value, Vec3 up) {
    const auto configs = _configsService.GetConfig<PopupMessagesConfig>();
    const PopupMessageConfig* found = configs ? configs->Get(id) : nullptr;
    if (!found) throw Engine::Error("No popup message preset for {}", Engine::NameOf(id));
    // A copy: the preset outlives nothing that the load may change.
    const PopupMessageConfig config = *found;
    const std::shared_ptr<Engine::Template> source = co_await _assetsProvider.Load(config.Template);
    if (!source) throw Engine::Error("The template of popup message {} does not load", Engine::NameOf(id));

    Engine::Object& popup = Engine::Instantiate(*source);
    Vec3 position = levelWorldPosition;
    if (config.IsUI) {
        TransformExtensions::SetLayerRecursively(popup, LayerExtensions::GetLayer(configs->UILayer));
        popup.SetParent(&_uiMediator.WindowsContainer(), Engine::Keep::WorldPlacement);
        // A popup that keeps updating stays in level coordinates, since PopupMessage projects it
        // itself; converting here would project it twice. The offset below is therefore in level
        // space for it and in UI space for a fixed one.
        if (!config.KeepUpdatingPosition) position = _uiMediator.ScenePointToUIPoint(levelWorldPosition);
    }
    if (glm::dot(config.Offset, config.Offset) >= 1e-10f) position += config.Offset;
    popup.SetPosition(position);
    // A vector shorter than 0.00001 counts as zero, having no usable direction. The turn is
    // applied on top of the template's rotation.
    if (glm::dot(up, up) >= 1e-10f) popup.SetRotation(Engine::FromToRotation(popup.Up(), up) * popup.Rotation());

    PopupMessage* message = popup.Find<PopupMessage>();
    if (!message) message = &popup.Add<PopupMessage>();
    // Setup records the placement, so position and rotation must be final by now.
    message->Setup(_uiMediator, config, value);
    _registry.emplace_back(*message);
    message->OnDestroyed.Add(this, &PopupMessagesService::Forget);
    message->Play();
    co_return Engine::Ref<PopupMessage>(*message);
}

void PopupMessagesService::ClearAll() {
    for (auto popup = _registry.rbegin(); popup != _registry.rend(); ++popup) {
        if (*popup) (*popup)->Destroy();
    }
    // Destroyed objects go at the end of the frame, so Forget later finds nothing to erase.
    _registry.clear();
}

void PopupMessagesService::Forget(PopupMessage& popup) {
    std::erase_if(_registry, [&popup](const Engine::Ref<PopupMessage>& listed) { return listed == &popup; });
}

}  // namespace CodeBase
