#pragma once

#include <memory>

#include "common/Basics.h"
#include "menus/nextskin/NextSkinProgressUpdater.h"
#include "ui/widgets/UIShowHide.h"

namespace CodeBase {

class IConfigsService;
class IGameStateMachine;
class IPersistentProgressService;
class IRuntimeProgressService;
class IUIMediator;
class NextSkinProgressUpdater;
class ShopConfig;
class UIShowHide;

/// The Completed window's second stage, once the reward has arrived: the reward part gives way to the next shop
/// item's silhouette, which fills with the level just won. A full silhouette opens the skin-unlocked window; any
/// other shows the continue button. Without an item ahead the level moves on at once.
class NextSkinProgressStageActivator final : public Component {
public:
    static void Describe(Fields<NextSkinProgressStageActivator>& fields) {
        using Self = NextSkinProgressStageActivator;
        fields("_multipliersGroup", &Self::_multipliersGroup)("_skinGroup", &Self::_skinGroup)("_continueButton",
                                                                                               &Self::_continueButton);
    }

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService,
                   IUIMediator& uiMediator, IGameStateMachine& gameStateMachine,
                   IRuntimeProgressService& runtimeProgress);

    void ToNextSkinProgressStage();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void FillEnded();

    Ref<UIShowHide> _multipliersGroup;
    Ref<UIShowHide> _skinGroup;
    Ref<Object> _continueButton;
    IPersistentProgressService* _persistentProgress = nullptr;
    std::shared_ptr<ShopConfig> _shopConfig;
    IUIMediator* _uiMediator = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    Ref<NextSkinProgressUpdater> _nextSkinProgressUpdater;
};

}  // namespace CodeBase
