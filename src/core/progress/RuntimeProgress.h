#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/Currency.h"
#include "common/time/DateTime.h"
#include "core/ShopItem.h"
#include "core/progress/ReactiveProperty.h"

namespace Engine {
class Texture;
}

namespace CodeBase {

/// The looks of the current competition opponent.
struct BotRuntimeData {
    eShopItem CharacterSkinID = eShopItem::None;
    eShopItem StiltsSkinID = eShopItem::None;
    std::string Name;
    std::shared_ptr<const Engine::Texture> Flag;
};

class ReactiveShopItem final : public ReactiveProperty<eShopItem> {
public:
    ReactiveShopItem() : ReactiveProperty(eShopItem::None) {}
};

class ReactiveBotRuntimeData final : public ReactiveProperty<std::shared_ptr<BotRuntimeData>> {};

/// The loading menu's stage and progress. The stage count is fixed when made and never reset, so later loads
/// stay at 1.
class GameLoadingProgress {
public:
    explicit GameLoadingProgress(int maxStages) : _maxStages(maxStages) {}

    void SetStage(std::string message);

    std::string CurrentMessage = "Loading core";
    float Progress01 = 0;  ///< In [0, 1].
    Engine::Event<float> OnChanged;

private:
    int _stagesCounter = 0;
    int _maxStages;
};

/// The outcome of the last level played; level 0 for none.
struct LevelCompletionData {
    int LevelNumber = 0;
    bool IsFailed = false;
};

/// Ads asked for in this run of the application.
struct AdsRuntimeData {
    int InterstitialsCounter = 0;
    int RVsCounter = 0;
};

/// What the subsystems share while the application runs; never saved.
struct PlayerRuntimeProgress {
    /// `Diamonds` and `Gems`; throws an `Engine::Error` for the rest.
    ReactiveInt& GetCurrencyPerRun(eCurrency currency);
    /// The start time plus the real time since start-up.
    DateTime GetCurrentDateTime() const;

    ReactiveInt GemsCollectedPerRun{0};
    ReactiveInt DiamondsCollectedPerRun{0};
    ReactiveShopItem CurrentSelectedShopItemID;
    ReactiveBool IsShopRandomUnlockInProgress{false};
    ReactiveBool IsLengthUpgradeTutorialActive{false};
    ReactiveFloat CurrentSprintDistance;
    bool IsCompetitionModeFindingPlayer = false;
    ReactiveBotRuntimeData CurrentOpponentData;
    ReactiveBool IsRVPlusLengthActive{false};
    ReactiveInt RVPlusLengthLastPopupLevel{0};
    int PlayInterstitialAtLoadLevelStateCounter = 0;
    DateTime GameStartDateTime;
    std::unique_ptr<CodeBase::GameLoadingProgress> GameLoadingProgress;
    LevelCompletionData LastLevelAttemptData;
    AdsRuntimeData Ads;
    int LastGemsFinalReward = 0;
    bool ShopButtonTutorialTrigger = false;
    bool DebugLevelsSwitchTrigger = false;
};

class IRuntimeProgressService {
public:
    virtual ~IRuntimeProgressService() = default;
    virtual PlayerRuntimeProgress& PlayerProgress() = 0;
};

class RuntimeProgressService final : public IRuntimeProgressService {
public:
    PlayerRuntimeProgress& PlayerProgress() override { return _progress; }

private:
    PlayerRuntimeProgress _progress;
};

/// A current and a best score.
class GameScore {
public:
    static void Describe(Engine::Fields<GameScore>& fields) {
        fields("_currentScore", &GameScore::_currentScore)("_bestScore", &GameScore::_bestScore);
    }

    float Score() const { return _currentScore; }
    float BestScore() const { return _bestScore; }
    void Add(float value);
    /// Never below 0; the best stays.
    void Subtract(float value);
    void Set(float value);
    void Reset() { _currentScore = 0; }
    void OnBestScoreHandler();

    Engine::Event<float> OnBestScore;

private:
    float _currentScore = 0;
    float _bestScore = 0;
};

}  // namespace CodeBase
