/*
 * Exercises the ads facade through its static calls: which ad is chosen, when a request is
 * refused, which callbacks follow and in what order. Callers' callbacks are noted as words in a
 * list, so a test compares the whole sequence and not single calls. Most of the work is done by
 * moving the world's clock past a card's countdown, a cooldown or a retry delay. Some tests also
 * write the static ad slots or raise the mediation's events directly to reach a state that the
 * house ads would not produce by themselves.
 */
#include <algorithm>

#include "AdsFixture.h"
#include "engine/scene/World.h"

namespace Testing {
namespace {

using Halvoro::AdInfo;
using Halvoro::AdvertisementManager;
using Halvoro::HouseAdCard;
using Strings = std::vector<std::string>;

/// What a caller of the facade heard, in order.
struct Heard {
    // The callback keeps a pointer to this object, so a Heard must outlive the ad it was passed
    // to. The word is copied into the callback.
    AdvertisementManager::Callback Note(std::string what) {
        return [this, what] { Calls.push_back(what); };
    }
    Strings Calls;
};

// The facade takes the four callbacks by position and all have the same type, so a swapped pair
// would still compile. The words are given in the order start, finish, failed, paid.
void ShowRewarded(Heard& heard, const std::string& name = "completed_multiplier") {
    AdvertisementManager::ShowRewardedAd(heard.Note("start"), heard.Note("finish"), heard.Note("failed"),
                                         heard.Note("paid"), name);
}

TEST_F(AdsTest, AWatchedVideoPaysOnceWhileASkippedOrUnfilledOnePaysNothing) {
    StartAds();
    ASSERT_TRUE(AdvertisementManager::IsRewardedAdReady());

    Heard watched;
    ShowRewarded(watched);
    ASSERT_NE(houseAds->Showing(), nullptr);
    EXPECT_EQ(houseAds->Showing()->CardKind(), HouseAdCard::Kind::Rewarded) << "it pays more than the interstitial";
    EXPECT_EQ(world.Overlay(), &houseAds->Showing()->Self()) << "the game is suspended beneath the card";
    // Just past the countdown, which earns the reward. The payment is heard before the finish, so
    // a caller that goes on at the finish already has it.
    Wait(HouseAdCard::RewardedSeconds + 0.2f);
    TapClose();
    EXPECT_EQ(watched.Calls, (Strings{"start", "paid", "finish"}));
    EXPECT_EQ(world.Overlay(), nullptr);
    EXPECT_EQ(std::ranges::count(events->Names, "rewardedVideoRewardGranted"), 1);

    Step(2);  // the next video loads
    Heard skipped;
    ShowRewarded(skipped);
    Wait(1);
    TapClose();
    EXPECT_EQ(skipped.Calls, (Strings{"start", "finish"})) << "closed before its countdown ended";

    // Both shows used the same name and share one entry: 2 calls, 2 shows, and 1 completion
    // because the second video was closed early.
    const auto& entry = AdvertisementManager::adsLevelInfoModel.rewardedVideoData.front();
    EXPECT_EQ(entry.rewardedVideoName, "completed_multiplier");
    EXPECT_EQ(entry.rewardedVideoCalled, 2);
    EXPECT_EQ(entry.rewardedVideoShow, 2);
    EXPECT_EQ(entry.rewardedVideoComplete, 1);
}

TEST_F(AdsTest, WithNothingLoadedARequestFailsAndAFailedLoadIsRetriedThreeTimes) {
    StartAds(0);
    EXPECT_FALSE(AdvertisementManager::IsRewardedAdReady());
    Heard unfilled;
    ShowRewarded(unfilled);
    EXPECT_EQ(unfilled.Calls, (Strings{"failed"}));
    EXPECT_EQ(houseAds->Showing(), nullptr);

    // A failed load logs a line that announces the next retry, so lines are due at the start and
    // after 2 and 6 seconds. The third retry falls at 14 seconds; five more leave time to see that
    // its failure announces no fourth.
    Wait(2 + 4 + 8 + 5);
    const auto retries = std::ranges::count_if(log.Infos(), [](const std::string& line) {
        return line.starts_with("Segmentation: Default house-rewarded-default was not loaded");
    });
    EXPECT_EQ(retries, 3) << "after 2, 4 and 8 seconds, and then no more";
    EXPECT_TRUE(std::ranges::any_of(
        log.Infos(), [](const std::string& line) { return line.ends_with("no fill, retrying in 8, attempt #3"); }));
}

TEST_F(AdsTest, AnAdThatCannotBeShownPaysNothingAndLeavesNoRewardForTheNextOne) {
    StartAds();
    // Another card holds the screen, so the rewarded one fails to display.
    const std::string interstitial = AdvertisementManager::interstitialAdInfos[0]->AdUnitIdentifier;
    // Shown directly through the house ads, past the facade, which therefore still starts its
    // rewarded ad. That is why start is heard before failed.
    houseAds->Show(Halvoro::eAdFormat::Interstitial, interstitial);
    Heard failed;
    ShowRewarded(failed);
    Step();
    EXPECT_EQ(failed.Calls, (Strings{"start", "failed"}));
    EXPECT_FALSE(AdvertisementManager::RVAdInfos[0]) << "its slot is cleared until it loads again";
    Wait(HouseAdCard::InterstitialSeconds + 0.1f);
    TapClose();
    EXPECT_EQ(failed.Calls, (Strings{"start", "failed"})) << "the other ad's close finishes nothing of it";

    // The cleared slot needs these frames to load again. The new request then pays once, and the
    // failed one hears nothing more.
    Step(2);
    Heard next;
    ShowRewarded(next);
    Wait(HouseAdCard::RewardedSeconds + 0.2f);
    TapClose();
    EXPECT_EQ(next.Calls, (Strings{"start", "paid", "finish"}));
    EXPECT_EQ(failed.Calls.size(), 2u);
}

TEST_F(AdsTest, InterstitialsWaitOutTheGraceTimeAndTheCooldownsAndKeepTheirAdMeanwhile) {
    StartAds();
    Halvoro::RemoteConfigValues.int_grace_time = 30;
    Halvoro::RemoteConfigValues.cooldown_between_INTs = 90;
    Halvoro::RemoteConfigValues.cooldown_after_RVs = 60;
    // Setting the fields alone tells nobody; the event announces that they changed.
    Halvoro::FirebaseManager::OnRemoteConfigValuesReceived();
    Step();

    Heard early;
    AdvertisementManager::ShowInterstitial(early.Note("start"), early.Note("finish"), early.Note("failed"));
    EXPECT_EQ(early.Calls, (Strings{"failed"}));
    EXPECT_TRUE(AdvertisementManager::interstitialAdInfos[0]) << "refused by the cooldown alone, it stays loaded";

    // The grace time of 30 seconds is over and no interstitial was closed yet, so the 90 seconds
    // between two of them do not hold this one back.
    Wait(30.2f);
    Heard due;
    AdvertisementManager::ShowInterstitial(due.Note("start"), due.Note("finish"), due.Note("failed"));
    ASSERT_NE(houseAds->Showing(), nullptr);
    EXPECT_FALSE(houseAds->Showing()->Self().FindObject("AdClose")->IsActive()) << "not closable for two seconds";
    Wait(HouseAdCard::InterstitialSeconds + 0.1f);
    TapClose();
    EXPECT_EQ(due.Calls, (Strings{"start", "finish"}));
    // The card was up for its full countdown before this, so a timer started at the show would
    // read clearly less than 90. The tolerance covers the frames stepped since the close.
    EXPECT_NEAR(AdvertisementManager::InterstitialTimer(), 90, 0.1) << "the cooldown runs from the close";

    // A reward may take an interstitial despite the cooldown; it pays before it finishes.
    Step(2);
    // With the rewarded slot empty, the loaded interstitial is what remains to serve the request,
    // and its cooldown has barely begun.
    AdvertisementManager::RVAdInfos[0].reset();
    Heard forReward;
    ShowRewarded(forReward);
    ASSERT_NE(houseAds->Showing(), nullptr);
    EXPECT_EQ(houseAds->Showing()->CardKind(), HouseAdCard::Kind::Interstitial);
    Wait(HouseAdCard::InterstitialSeconds + 0.1f);
    TapClose();
    EXPECT_EQ(forReward.Calls, (Strings{"start", "paid", "finish"}));
}

TEST_F(AdsTest, TheBestPayingLoadedAdWinsAndTheEarlierOneOnATie) {
    StartAds();
    const AdInfo interstitial = *AdvertisementManager::interstitialAdInfos[0];
    AdInfo pricier = interstitial;
    // Twice what the rewarded ad earns, so the interstitial must win although a rewarded ad is
    // loaded too.
    pricier.Revenue = Halvoro::HouseAds::RewardedRevenue * 2;
    AdvertisementManager::interstitialAdInfos[0] = pricier;
    Heard heard;
    ShowRewarded(heard);
    ASSERT_NE(houseAds->Showing(), nullptr);
    EXPECT_EQ(houseAds->Showing()->CardKind(), HouseAdCard::Kind::Interstitial);
    houseAds->CloseShowing();
    Step(2);

    AdInfo tie = *AdvertisementManager::RVAdInfos[0];
    // The tie is made by lowering the rewarded ad to the interstitial's own revenue. The steps
    // before this let the slot used by the first show load again.
    tie.Revenue = interstitial.Revenue;
    AdvertisementManager::RVAdInfos[0] = tie;
    ShowRewarded(heard);
    ASSERT_NE(houseAds->Showing(), nullptr);
    EXPECT_EQ(houseAds->Showing()->CardKind(), HouseAdCard::Kind::Interstitial) << "listed first, it wins a tie";
}

TEST_F(AdsTest, SwitchedOffOnlyTheFacadeGoesAndEveryRequestFails) {
    // Added before the ads are created, so that they find the setting when they start. StartAds is
    // not used here, so the fixture's houseAds stays null.
    AddAsset("HalvoSDK/Settings.sdk.json", R"({ "Applovin": false })");
    auto& services = world.AddSystem<Halvoro::OutsideServices>();
    services.Mediation = std::make_unique<Halvoro::HouseAds>(world);
    // A root of its own, as the SDK's root holds the facade beside the other managers.
    Engine::Object& root = Spawn(R"({ "name": "Root", "children": [ { "template": "sdk/Ads" } ] })");
    Step(3);
    EXPECT_FALSE(root.IsPendingDestruction());
    EXPECT_EQ(root.FindObject("Ads"), nullptr);
    EXPECT_FALSE(AdvertisementManager::IsRewardedAdReady());
    Heard heard;
    ShowRewarded(heard);
    AdvertisementManager::ShowInterstitial(heard.Note("start"), heard.Note("finish"), heard.Note("failed"));
    // One failed for each of the two requests and no start, so a caller is answered even without a
    // facade.
    EXPECT_EQ(heard.Calls, (Strings{"failed", "failed"}));
}

TEST_F(AdsTest, WithPreBidOnTheFirstLoadsGoThroughItsNoBidAndStillFill) {
    AddAsset("HalvoSDK/Settings.sdk.json", R"({
        "Applovin": true, "Amazon": true, "amazonAndroidAppId": "app",
        "monetizationSegmentation": [ { "applovinInterstitialAndroidAdUnit": "i", "applovinRewardedVideoAndroidAdUnit": "r",
                                        "applovinBannerAndroidAdUnit": "b" } ] })");
    StartAds();
    // The first loads go through the bidding step before they reach the mediation, so they get two
    // frames on top of those in StartAds.
    Step(2);
    EXPECT_TRUE(AdvertisementManager::RVAdInfos[0]);
    EXPECT_TRUE(AdvertisementManager::interstitialAdInfos[0]);
    EXPECT_TRUE(AdvertisementManager::IsRewardedAdReady());
}

TEST_F(AdsTest, TheMediationHearsTheRecordsConsentOnceThePlayerWasAsked) {
    struct Case {
        const char* Name;
        bool IsAlreadyAsked;
        bool IsConsented;
        bool Expected;
    };
    // In the first case the record holds no consent and true is still expected, because the player
    // was not asked. Once asked, the recorded answer decides.
    const Case cases[] = {
        {"not asked yet", false, false, true},
        {"asked and refused", true, false, false},
        {"asked and accepted", true, true, true},
    };
    StartAds();
    for (const Case& test : cases) {
        Halvoro::CMP::TCData = {};
        Halvoro::CMP::TCData.IsAlreadyAsked = test.IsAlreadyAsked;
        for (auto& [vendor, isConsented] : Halvoro::CMP::TCData.vendors.consents) {
            if (vendor == Halvoro::ConsentIDs::Applovin) isConsented = test.IsConsented;
        }
        // The record is filled in before this line because the new ads object passes the consent
        // on as it starts. It is destroyed at the end of the round so that the next case starts
        // with its own.
        Engine::Object& ads = Engine::Instantiate("sdk/Ads");
        Step();
        EXPECT_EQ(houseAds->HasUserConsent(), test.Expected) << test.Name;
        ads.Destroy();
        Step();
    }

    // A withdrawal in the settings reaches the mediation when the dialogue completes.
    Halvoro::TCData withdrawn = Halvoro::CMP::TCData;
    // Copied from the last case, in which consent was given, so the refusal set below is a real
    // change. The handler passes it on within the call; no step is needed.
    withdrawn.IsAlreadyAsked = true;
    withdrawn.eventStatus = "useractioncomplete";
    for (auto& [vendor, isConsented] : withdrawn.vendors.consents) isConsented = false;
    Halvoro::CMP::eventHandler(2, withdrawn, true);
    EXPECT_FALSE(houseAds->HasUserConsent());
}

TEST_F(AdsTest, TheNetworksCredentialsAreNeverLogged) {
    StartAds();
    AdInfo info = *AdvertisementManager::interstitialAdInfos[0];
    info.Waterfall = Halvoro::WaterfallInfo{
        .Name = "Main",
        .NetworkResponses = {{.Network = "Other", .LoadState = "Loaded", .Credentials = {{"app_key", "s3cr3t"}}}}};
    // Raises the mediation's load event with a made up waterfall, so the facade logs the network's
    // entry. The check for the key's name below shows that the entry was in fact logged and that
    // the search for its value had something to look through.
    houseAds->Interstitial.OnLoaded(info.AdUnitIdentifier, info);
    for (const std::string& line : log.Infos()) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
    EXPECT_TRUE(std::ranges::any_of(log.Infos(),
                                    [](const std::string& line) { return line.find("app_key") != std::string::npos; }));
}

}  // namespace
}  // namespace Testing
