#pragma once

#include <memory>

#include "common/Basics.h"
#include "engine/canvas/CanvasRect.h"

namespace Engine {
class CanvasGroup;
}

namespace CodeBase {

class IConfigsService;
class IPersistentProgressService;
class IRuntimeProgressService;
class ShopConfig;
class ShopItemFacade;

/// Over the main menu once the first item given by level is won: dims all but the shop button, until the shop has
/// been opened.
class ShopButtonTutorialWindowActivator final : public Component {
public:
    static void Describe(Fields<ShopButtonTutorialWindowActivator>&) {}

    void Construct(IRuntimeProgressService& runtimeProgress) { _runtimeProgress = &runtimeProgress; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;

    IRuntimeProgressService* _runtimeProgress = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
};

/// In the first shop opened after the main menu's lesson: dims all but the cell of the item won, until it is worn,
/// and then all but the close button. It closes at once, showing nothing, when there is no lesson to give: the
/// item is already worn, cannot be worn yet, or is not on the tab shown.
class ShopTutorialWindowActivator final : public Component {
public:
    static void Describe(Fields<ShopTutorialWindowActivator>& fields) {
        fields("_cutout", &ShopTutorialWindowActivator::_cutout)("_closeButton",
                                                                 &ShopTutorialWindowActivator::_closeButton);
    }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgress,
                   IRuntimeProgressService& runtimeProgress);

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Task<> Run(Ref<ShopItemFacade> cell);
    /// The cell of the item to wear, or null when there is nothing to teach.
    ShopItemFacade* LessonCell() const;
    void Open();
    void CloseNow();
    /// Puts the hole over the target, whatever its size and scale.
    void PlaceCutout(const Engine::CanvasRect& target);

    Ref<Engine::CanvasRect> _cutout;
    Ref<Engine::CanvasRect> _closeButton;
    std::shared_ptr<ShopConfig> _shop;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace CodeBase
