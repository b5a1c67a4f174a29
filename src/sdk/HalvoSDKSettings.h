#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace Halvoro {

/// Ad-unit ids of one mediation instance.
struct MonetizationSegmentation {
    static void Describe(Engine::Fields<MonetizationSegmentation>& fields);

    std::string applovinInterstitialAndroidAdUnit;
    std::string applovinRewardedVideoAndroidAdUnit;
    std::string applovinBannerAndroidAdUnit;
    std::string applovinInterstitialIOSAdUnit;
    std::string applovinRewardedVideoIOSAdUnit;
    std::string applovinBannerIOSAdUnit;
};

struct StringValueModel {
    static void Describe(Engine::Fields<StringValueModel>& fields);
    std::string valueName;
    std::string defaultValue;
};

struct BooleanValueModel {
    static void Describe(Engine::Fields<BooleanValueModel>& fields);
    std::string valueName;
    bool defaultValue = false;
};

struct NumberValueModel {
    static void Describe(Engine::Fields<NumberValueModel>& fields);
    std::string valueName;
    float defaultValue = 0;
};

/// Remote-configuration defaults of the SDK's own, beside its built-in ones.
struct CustomRemoteConfigModel {
    static void Describe(Engine::Fields<CustomRemoteConfigModel>& fields);
    std::vector<StringValueModel> stringValues;
    std::vector<BooleanValueModel> booleanValues;
    std::vector<NumberValueModel> numberValues;
};

/// The SDK's settings: which services run, and their keys, tokens, ad units and addresses. Keys and tokens are
/// secrets of the publisher's accounts: they are never logged or shown.
class HalvoSDKSettings {
public:
    static constexpr std::string_view Suffixes[] = {".sdk.json"};
    static constexpr std::string_view SETTING_RESOURCES_PATH = "HalvoSDK/Settings";

    static void Describe(Engine::Fields<HalvoSDKSettings>& fields);
    /// The settings asset; a `DataError` when it is missing or malformed.
    static std::shared_ptr<const HalvoSDKSettings> Load();

    bool Facebook = false;
    std::string facebookAppId;
    std::string facebookClientId;
    bool GameAnalytics = false;
    std::string gameAnalyticsIosGameKey;
    std::string gameAnalyticsIosSecretKey;
    std::string gameAnalyticsAndroidGameKey;
    std::string gameAnalyticsAndroidSecretKey;
    bool AdjustBasic = false;
    std::string adjustToken;
    std::string adjustLevelDataCompleteEventToken;
    std::string adjustLevelDataStartEventToken;
    std::string halvoSession;
    bool StudioLogo = false;
    Engine::AssetRef<Engine::Texture> studioLogoSprite;
    bool AdjustAdvanced = false;
    std::string adjustConsentToken;  ///< Empty: the consent flow is skipped.
    std::string adjustTestEventToken;
    bool Applovin = false;
    std::string maxSDKKey;
    std::vector<MonetizationSegmentation> monetizationSegmentation;
    bool AdMob = false;
    std::string adMobIOSAppKey;
    std::string adMobAndroidAppKey;
    bool Firebase = false;
    bool isCloudMesasgingEnabled = false;
    CustomRemoteConfigModel customRemoteConfig;
    bool isCloudMessagingEnabled = false;
    bool Amazon = false;
    std::string amazonAndroidAppId;
    std::string AmazonAndroidRewardedVideoSlotID;
    std::string AmazonAndroidInterstitialSlotID;
    std::string AmazonAndroidBannerSlotID;
    std::string amazonIOSAppId;
    std::string AmazonIOSRewardedVideoSlotID;
    std::string AmazonIOSInterstitialSlotID;
    std::string AmazonIOSBannerSlotID;
    bool rateUsScreen = false;
    std::string googlePlayLink;
    std::string appStoreLink;
    Engine::AssetRef<Engine::Texture> appIcon;

    /// Where the remote values are fetched from (http or https, a JSON object); empty: the defaults are used.
    std::string remoteConfigAddress;
    /// Where the player's country is looked up (http or https, answering two letters); empty: the device's region.
    std::string countryLookupAddress;
};

}  // namespace Halvoro
