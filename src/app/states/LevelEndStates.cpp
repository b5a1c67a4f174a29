/*
 * Runs the end of a level. `EndSequenceGameState` waits for the main character's death, which at
 * that point completes the level, and enters `CompletedGameState`. The completed and failed states
 * give their feedback and record the attempt on entry, open their window after a configured delay,
 * or without it when `DebugLevelsSwitchTrigger` is set, and send their analytics event on exit.
 * The delays are killed when a state is left, while the confetti and flag coroutines play on.
 */
#include "app/states/LevelEndStates.h"

#include "app/states/StateDelays.h"
#include "character/Character.h"
#include "character/IGameFactory.h"
#include "character/collisions/CharacterCollisionsDetector.h"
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
#include "world/checkpoints/FlagAnimations.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

namespace {

/// Two bursts from either side of the screen, 0.2 s of real time apart. Not cancelled with the state: the second
/// may still go off over the window.
Engine::Task<> PlayConfetti(const Engine::Tracked& /*owner*/, IEffectsPlayer* effectsPlayer) {
    // Unscaled time, so the confetti also goes off while game time is slowed or stopped.
    co_await Engine::UnscaledSeconds(0.2f);
    // The bursts sit at 0.35 and 0.65 of the screen's width, each 0.15 from the middle, and at the
    // same height.
    co_await effectsPlayer->PlayAtUIViewport(eEffects::ConfettiBlast, {0.35f, 0.7f}, {});
    co_await Engine::UnscaledSeconds(0.2f);
    co_await effectsPlayer->PlayAtUIViewport(eEffects::ConfettiBlast, {0.65f, 0.7f}, {});
}

/// Confetti from two points on the stair's top face, one near each side edge, then a flag springing up at each.
/// Takes no notice of the state being left: it plays out over the completed window.
Engine::Task<> PlayFlagsAndEffects(const Engine::Tracked& /*owner*/, Engine::Ref<IEndSequenceStair> stair,
                                   IEffectsPlayer* effectsPlayer, IGameFactory* gameFactory) {
    // With no stair to stand on there is neither confetti nor a flag.
    if (!stair) co_return;
    // The bounds are read once, before the first wait; from then on only the computed points are
    // used, so the stair may go away meanwhile.
    const Engine::Bounds bounds = stair->WorldBounds();
    const Engine::Vec3 topCenter = bounds.Center + Engine::Vec3(0, bounds.Extents.y, 0);
    // A twentieth of a unit inside each edge, so that both poles stand on the stair.
    const float inset = bounds.Extents.z - 0.05f;
    // With a center of (0, 2, 10) and extents of (3, 0.5, 1), the top center is (0, 2.5, 10) and
    // the inset 0.95, which puts the two points at z 10.95 and 9.05, both at height 2.5.
    const Engine::Vec3 left = topCenter + Engine::Vec3(0, 0, inset);
    const Engine::Vec3 right = topCenter - Engine::Vec3(0, 0, inset);
    co_await effectsPlayer->PlayAsync(eEffects::ConfettiDirectional, left, Engine::Vec3(0));
    co_await effectsPlayer->PlayAsync(eEffects::ConfettiDirectional, right, Engine::Vec3(0));
    const Engine::Ref<FlagAnimations> leftFlag = co_await gameFactory->CreateFlag(left);
    const Engine::Ref<FlagAnimations> rightFlag = co_await gameFactory->CreateFlag(right);
    // Both flags are made before either moves, so they rise together. One that is empty by now is
    // skipped.
    for (const Engine::Ref<FlagAnimations>& flag : {leftFlag, rightFlag}) {
        if (flag) flag->MoveUp(false);
    }
}

int CurrentLevel(IPersistentProgressService& progress) { return progress.PlayerProgress().CurrentLevelNumber.Value(); }

}  // namespace

EndSequenceGameState::EndSequenceGameState(IGameStateMachine& gameStateMachine, IGameRegistry& gameRegistry,
                                           IGameFactory& gameFactory, IEffectsPlayer& effectsPlayer)
    : _gameStateMachine(gameStateMachine),
      _gameRegistry(gameRegistry),
      _gameFactory(gameFactory),
      _effectsPlayer(effectsPlayer) {}

// The subscription is this state's way on: the death handler is what enters the completed state.
void EndSequenceGameState::Enter() {
    if (const Engine::Ref<Character> player = _gameRegistry.MainCharacter()) {
        player->OnDead.Add(this, &EndSequenceGameState::MainCharacter_OnDead);
    }
}

// Undoes `Enter` with the same object and method, so that a death in a later state does not
// complete the level again. The character is looked up anew and may be gone by now.
void EndSequenceGameState::Exit() {
    StateDelays::Kill(*this);
    if (const Engine::Ref<Character> player = _gameRegistry.MainCharacter()) {
        player->OnDead.Remove(this, &EndSequenceGameState::MainCharacter_OnDead);
    }
}

// Takes the stair from the character's collision detector. Without a character, a detector or a
// stair the level is still completed, only without flags and highlight.
void EndSequenceGameState::MainCharacter_OnDead() {
    Engine::Ref<IEndSequenceStair> stair;
    if (const Engine::Ref<Character> player = _gameRegistry.MainCharacter()) {
        if (const CharacterCollisionsDetector* detector = player->CollisionsDetector())
            stair = detector->LastDetectedStair();
    }
    static_cast<void>(PlayFlagsAndEffects(*this, stair, &_effectsPlayer, &_gameFactory));
    if (stair) stair->Highlight();
    // Comes last because it exits this state, which also removes this handler from the event that
    // is calling it.
    _gameStateMachine.Enter<CompletedGameState>();
}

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

// Feedback comes first, then the attempt and the mission count are recorded and saved, and the
// window is left for last. The level number is not touched here: it goes up in `Exit`.
void CompletedGameState::Enter() {
    StateDelays::Kill(*this);
    _vibrationsService.Trigger(eVibrations::FinishEnter);
    _soundsService.PlaySound(eSounds::Completed, 1);
    static_cast<void>(PlayConfetti(*this, &_effectsPlayer));
    PlayerRuntimeProgress& runtime = _runtimeProgressService.PlayerProgress();
    // The flag is false for a win; `FailedGameState` stores true.
    runtime.LastLevelAttemptData = {CurrentLevel(_persistentProgressService), false};
    // A reference into the saved progress, so the new count, 5 after 4 for instance, is part of
    // the save that follows.
    ReactiveInt& completed =
        _persistentProgressService.PlayerProgress().MissionsProgress.AccessMissionProgress(eMissions::CompleteLevels);
    completed.SetValue(completed.Value() + 1);
    _persistentProgressService.SavePlayerProgress();
    // Reads and clears the trigger in one step, so it skips the delay for a single level end.
    if (std::exchange(runtime.DebugLevelsSwitchTrigger, false)) {
        OpenWindow();
    } else {
        StateDelays::Kill(*this);
        // The callback captures `this`; the kill in `Exit` keeps a pending delay from opening the
        // window over a later state.
        StateDelays::After(*this, _configsService.GetConfig<GeneralConfig>()->OpenCompletedWindowDelay,
                           [this] { OpenWindow(); });
    }
}

// The event is sent before the level number goes up, so it names the level just won: winning level
// 7 reports 7 and saves 8. Entry and window also see 7, because the number changes only on
// leaving.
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
    // If the rating prompt opens, the window is handed to it as a continuation; if `TryOpen`
    // returns false, the window is shown right away.
    if (!_rateUsOpener.TryOpen([this] { ShowCompletedWindow(); })) ShowCompletedWindow();
}

// Sound and vibration belong to the window and not to the state's entry, so they come with it
// after the delay or the prompt.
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

// Differs from the completed state in that it counts no mission, saves nothing and opens its
// window without the rating prompt.
void FailedGameState::Enter() {
    StateDelays::Kill(*this);
    PlayerRuntimeProgress& runtime = _runtimeProgressService.PlayerProgress();
    if (std::exchange(runtime.DebugLevelsSwitchTrigger, false)) {
        ShowFailedWindow();
    } else {
        // The same config value as for a win, so changing it moves both windows.
        StateDelays::After(*this, _configsService.GetConfig<GeneralConfig>()->OpenCompletedWindowDelay,
                           [this] { ShowFailedWindow(); });
    }
    _vibrationsService.Trigger(eVibrations::LevelFailed);
    _soundsService.PlaySound(eSounds::Completed, 1);
    static_cast<void>(PlayConfetti(*this, &_effectsPlayer));
    runtime.LastLevelAttemptData = {CurrentLevel(_persistentProgressService), true};
}

// Raises the same interstitial counter as a win but leaves the level number alone: losing level 7
// reports 7, and 7 stays current.
void FailedGameState::Exit() {
    StateDelays::Kill(*this);
    PlayerRuntimeProgress& runtime = _runtimeProgressService.PlayerProgress();
    ++runtime.PlayInterstitialAtLoadLevelStateCounter;
    _analyticsService.SendProgressionEvent(eAnalyticsProgressionEvent::LevelFail,
                                           CurrentLevel(_persistentProgressService), runtime.LastGemsFinalReward);
}

// Reached directly or from the delay, and uses the same sound and vibration as the completed
// window.
void FailedGameState::ShowFailedWindow() {
    _uiMediator.OpenWindow(eUIWindows::Failed, true, false);
    _soundsService.PlaySound(eSounds::Reward, 1);
    _vibrationsService.Trigger(eVibrations::CompletedWindowOpen);
}

}  // namespace CodeBase
