/*
 * Swaps the reward group for the skin group, lets the silhouette fill, and then either opens the
 * skin-unlocked window or offers the continue button. ToNextSkinProgressStage starts the stage and
 * the fill calls back into FillEnded. Both ask NextSkinProgress afresh for the current level
 * number, so that number must stay the same while the stage runs.
 */
#include "menus/nextskin/NextSkinProgressStageActivator.h"

#include "common/rendering/TweenExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "menus/nextskin/NextSkinItems.h"
#include "menus/nextskin/NextSkinProgressUpdater.h"
#include "ui/widgets/UIShowHide.h"

namespace CodeBase {

void NextSkinProgressStageActivator::Construct(IPersistentProgressService& persistentProgress,
                                               IConfigsService& configsService, IUIMediator& uiMediator,
                                               IGameStateMachine& gameStateMachine,
                                               IRuntimeProgressService& runtimeProgress) {
    _persistentProgress = &persistentProgress;
    _shopConfig = configsService.GetConfig<ShopConfig>();
    _uiMediator = &uiMediator;
    _gameStateMachine = &gameStateMachine;
    _runtimeProgress = &runtimeProgress;
}

void NextSkinProgressStageActivator::WhenCreated() {
    // Inactive children are searched too, so the updater is found even while its group is hidden.
    _nextSkinProgressUpdater = _skinGroup->Self().FindInChildren<NextSkinProgressUpdater>(Engine::Inactive::Include);
}

// Hidden until FillEnded finds that the item was not reached.
void NextSkinProgressStageActivator::WhenStarted() { _continueButton->SetActive(false); }

void NextSkinProgressStageActivator::ToNextSkinProgressStage() {
    const int level = _persistentProgress->PlayerProgress().CurrentLevelNumber.Value();
    // Asked before the groups are swapped, so that no empty skin stage is shown.
    if (!NextSkinProgress::Of(*_shopConfig, level).Next) {
        _gameStateMachine->Enter<ResetState>();
        return;
    }
    _multipliersGroup->Hide(true);
    _skinGroup->Show(false);
    // The fill outlasts this call, so the callback holds a Ref and does nothing if the component
    // is gone by then.
    _nextSkinProgressUpdater->StartAnimation([self = Ref<NextSkinProgressStageActivator>(this)] {
        if (self) self->FillEnded();
    });
}

void NextSkinProgressStageActivator::FillEnded() {
    // A level left another way while the silhouette filled has nothing more to show.
    if (!_gameStateMachine->IsActiveExactly<CompletedGameState>()) return;
    const int level = _persistentProgress->PlayerProgress().CurrentLevelNumber.Value();
    // The same test that makes the updater's outline glow on, so the window opens for exactly the
    // fills that do.
    if (NextSkinProgress::Of(*_shopConfig, level).IsReached()) {
        TryOpenSkinUnlocked(*_shopConfig, *_persistentProgress, *_runtimeProgress, *_uiMediator, *_gameStateMachine);
        return;
    }
    _continueButton->SetActive(true);
    TweenExtensions::DOPopupAnimation(*_continueButton, 0.2f, 1.1f, 0);
}

}  // namespace CodeBase
