/*
 * Works out what each level-end window pays, and pays it when the reward buttons report a click.
 * GetFinalReward multiplies the run's result by the bar's present multiplier; it serves both the
 * texts that preview the amount and the click handler, so the two share one formula. The handler
 * passes the amounts to LevelRewardFlyingItemsWrapper::Launch with a callback that moves the game
 * on when the flight is over. That callback acts only if the window's own state is still active.
 * Each rewarder listens to OnClicked only while it is enabled.
 */
#include "menus/levelend/MenuRewarders.h"

#include "character/Character.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/collisions/LevelContacts.h"
#include "common/geometry/Mathd.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/configs/UpgradeConfig.h"
#include "core/progress/RuntimeProgress.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "menus/levelend/LevelRewardFlyingItemsWrapper.h"
#include "menus/levelend/UIMenuRewardButtonsAdapter.h"
#include "menus/nextskin/NextSkinProgressStageActivator.h"
#include "world/stairs/Stair.h"

namespace CodeBase {
namespace {

/// The product is taken in single precision, as the amounts always have been, and rounded half to even.
int Amount(float product) { return Mathd::RoundToInt(static_cast<double>(product)); }

// The income level is read on each call, so an amount follows the level the player has now.
float Income(const UpgradeConfig& config, IPersistentProgressService& progress) {
    return config.GetValue(progress.PlayerProgress().Upgrades.IncomeLevel.Value());
}

// Being noreturn, it can end a switch or a guard in a function that returns a value. A text that
// shows a currency its rewarder rejects ends up here, so such labels must be left unset in that
// window.
[[noreturn]] void NotImplemented(std::string_view rewarder, eCurrency currency) {
    throw Engine::Error("{} GetFinalReward {} not implemented", rewarder, Engine::NameOf(currency));
}

}  // namespace

void CompletedMenuRewarder::Construct(IRuntimeProgressService& runtimeProgress, IGameRegistry& gameRegistry,
                                      IPersistentProgressService& persistentProgressService,
                                      IConfigsService& configsService, IGameStateMachine& gameStateMachine) {
    _runtimeProgress = &runtimeProgress;
    _gameRegistry = &gameRegistry;
    _persistentProgressService = &persistentProgressService;
    _upgradeConfigIncome = configsService.GetConfig<UpgradeConfig>(eUpgrades::Income);
    _gameStateMachine = &gameStateMachine;
}

void CompletedMenuRewarder::WhenCreated() {
    _buttonsAdapter = Get<UIMenuRewardButtonsAdapter>();
    _stagesSwitcher = Get<NextSkinProgressStageActivator>();
    _flyingItemsWrapper = Get<LevelRewardFlyingItemsWrapper>();
}

void CompletedMenuRewarder::WhenEnabled() {
    _buttonsAdapter->OnClicked.Add(this, &CompletedMenuRewarder::ButtonsAdapter_OnClicked);
}

void CompletedMenuRewarder::WhenDisabled() {
    _buttonsAdapter->OnClicked.Remove(this, &CompletedMenuRewarder::ButtonsAdapter_OnClicked);
}

int CompletedMenuRewarder::GetFinalReward(eCurrency currency) const {
    const float bar = _buttonsAdapter->CalculateMultiplier();
    const PlayerRuntimeProgress& run = _runtimeProgress->PlayerProgress();
    switch (currency) {
        case eCurrency::Gems: {
            // With 5 gems, a stair of 1.5, a bar of 3 and an income of 1 the product is 22.5,
            // which rounds to the even 22. Keep the grouping of the factors: float products can
            // differ in the last bit with their order, and that can tip a half the other way.
            const float gems = static_cast<float>(run.GemsCollectedPerRun.Value());
            return Amount(Income(*_upgradeConfigIncome, *_persistentProgressService) *
                          (bar * (StairMultiplier() * gems)));
        }
        // Neither the income upgrade nor the stairs count for diamonds: 3 of them at a bar of 2
        // pay 6.
        case eCurrency::Diamonds: return Amount(bar * static_cast<float>(run.DiamondsCollectedPerRun.Value()));
        default: NotImplemented("CompletedMenuRewarder", currency);
    }
}

// A neutral 1 is returned at each step that finds nothing: no character, no collisions detector,
// no stair touched yet, or a stair object without a Stair. The amount can thus be asked for at any
// of these points.
float CompletedMenuRewarder::StairMultiplier() const {
    const Ref<Character> player = _gameRegistry->MainCharacter();
    if (!player || !player->CollisionsDetector()) return 1;
    const IEndSequenceStair* stair = player->CollisionsDetector()->LastDetectedStair();
    const Stair* found = stair ? stair->StairObject().Find<Stair>() : nullptr;
    return found ? found->Multiplier() : 1;
}

void CompletedMenuRewarder::ButtonsAdapter_OnClicked() {
    // Read once, so the recorded amount and the paid one are the same even if the bar's multiplier
    // changes afterwards.
    const int gems = GetFinalReward(eCurrency::Gems);
    _runtimeProgress->PlayerProgress().LastGemsFinalReward = gems;
    IGameStateMachine* machine = _gameStateMachine;
    // The callback holds the machine and this reference, not the rewarder, and tests the reference
    // when it runs, because the window may be gone by then.
    const Ref<NextSkinProgressStageActivator> stages = _stagesSwitcher;
    // The flight may end after the level was left another way: then the next run is not disturbed.
    _flyingItemsWrapper->Launch(
        [machine, stages] {
            if (stages && machine->IsActiveExactly<CompletedGameState>()) stages->ToNextSkinProgressStage();
        },
        {{eCurrency::Gems, gems}, {eCurrency::Diamonds, GetFinalReward(eCurrency::Diamonds)}});
}

void FailedMenuRewarder::Construct(IGameStateMachine& gameStateMachine,
                                   IPersistentProgressService& persistentProgressService,
                                   IConfigsService& configsService, IRuntimeProgressService& runtimeProgressService) {
    _gameStateMachine = &gameStateMachine;
    _persistentProgressService = &persistentProgressService;
    _upgradeConfigIncome = configsService.GetConfig<UpgradeConfig>(eUpgrades::Income);
    _runtimeProgressService = &runtimeProgressService;
    _levelsConfig = configsService.GetConfig<LevelsConfig>();
}

void FailedMenuRewarder::WhenCreated() {
    _buttonsAdapter = Get<UIMenuRewardButtonsAdapter>();
    _flyingItemsWrapper = Get<LevelRewardFlyingItemsWrapper>();
}

void FailedMenuRewarder::WhenEnabled() {
    _buttonsAdapter->OnClicked.Add(this, &FailedMenuRewarder::ButtonsAdapter_OnClicked);
}

void FailedMenuRewarder::WhenDisabled() {
    _buttonsAdapter->OnClicked.Remove(this, &FailedMenuRewarder::ButtonsAdapter_OnClicked);
}

int FailedMenuRewarder::GetFinalReward(eCurrency currency) const {
    // Rejected before anything is read. This window pays gems alone, so its texts must not ask for
    // diamonds or gold.
    if (currency != eCurrency::Gems) NotImplemented("FailedMenuRewarder", currency);
    const float bar = _buttonsAdapter->CalculateMultiplier();
    const float gems = static_cast<float>(_runtimeProgressService->PlayerProgress().GemsCollectedPerRun.Value());
    const int level = _persistentProgressService->PlayerProgress().CurrentLevelNumber.Value();
    // A competition level pays a tenth: 10 gems at a bar of 2 and an income of 1.5 make 30, of
    // which 3 are paid.
    const float competition = _levelsConfig->GetLevelCyclic(level).LevelType == eLevelTypes::Competition ? 0.1f : 1.0f;
    return Amount(((bar * gems) * Income(*_upgradeConfigIncome, *_persistentProgressService)) * competition);
}

void FailedMenuRewarder::ButtonsAdapter_OnClicked() {
    // The amount is fixed at the click, recorded, and then flown; the restart waits for the end of
    // the flight.
    const int gems = GetFinalReward(eCurrency::Gems);
    _runtimeProgressService->PlayerProgress().LastGemsFinalReward = gems;
    IGameStateMachine* machine = _gameStateMachine;
    _flyingItemsWrapper->Launch(
        [machine] {
            // If the level was restarted or left during the flight, the state is another one and
            // nothing is entered, so the new run is not reset a second time.
            if (machine->IsActiveExactly<FailedGameState>()) machine->Enter<ResetState>();
        },
        {{eCurrency::Gems, gems}});
}

void SprintModeCompletedMenuRewarder::Construct(IGameStateMachine& gameStateMachine,
                                                IRuntimeProgressService& runtimeProgress) {
    _gameStateMachine = &gameStateMachine;
    _runtimeProgress = &runtimeProgress;
}

void SprintModeCompletedMenuRewarder::WhenCreated() {
    _buttonsAdapter = Get<UIMenuRewardButtonsAdapter>();
    _flyingItemsWrapper = Get<LevelRewardFlyingItemsWrapper>();
}

void SprintModeCompletedMenuRewarder::WhenEnabled() {
    _buttonsAdapter->OnClicked.Add(this, &SprintModeCompletedMenuRewarder::ButtonsAdapter_OnClicked);
}

void SprintModeCompletedMenuRewarder::WhenDisabled() {
    _buttonsAdapter->OnClicked.Remove(this, &SprintModeCompletedMenuRewarder::ButtonsAdapter_OnClicked);
}

int SprintModeCompletedMenuRewarder::GetFinalReward(eCurrency currency) const {
    // Zero, where the other rewarders throw, so a text may ask for a currency that a sprint
    // doesn't pay.
    if (currency != eCurrency::Gold) return 0;
    // The distance in metres is the base amount: 123.4 at a bar of 2 is 246.8 and pays 247 gold.
    return Amount(_runtimeProgress->PlayerProgress().CurrentSprintDistance.Value() *
                  _buttonsAdapter->CalculateMultiplier());
}

void SprintModeCompletedMenuRewarder::ButtonsAdapter_OnClicked() {
    IGameStateMachine* machine = _gameStateMachine;
    // The gold is worked out before the flight starts. The next sprint is loaded only if the
    // completed state is still active when the flight ends.
    _flyingItemsWrapper->Launch(
        [machine] {
            if (machine->IsActiveExactly<SprintModeCompletedState>()) machine->Enter<SprintModeLoadState>();
        },
        {{eCurrency::Gold, GetFinalReward(eCurrency::Gold)}});
}

}  // namespace CodeBase
