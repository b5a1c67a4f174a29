#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/Currency.h"
#include "common/serialization/SerializableDictionary.h"
#include "core/Levels.h"
#include "core/RV.h"
#include "core/ShopItem.h"
#include "core/configs/Config.h"
#include "core/configs/RemoteConfig.h"
#include "core/progress/ReactiveProperty.h"
#include "engine/base/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace CodeBase {

ENGINE_ENUM(eDailyRewardType, None = 0, Currency = 1, Skin = 2, SecondarySkin = 3);
ENGINE_ENUM(eNotifications, None = 0, StretchThoseStilts = 2, CrushYourPreviousRecord = 3, UnlockNewLevels = 4,
            NewChallengesAwait = 5, Lava = 6, Acid = 7, ZipLine = 8);

struct RewardConfig {
    static void Describe(Engine::Fields<RewardConfig>& fields);
    /// Whether a skin is what the day gives, so that `SkinReward` matters.
    bool EditorSkinShowCondition() const {
        return RewardType == eDailyRewardType::Skin || RewardType == eDailyRewardType::SecondarySkin;
    }

    Engine::AssetRef<Engine::Texture> Icon;
    eDailyRewardType RewardType = eDailyRewardType::None;
    std::string Text;
    eCurrency CurrencyReward = eCurrency::None;
    int CurrencyRewardAmount = 0;
    eShopItem SkinReward = eShopItem::None;
};

/// Normal days, then big days; with `Reapeat` the cycle starts again after the last.
class DailyRewardsConfig final : public Config {
public:
    static void Describe(Engine::Fields<DailyRewardsConfig>& fields) {
        fields("_baseDayDailyRewards", &DailyRewardsConfig::_baseDayDailyRewards)(
            "_bigDailyRewards", &DailyRewardsConfig::_bigDailyRewards)("Reapeat", &DailyRewardsConfig::Reapeat);
    }
    /// Every day pays gold, gems or diamonds: a day that paid nothing would stay the current day for good.
    void Validate(const Engine::JsonReader& source) const;

    int NormalRewardsCount() const { return static_cast<int>(_baseDayDailyRewards.size()); }
    int BigRewardsCount() const { return static_cast<int>(_bigDailyRewards.size()); }
    int DaysCount() const { return NormalRewardsCount() + BigRewardsCount(); }

    /// The day, from 1, to claim after `persistentLastClaimedDayNumber` claims.
    int GetCurrentDayNumber(int persistentLastClaimedDayNumber) const;
    /// An empty reward for a day past the last.
    RewardConfig GetConfig(int dayNumber) const;
    RewardConfig GetConfigCyclic(int dayNumber) const;

    bool Reapeat = false;

private:
    int Wrapped(int dayNumber) const;
    RewardConfig Lookup(int dayNumber) const;

    std::vector<RewardConfig> _baseDayDailyRewards;
    std::vector<RewardConfig> _bigDailyRewards;
};

class UIDailyRewardsConfig final : public Config {
public:
    static void Describe(Engine::Fields<UIDailyRewardsConfig>& fields);

    Engine::TemplateRef RewardItemNormalTemplate;
    Engine::TemplateRef RewardItemBigTemplate;
    float AppearAnimationInterval = 0.05f;  ///< Seconds.
    float AppearAnimationTime = 0.4f;       ///< Seconds.
};

/// The rewarded offer of extra stilt parts, shown from a remote first level and then every few levels.
class RVPlusLengthConfig final : public Config {
public:
    static void Describe(Engine::Fields<RVPlusLengthConfig>& fields);
    void Validate(const Engine::JsonReader& source) const;

    int FirstTimeLevel() const;
    int RepeatStep() const;
    bool IsPopupWindowNeedToBeShown(int currentLevel) const;

    int PlusLength = 3;              ///< Stilt parts added.
    float OpenPopupWindowDelay = 1;  ///< Seconds.
    std::shared_ptr<CodeBase::RemoteConfig> RemoteConfig;
    Engine::Color StiltPartHighlightColor;
};

struct FeatureConfig {
    static void Describe(Engine::Fields<FeatureConfig>& fields) {
        fields("Icon", &FeatureConfig::Icon)("_levelNumber", &FeatureConfig::_levelNumber)(
            "Name", &FeatureConfig::Name)("Reward", &FeatureConfig::Reward);
    }
    int LevelNumber() const { return _levelNumber; }

    Engine::AssetRef<Engine::Texture> Icon;
    int _levelNumber = 0;  ///< At which the feature arrives.
    std::string Name;
    CurrencyRewardPair Reward;
};

class NewFeatureGroupConfig final : public Config {
public:
    static void Describe(Engine::Fields<NewFeatureGroupConfig>& fields) {
        fields("Features", &NewFeatureGroupConfig::Features)("FillDuration", &NewFeatureGroupConfig::FillDuration);
    }

    std::vector<FeatureConfig> Features;
    float FillDuration = 0.75f;  ///< Seconds.
};

struct NotificationConfig {
    static void Describe(Engine::Fields<NotificationConfig>& fields) {
        fields("ID", &NotificationConfig::ID)("_probability", &NotificationConfig::_probability)(
            "Title", &NotificationConfig::Title)("Body", &NotificationConfig::Body);
    }
    float Probability() const { return _probability; }
    std::string ToString() const;

    eNotifications ID = eNotifications::None;
    float _probability = 0;
    std::string Title;
    std::string Body;
};

class NotificationsConfig final : public Config {
public:
    static void Describe(Engine::Fields<NotificationsConfig>& fields) {
        fields("IsEnabled", &NotificationsConfig::IsEnabled)("SecondsDelay", &NotificationsConfig::SecondsDelay)(
            "Notifications", &NotificationsConfig::Notifications);
    }
    /// `SecondsDelay` as a clock text, such as "01:00:00".
    std::string EditorSecondToHoursDelay() const;
    /// Switching notifications on or off needs nothing else to change.
    void EditorIsEnabledChanged() {}

    bool IsEnabled = false;
    int SecondsDelay = 0;
    std::vector<NotificationConfig> Notifications;
};

class RateUsConfig final : public Config {
public:
    static void Describe(Engine::Fields<RateUsConfig>& fields);

    bool Use = false;
    int ShowAtLevel = 3;
    int ShowEveryLevel = 3;
    int MaxPopupShows = 3;  ///< The prompt opens while the saved show count is at most this.
    eLevelStatus LevelState = eLevelStatus::Started;
    float Delay = 0;  ///< Seconds.
    std::string AppStoreLink;
    std::string GooglePlayLink;  ///< Opened by a rating of 4 or more.
};

using RVIdsDictionary = SerializableDictionary<eRV, std::string>;

class AdsConfig final : public Config {
public:
    static void Describe(Engine::Fields<AdsConfig>& fields);
    void Validate(const Engine::JsonReader& source) const;

    /// The placement name of a rewarded-video button; false when it has none.
    bool TryGetRVId(eRV rv, std::string& id) const;

    bool ShowGDPROptionInSettings = true;
    int UpgradeButtonRVsLimit = 5;
    float RVAvailabilityCheckInterval = 0.5f;  ///< Seconds.
    ReactiveBool ShowBanner{true};             ///< Changed while the game runs; the ads follow it.
    int MultipliersButtonRVFromLevel = 2;

private:
    RVIdsDictionary _rvIdsDictionary;
};

}  // namespace CodeBase
