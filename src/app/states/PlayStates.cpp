/*
 * Takes a loaded level from the menu into the run. WaitingToPlayState lifts the curtain and waits
 * for a press or a StartRun call, both of which end in the same guarded path. An ordinary level
 * goes straight on to PlayingState, while a competition level first plays its window, whose two
 * callbacks create the bot and then enter PlayingState. The opponent and prize are written to the
 * runtime progress on entry, before the run can start.
 */
#include "app/states/PlayStates.h"

#include "character/ICharacterFactory.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/input/IInputService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/scenes/ILoadingCurtain.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "menus/competition/CompetitionMenuAnimations.h"
#include "ui/IUIMediator.h"
#include "ui/windows/UIWindow.h"

namespace CodeBase {

namespace {

/// The checkpoint at which the opponent joins.
constexpr int BotCheckpointNumber = 6;

}  // namespace

WaitingToPlayState::WaitingToPlayState(IGameStateMachine& gameStateMachine, IUIMediator& uiMediator,
                                       ILoadingCurtain& loadingCurtain, IInputService& inputService,
                                       IRuntimeProgressService& runtimeProgressService, IConfigsService& configsService,
                                       IPersistentProgressService& persistentProgressService,
                                       ICharacterFactory& characterFactory)
    : _gameStateMachine(gameStateMachine),
      _uiMediator(uiMediator),
      _loadingCurtain(loadingCurtain),
      _inputService(inputService),
      _runtimeProgressService(runtimeProgressService),
      _configsService(configsService),
      _persistentProgressService(persistentProgressService),
      _characterFactory(characterFactory) {}

void WaitingToPlayState::Enter() {
    // The state object is reused between runs, so the guard from the previous start has to be
    // cleared or StartRun would do nothing.
    _isStarting = false;
    _loadingCurtain.Hide(false);
    const int levelNumber = _persistentProgressService.PlayerProgress().CurrentLevelNumber.Value();
    // Both conditions must hold: level 1 with a Beach biome skips the menu, while level 1 in
    // another biome, or a later Beach level, still waits for a press. On this path no pointer
    // handler is added.
    if (levelNumber == 1 && _configsService.GetConfig<LevelsConfig>()->GetLevelCyclic(1).Biome == eBiome::Beach) {
        _gameStateMachine.Enter<PlayingState>();
        return;
    }
    _uiMediator.OpenWindow(eUIWindows::MainMenu, true, false);
    _inputService.OnPointerDown.Add(this, &WaitingToPlayState::OnPointerDown);
    if (IsCompetitionLevel()) PrepareCompetition();
}

// Also runs when the handler is already gone, after StartRun, or was never added, as on the
// tutorial path, so Remove has to accept a handler that is not there.
void WaitingToPlayState::Exit() {
    _runtimeProgressService.PlayerProgress().IsCompetitionModeFindingPlayer = false;
    _inputService.OnPointerDown.Remove(this, &WaitingToPlayState::OnPointerDown);
}

void WaitingToPlayState::OnPointerDown() {
    // An ignored press leaves the handler attached, so the next one is tested afresh. Presses on
    // the UI are left to the buttons, which call StartRun themselves.
    if (_runtimeProgressService.PlayerProgress().IsLengthUpgradeTutorialActive.Value() ||
        _inputService.IsPointerOverUI() || _uiMediator.IsOpen(eUIWindows::ShopSkins)) {
        return;
    }
    StartRun();
}

// A competition level stays in this state while its window plays, so a second request could arrive
// before the switch. The flag turns away further calls from the menus, and removing the handler
// shuts out presses.
void WaitingToPlayState::StartRun() {
    if (_isStarting) return;
    _isStarting = true;
    _inputService.OnPointerDown.Remove(this, &WaitingToPlayState::OnPointerDown);
    if (!IsCompetitionLevel()) {
        _gameStateMachine.Enter<PlayingState>();
        return;
    }
    // With DebugBot set the window is skipped, but its two callbacks still run in their usual
    // order: bot first, then the run.
    if (_configsService.GetConfig<CompetitionConfig>()->DebugBot) {
        OnOpponentFound();
        OnCompetitionMenuFinished();
        return;
    }
    OpenCompetition();
}

void WaitingToPlayState::OpenCompetition() {
    // The facade is looked up inside the callback, because the window exists only once it has been
    // opened. Both lambdas capture this state, which must therefore outlive the animations.
    _uiMediator.OpenWindow(eUIWindows::Competition, true, false, [this](UIWindow& window) {
        CompetitionMenuFacade* facade = window.Self().Find<CompetitionMenuFacade>();
        if (!facade) throw Engine::Error("the competition window has no {}", "CompetitionMenuFacade");
        facade->PlayAll([this] { OnOpponentFound(); }, [this] { OnCompetitionMenuFinished(); });
    });
}

void WaitingToPlayState::OnOpponentFound() {
    const std::shared_ptr<BotRuntimeData>& opponent =
        _runtimeProgressService.PlayerProgress().CurrentOpponentData.Value();
    // Without an opponent no bot is created, yet the run still starts, since the switch belongs to
    // the other callback.
    if (!opponent) return;
    static_cast<void>(
        _characterFactory.CreateBot(opponent->CharacterSkinID, opponent->StiltsSkinID, BotCheckpointNumber));
}

void WaitingToPlayState::OnCompetitionMenuFinished() { _gameStateMachine.Enter<PlayingState>(); }

bool WaitingToPlayState::IsCompetitionLevel() const {
    const int levelNumber = _persistentProgressService.PlayerProgress().CurrentLevelNumber.Value();
    return _configsService.GetConfig<LevelsConfig>()->GetLevelCyclic(levelNumber).LevelType == eLevelTypes::Competition;
}

// The prize goes by the count of competition levels, not by the level number: if the count for
// level 12 is 2, entry 2 of the competition config supplies the gems and diamonds. Both amounts
// are set as already collected in this run, and ResetState returns them to zero before the next
// one.
void WaitingToPlayState::PrepareCompetition() {
    PlayerRuntimeProgress& runtime = _runtimeProgressService.PlayerProgress();
    runtime.IsCompetitionModeFindingPlayer = true;
    runtime.CurrentOpponentData.SetValue(_characterFactory.CreateBotRandomModel());
    const int levelNumber = _persistentProgressService.PlayerProgress().CurrentLevelNumber.Value();
    const int competitionNumber =
        _configsService.GetConfig<LevelsConfig>()->GetCompetitionLevelsCountUntilLevel(levelNumber);
    const CompetitionLevelConfig& prize =
        _configsService.GetConfig<CompetitionConfig>()->GetLevelCyclic(competitionNumber);
    runtime.GemsCollectedPerRun.SetValue(prize.PrizeGems);
    runtime.DiamondsCollectedPerRun.SetValue(prize.PrizeDiamonds);
}

PlayingState::PlayingState(IGameStateMachine& gameStateMachine, IPersistentProgressService& persistentProgress,
                           IAnalyticsService& analyticsService, IUIMediator& uiMediator)
    : _gameStateMachine(gameStateMachine),
      _persistentProgress(persistentProgress),
      _analyticsService(analyticsService),
      _uiMediator(uiMediator) {}

// The attempt is counted on entry, not on a result, so a run that is abandoned counts too. A
// stored count of 4 becomes 5 and is saved at once.
void PlayingState::Enter() {
    _uiMediator.OpenWindow(eUIWindows::HUD, true, false);
    _analyticsService.SendProgressionEvent(eAnalyticsProgressionEvent::LevelStart,
                                           _persistentProgress.PlayerProgress().CurrentLevelNumber.Value(), 0);
    ReactiveInt& attempts = _persistentProgress.Analytics().AttemptsCount;
    attempts.SetValue(attempts.Value() + 1);
    _persistentProgress.SaveAnalytics();
}

}  // namespace CodeBase
