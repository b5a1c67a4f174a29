/*
 * Clears what one run left in the runtime progress and sends the game back to LoadLevelState.
 * Entry settles the owed ad and lowers the curtain, the curtain's callback clears the run, and a
 * delay taken from the config then starts the load. Saved progress is only read here, for the
 * current level number.
 */
#include "app/states/ResetState.h"

#include "app/states/StateDelays.h"
#include "core/ads/IAdsService.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/scenes/ILoadingCurtain.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "ui/IUIMediator.h"

namespace CodeBase {

ResetState::ResetState(IGameStateMachine& gameStateMachine, IConfigsService& configsService,
                       ILoadingCurtain& loadingCurtain, IUIMediator& uiMediator,
                       IRuntimeProgressService& runtimeProgressService,
                       IPersistentProgressService& persistentProgressService, IAdsService& adsService,
                       IRoutineRunner& /*routineRunner*/)
    : _gameStateMachine(gameStateMachine),
      _configsService(configsService),
      _loadingCurtain(loadingCurtain),
      _uiMediator(uiMediator),
      _runtimeProgressService(runtimeProgressService),
      _persistentProgressService(persistentProgressService),
      _adsService(adsService) {}

void ResetState::Enter() {
    PlayerRuntimeProgress& runtime = _runtimeProgressService.PlayerProgress();
    // Before the last attempt is cleared below: the ads' rules read it.
    if (runtime.PlayInterstitialAtLoadLevelStateCounter > 0) {
        --runtime.PlayInterstitialAtLoadLevelStateCounter;
        _adsService.ShowInterstitial();
    }
    _loadingCurtain.Show([this] { ClearRun(); });
}

// Drops the pending delay, so a state that has been left cannot start a load later.
void ResetState::Exit() { StateDelays::Kill(*this); }

void ResetState::ClearRun() {
    _uiMediator.CloseCurrentMenu(true);
    PlayerRuntimeProgress& runtime = _runtimeProgressService.PlayerProgress();
    runtime.GemsCollectedPerRun.SetValue(0);
    runtime.DiamondsCollectedPerRun.SetValue(0);
    runtime.IsRVPlusLengthActive.SetValue(false);
    // The popup mark survives only while the same level is replayed: a mark of 7 stays on level 7,
    // but is set to 0 once the current level is 8.
    if (runtime.RVPlusLengthLastPopupLevel.Value() !=
        _persistentProgressService.PlayerProgress().CurrentLevelNumber.Value()) {
        runtime.RVPlusLengthLastPopupLevel.SetValue(0);
    }
    runtime.LastLevelAttemptData = {};
    // A failure's window reports these gems; they belong to the run that ended.
    runtime.LastGemsFinalReward = 0;
    StateDelays::After(*this, _configsService.GetConfig<GeneralConfig>()->ResetStateCurtainOnDuration,
                       [this] { _gameStateMachine.Enter<LoadLevelState>(); });
}

}  // namespace CodeBase
