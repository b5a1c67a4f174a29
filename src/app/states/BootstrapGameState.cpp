/*
 * Boots the game in one coroutine started by `Enter`. Saved progress is loaded before the shop
 * items and default skins are set up, because both write into it. The window system, the loading
 * menu, the sounds and the effects are then awaited one after another, while the request for the
 * network time runs beside them. The coroutine ends by loading the initial scene, whose callback
 * enters `LoadLevelState`.
 */
#include "app/states/BootstrapGameState.h"

#include "character/ICharacterFactory.h"
#include "common/time/NetworkTime.h"
#include "core/assets/IAssetsProvider.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/feedback/ISoundsService.h"
#include "core/missions/IMissionsService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/scenes/ISceneLoadService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/scene/World.h"
#include "ui/IUIMediator.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

// Stores references only. The services have to outlive this state, whose coroutines and scene
// callback go on using them after `Enter` has returned.
BootstrapGameState::BootstrapGameState(IGameStateMachine& gameStateMachine, IConfigsService& configsService,
                                       ISceneLoadService& sceneLoadService, ISaveLoadService& saveLoadService,
                                       IPersistentProgressService& persistentProgressService,
                                       IRuntimeProgressService& runtimeProgressService, IUIMediator& uiMediator,
                                       IEffectsPlayer& effectsPlayer, ISoundsService& soundsService,
                                       IAssetsProvider& assetsProvider, ICharacterFactory& characterFactory,
                                       IMissionsService& missionsService)
    : _gameStateMachine(gameStateMachine),
      _configsService(configsService),
      _sceneLoadService(sceneLoadService),
      _saveLoadService(saveLoadService),
      _persistentProgressService(persistentProgressService),
      _runtimeProgressService(runtimeProgressService),
      _uiMediator(uiMediator),
      _effectsPlayer(effectsPlayer),
      _soundsService(soundsService),
      _assetsProvider(assetsProvider),
      _characterFactory(characterFactory),
      _missionsService(missionsService) {}

// The task is discarded, so nobody waits for the boot; the routine itself moves the machine on
// when its work is done.
void BootstrapGameState::Enter() { static_cast<void>(LoadEverything()); }

Engine::Task<> BootstrapGameState::LoadEverything() {
    // Has to exist before the first `SetStage`, which dereferences it. Of its 8 stages this
    // routine reports two, sounds and effects.
    _runtimeProgressService.PlayerProgress().GameLoadingProgress =
        std::make_unique<GameLoadingProgress>(LoadingStagesCount);
    LoadPersistentProgress();
    InitializeShopItemsPersistentData();
    InitializeDefaultSkins();
    _missionsService.InitializeMissions();
    _characterFactory.SubscribeOnPlayerSkinChangedEvent();
    // Not awaited, so a slow network does not hold up the loading menu.
    static_cast<void>(GetNetworkDateTime());

    co_await _uiMediator.Construct();
    co_await _uiMediator.OpenWindowAsync(eUIWindows::LoadingMenu, true, true);
    // A stage is announced before the wait it names, so its message stands while that work is
    // under way.
    SetStage("Loading sounds");
    co_await _soundsService.Construct(_assetsProvider, _persistentProgressService, _configsService);
    SetStage("Loading effects");
    co_await _effectsPlayer.Construct(_assetsProvider, _configsService, _uiMediator);
    // The next state is entered from the callback and not after this call, which returns without
    // waiting for the scene.
    _sceneLoadService.Load(InitialSceneName, Engine::LoadMode::Single, {},
                           [this] { _gameStateMachine.Enter<LoadLevelState>(); });
}

void BootstrapGameState::LoadPersistentProgress() {
    auto progress = _saveLoadService.Load<PlayerProgress>(std::string(SaveKeys::PlayerProgress));
    // Without a save the player starts from a new progress, with the initial currencies of the
    // general config.
    if (!progress) {
        const std::shared_ptr<GeneralConfig> general = _configsService.GetConfig<GeneralConfig>();
        progress = std::make_unique<PlayerProgress>(1, general->InitialCurrencyGold, general->InitialCurrencyGems,
                                                    general->InitialCurrencyDiamonds);
    }
    _persistentProgressService.SetPlayerProgress(std::move(progress));

    auto analytics = _saveLoadService.Load<AnalyticsData>(std::string(SaveKeys::AnalyticsData));
    // Falls back on its own, so missing analytics leave the loaded player progress as it is.
    if (!analytics) analytics = std::make_unique<AnalyticsData>();
    _persistentProgressService.SetAnalytics(std::move(analytics));
}

// Gives every item of every shop tab a saved entry and unlocks the first of each tab. It runs on
// each boot, so items added to the config later get their entries too. With items A, B and C in a
// tab, A ends up unlocked, while B and C keep what was saved or what a new entry starts with.
void BootstrapGameState::InitializeShopItemsPersistentData() {
    ShopItemsData& items = _persistentProgressService.PlayerProgress().ShopItemsData;
    for (const ShopTabConfig& tab : _configsService.GetConfig<ShopConfig>()->TabsConfigs) {
        for (std::size_t i = 0; i < tab.Items.size(); ++i) {
            ShopItemData& item = items.GetOrCreateNew(tab.Items[i]->UID);
            // A fresh holder raises no unlock event for an item the player has always had.
            if (i == 0) item.IsUnlocked = ReactiveBool(true);
        }
    }
    // One save after both loops covers all the entries.
    _persistentProgressService.SavePlayerProgress();
}

// A default is set only for a tab with no entry yet, so a choice the player has made survives the
// next boot.
void BootstrapGameState::InitializeDefaultSkins() {
    ChosenItemsData& chosen = _persistentProgressService.PlayerProgress().ShopItemsData.ChosenItems();
    if (!chosen.ContainsTab(eShopTab::Characters)) chosen.Set(eShopTab::Characters, eShopItem::Bob, true);
    if (!chosen.ContainsTab(eShopTab::Stilts)) chosen.Set(eShopTab::Stilts, eShopItem::DefaultStilts, true);
}

Engine::Task<> BootstrapGameState::GetNetworkDateTime() {
    PlayerRuntimeProgress& runtime = _runtimeProgressService.PlayerProgress();
    // Set before the first wait, so a start time is there from the outset; only a successful
    // request replaces it.
    runtime.GameStartDateTime = DateTime::Now();
    Engine::Http* http = Engine::World::Current().Services().TryResolve<Engine::Http>();
    // Without an HTTP service the local time stands.
    if (!http) co_return;
    const auto [isSuccess, date] = co_await DateTimeExtensions::TryToGetNetworkDateTimeAsync(*this, *http, {});
    // `runtime` is a reference held across the wait, so the progress object has to stay in place
    // until the request ends.
    if (isSuccess) runtime.GameStartDateTime = date;
}

void BootstrapGameState::SetStage(const char* message) {
    _runtimeProgressService.PlayerProgress().GameLoadingProgress->SetStage(message);
}

}  // namespace CodeBase
