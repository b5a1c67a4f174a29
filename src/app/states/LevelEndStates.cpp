#include "app/states/LevelEndStates.h"

#include "app/states/StateDelays.h"
#include "character/Character.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/rateus/IRateUsOpener.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "ui/IUIMediator.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

namespace {

/// Two bursts from either side of the screen, 0.2 s of real time apart. Not cancelled with the state: the second
/// may still go off over the window.
Engine::Task<> PlayConfetti(const Engine::Tracked& /*owner*/, IEffectsPlayer* effectsPlayer) {
    co_await Engine::UnscaledSeconds(0.2f);
    co_await effectsPlayer->PlayAtUIViewport(eEffects::ConfettiBlast, {0.35f, 0.7f}, {});
    co_await Engine::UnscaledSeconds(0.2f);
    co_await effectsPlayer->PlayAtUIViewport(eEffects::ConfettiBlast, {0.65f, 0.7f}, {});
}

int CurrentLevel(IPersistentProgressService& progress) { return progress.PlayerProgress().CurrentLevelNumber.Value(); }

}  // namespace

EndSequenceGameState::EndSequenceGameState(IGameStateMachine& gameStateMachine, IGameRegistry& gameRegistry,
                                           IGameFactory& gameFactory, IEffectsPlayer& effectsPlayer)
    : _gameStateMachine(gameStateMachine),
      _gameRegistry(gameRegistry),
      _gameFactory(gameFactory),
      _effectsPlayer(effectsPlayer) {}

void EndSequenceGameState::Enter() {
    if (const Engine::Ref<Character> player = _gameRegistry.MainCharacter()) {
        player->OnDead.Add(this, &EndSequenceGameState::MainCharacter_OnDead);
    }
}

void EndSequenceGameState::Exit() {
    StateDelays::Kill(*this);
    if (const Engine::Ref<Character> player = _gameRegistry.MainCharacter()) {
        player->OnDead.Remove(this, &EndSequenceGameState::MainCharacter_OnDead);
    }
}

void EndSequenceGameState::MainCharacter_OnDead() { _gameStateMachine.Enter<CompletedGameState>(); }

CompletedGameState::CompletedGameState(IGameStateMachine& gameStateMachine, IUIMediator& uiMediator,
                                       ISoundsService& soundsService, IConfigsService& configsService,
                                       IVibrationsService& vibrationsService,
                                       IPersistentProgressService& persistentProgressService,
                                       IRuntimeProgressService& runtimeProgressService,
                                       IAnalyticsService& analyticsService, IRateUsOpener& rateUsOpener,
                                       IEffectsPlayer& effectsPlayer)
    : _gameStateMachine(gameStateMachine),
      _uiMediator(uiMediator),
      _soundsService(soundsService),
      _configsService(configsService),
      _vibrationsService(vibrationsService),
      _persistentProgressService(persistentProgressService),
      _runtimeProgressService(runtimeProgressService),
      _analyticsService(analyticsService),
      _rateUsOpener(rateUsOpener),
      _effectsPlayer(effectsPlayer) {}

void CompletedGameState::Enter() {
    StateDelays::Kill(*this);
    _vibrationsService.Trigger(eVibrations::FinishEnter);
    _soundsService.PlaySound(eSounds::Completed, 1);
    static_cast<void>(PlayConfetti(*this, &_effectsPlayer));
    PlayerRuntimeProgress& runtime = _runtimeProgressService.PlayerProgress();
    runtime.LastLevelAttemptData = {CurrentLevel(_persistentProgressService), false};
    ReactiveInt& completed =
        _persistentProgressService.PlayerProgress().MissionsProgress.AccessMissionProgress(eMissions::CompleteLevels);
    completed.SetValue(completed.Value() + 1);
    _persistentProgressService.SavePlayerProgress();
    if (std::exchange(runtime.DebugLevelsSwitchTrigger, false)) {
        OpenWindow();
    } else {
        StateDelays::Kill(*this);
        StateDelays::After(*this, _configsService.GetConfig<GeneralConfig>()->OpenCompletedWindowDelay,
                           [this] { OpenWindow(); });
    }
}

void CompletedGameState::Exit() {
    PlayerRuntimeProgress& runtime = _runtimeProgressService.PlayerProgress();
    ++runtime.PlayInterstitialAtLoadLevelStateCounter;
    _analyticsService.SendProgressionEvent(eAnalyticsProgressionEvent::LevelWin,
                                           CurrentLevel(_persistentProgressService), runtime.LastGemsFinalReward);
    _persistentProgressService.PlayerProgress().IncrementLevelNumber();
    _persistentProgressService.SavePlayerProgress();
    StateDelays::Kill(*this);
}

void CompletedGameState::OpenWindow() {
    if (!_rateUsOpener.TryOpen([this] { ShowCompletedWindow(); })) ShowCompletedWindow();
}

void CompletedGameState::ShowCompletedWindow() {
    _uiMediator.OpenWindow(eUIWindows::Completed, true, false);
    _soundsService.PlaySound(eSounds::Reward, 1);
    _vibrationsService.Trigger(eVibrations::CompletedWindowOpen);
}

FailedGameState::FailedGameState(IGameStateMachine& gameStateMachine, IUIMediator& uiMediator,
                                 ISoundsService& soundsService, IConfigsService& configsService,
                                 IVibrationsService& vibrationsService,
                                 IPersistentProgressService& persistentProgressService,
                                 IRuntimeProgressService& runtimeProgressService, IAnalyticsService& analyticsService,
                                 IEffectsPlayer& effectsPlayer)
    : _gameStateMachine(gameStateMachine),
      _uiMediator(uiMediator),
      _soundsService(soundsService),
      _configsService(configsService),
      _vibrationsService(vibrationsService),
      _persistentProgressService(persistentProgressService),
      _runtimeProgressService(runtimeProgressService),
      _analyticsService(analyticsService),
      _effectsPlayer(effectsPlayer) {}

void FailedGameState::Enter() {
    StateDelays::Kill(*this);
    PlayerRuntimeProgress& runtime = _runtimeProgressService.PlayerProgress();
    if (std::exchange(runtime.DebugLevelsSwitchTrigger, false)) {
        ShowFailedWindow();
    } else {
        StateDelays::After(*this, _configsService.GetConfig<GeneralConfig>()->OpenCompletedWindowDelay,
                           [this] { ShowFailedWindow(); });
    }
    _vibrationsService.Trigger(eVibrations::LevelFailed);
    _soundsService.PlaySound(eSounds::Completed, 1);
    static_cast<void>(PlayConfetti(*this, &_effectsPlayer));
    runtime.LastLevelAttemptData = {CurrentLevel(_persistentProgressService), true};
}

void FailedGameState::Exit() {
    StateDelays::Kill(*this);
    PlayerRuntimeProgress& runtime = _runtimeProgressService.PlayerProgress();
    ++runtime.PlayInterstitialAtLoadLevelStateCounter;
    _analyticsService.SendProgressionEvent(eAnalyticsProgressionEvent::LevelFail,
                                           CurrentLevel(_persistentProgressService), runtime.LastGemsFinalReward);
}

void FailedGameState::ShowFailedWindow() {
    _uiMediator.OpenWindow(eUIWindows::Failed, true, false);
    _soundsService.PlaySound(eSounds::Reward, 1);
    _vibrationsService.Trigger(eVibrations::CompletedWindowOpen);
}

}  // namespace CodeBase
