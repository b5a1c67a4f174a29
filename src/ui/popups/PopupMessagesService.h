#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "ui/popups/IPopupMessagesService.h"

namespace CodeBase {

class IAssetsProvider;
class IConfigsService;
class IUIMediator;

/// Makes popups from their presets, in the world or on the UI, and keeps every live one until it ends or
/// `ClearAll`.
class PopupMessagesService final : public IPopupMessagesService, public Engine::Tracked {
public:
    PopupMessagesService(IConfigsService& configsService, IAssetsProvider& assetsProvider, IUIMediator& uiMediator)
        : _configsService(configsService), _assetsProvider(assetsProvider), _uiMediator(uiMediator) {}

    /// Fails, creating nothing, for an id without a preset or a template that does not load.
    Engine::Task<Engine::Ref<PopupMessage>> Play(ePopupMessages id, Engine::Vec3 levelWorldPosition, std::string value,
                                                 Engine::Vec3 up) override;
    void ClearAll() override;

    std::size_t Count() const { return _registry.size(); }

private:
    void Forget(PopupMessage& popup);

    IConfigsService& _configsService;
    IAssetsProvider& _assetsProvider;
    IUIMediator& _uiMediator;
    std::vector<Engine::Ref<PopupMessage>> _registry;  ///< In creation order.
};

}  // namespace CodeBase
