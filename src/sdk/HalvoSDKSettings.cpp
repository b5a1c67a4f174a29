/*
 * Binds the settings asset's text keys to C++ members and loads that asset. HalvoSDKSettings::Load
 * asks the current Assets for the type, whose Describe lists its keys. The nested models have
 * Describe functions of their own, so the ad units and the remote defaults are described level by
 * level. No values are checked or changed here; the code that reads the settings has to deal with
 * empty strings and switched-off services.
 */
#include "sdk/HalvoSDKSettings.h"

namespace Halvoro {

// Each call on fields binds one key and returns something that can be called again, which is why
// the whole list is a single chained expression. A new ad unit needs both a member in the struct
// and a pair here.
void MonetizationSegmentation::Describe(Engine::Fields<MonetizationSegmentation>& fields) {
    using M = MonetizationSegmentation;
    fields("applovinInterstitialAndroidAdUnit", &M::applovinInterstitialAndroidAdUnit)(
        "applovinRewardedVideoAndroidAdUnit", &M::applovinRewardedVideoAndroidAdUnit)(
        "applovinBannerAndroidAdUnit", &M::applovinBannerAndroidAdUnit)("applovinInterstitialIOSAdUnit",
                                                                        &M::applovinInterstitialIOSAdUnit)(
        "applovinRewardedVideoIOSAdUnit", &M::applovinRewardedVideoIOSAdUnit)("applovinBannerIOSAdUnit",
                                                                              &M::applovinBannerIOSAdUnit);
}

// The three value models share the keys valueName and defaultValue and differ only in the type of
// the default: text here, then bool, then float.
void StringValueModel::Describe(Engine::Fields<StringValueModel>& fields) {
    fields("valueName", &StringValueModel::valueName)("defaultValue", &StringValueModel::defaultValue);
}

void BooleanValueModel::Describe(Engine::Fields<BooleanValueModel>& fields) {
    fields("valueName", &BooleanValueModel::valueName)("defaultValue", &BooleanValueModel::defaultValue);
}

void NumberValueModel::Describe(Engine::Fields<NumberValueModel>& fields) {
    fields("valueName", &NumberValueModel::valueName)("defaultValue", &NumberValueModel::defaultValue);
}

// Each list holds one kind of value, so the list an entry stands in decides the type of its
// default. The keys inside an entry come from the model's own Describe.
void CustomRemoteConfigModel::Describe(Engine::Fields<CustomRemoteConfigModel>& fields) {
    fields("stringValues", &CustomRemoteConfigModel::stringValues)(
        "booleanValues", &CustomRemoteConfigModel::booleanValues)("numberValues",
                                                                  &CustomRemoteConfigModel::numberValues);
}

// The key strings are the contract with the settings asset, while the member names matter only to
// C++. Renaming a member is harmless if its string stays, but changing a string also means
// changing the asset.
void HalvoSDKSettings::Describe(Engine::Fields<HalvoSDKSettings>& fields) {
    using S = HalvoSDKSettings;
    // Case and spelling count: Facebook is a switch, while facebookAppId is text. The two cloud
    // messaging keys, spelled differently, fill two separate fields, so setting one leaves the
    // other as it was.
    fields("Facebook", &S::Facebook)("facebookAppId", &S::facebookAppId)("facebookClientId", &S::facebookClientId)(
        "GameAnalytics", &S::GameAnalytics)("gameAnalyticsIosGameKey", &S::gameAnalyticsIosGameKey)(
        "gameAnalyticsIosSecretKey", &S::gameAnalyticsIosSecretKey)("gameAnalyticsAndroidGameKey",
                                                                    &S::gameAnalyticsAndroidGameKey)(
        "gameAnalyticsAndroidSecretKey", &S::gameAnalyticsAndroidSecretKey)("AdjustBasic", &S::AdjustBasic)(
        "adjustToken", &S::adjustToken)("adjustLevelDataCompleteEventToken", &S::adjustLevelDataCompleteEventToken)(
        "adjustLevelDataStartEventToken", &S::adjustLevelDataStartEventToken)("halvoSession", &S::halvoSession)(
        "StudioLogo", &S::StudioLogo)("studioLogoSprite", &S::studioLogoSprite)("AdjustAdvanced", &S::AdjustAdvanced)(
        "adjustConsentToken", &S::adjustConsentToken)("adjustTestEventToken", &S::adjustTestEventToken)(
        "Applovin", &S::Applovin)("maxSDKKey", &S::maxSDKKey)("monetizationSegmentation", &S::monetizationSegmentation)(
        "AdMob", &S::AdMob)("adMobIOSAppKey", &S::adMobIOSAppKey)("adMobAndroidAppKey", &S::adMobAndroidAppKey)(
        "Firebase", &S::Firebase)("isCloudMesasgingEnabled", &S::isCloudMesasgingEnabled)(
        "customRemoteConfig", &S::customRemoteConfig)("isCloudMessagingEnabled", &S::isCloudMessagingEnabled)(
        "Amazon", &S::Amazon)("amazonAndroidAppId", &S::amazonAndroidAppId)(
        "AmazonAndroidRewardedVideoSlotID", &S::AmazonAndroidRewardedVideoSlotID)("AmazonAndroidInterstitialSlotID",
                                                                                  &S::AmazonAndroidInterstitialSlotID)(
        "AmazonAndroidBannerSlotID", &S::AmazonAndroidBannerSlotID)("amazonIOSAppId", &S::amazonIOSAppId)(
        "AmazonIOSRewardedVideoSlotID", &S::AmazonIOSRewardedVideoSlotID)("AmazonIOSInterstitialSlotID",
                                                                          &S::AmazonIOSInterstitialSlotID)(
        "AmazonIOSBannerSlotID", &S::AmazonIOSBannerSlotID)("rateUsScreen", &S::rateUsScreen)(
        "googlePlayLink", &S::googlePlayLink)("appStoreLink", &S::appStoreLink)("appIcon", &S::appIcon)(
        "remoteConfigAddress", &S::remoteConfigAddress)("countryLookupAddress", &S::countryLookupAddress);
}

// The path has no file extension; that is declared apart, in Suffixes. The result is shared and
// const, so holders can keep it but cannot alter the settings for others through it.
std::shared_ptr<const HalvoSDKSettings> HalvoSDKSettings::Load() {
    return Engine::Assets::Current().Load<HalvoSDKSettings>(SETTING_RESOURCES_PATH);
}

}  // namespace Halvoro
