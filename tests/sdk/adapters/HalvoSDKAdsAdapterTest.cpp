/*
 * Runs the ads adapter over the house ads and checks what its callers hear and what the player's
 * progress records. The fixture owns the configs, progress and state machine the adapter works on,
 * and a test steers it by changing remote values, the last attempt or the active state. The
 * adapter is built at its first use and ticked by the world from then on. A test starts the ads
 * before it shows one, then moves the world's clock on and closes the card, since the callbacks
 * arrive while frames are stepped or within the calls themselves.
 */
#include <optional>

#include "core/assets/AssetsProvider.h"
#include "core/configs/ConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/configs/RemoteConfig.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/scene/World.h"
#include "sdk/adapters/HalvoSDKAdsAdapter.h"
#include "sdk/ads/AdsFixture.h"

namespace Testing {
namespace {

using namespace CodeBase;
using Strings = std::vector<std::string>;

/// Enters a state by its key alone.
class Machine final : public IGameStateMachine {
public:
    IExitableGameState* ActiveState() const override {
        // The key of void stands for no state entered yet, so the result is null until the first
        // EnterState. After that all states share one object and the key alone tells them apart.
        return _active == Engine::TypeKey::Of<void>() ? nullptr : &_state;
    }

protected:
    // The key is stored before OnEnter is raised, so a listener that asks which state is active
    // already gets the new one.
    void EnterState(Engine::TypeKey state) override {
        _active = state;
        OnEnter(_state);
    }
    Engine::TypeKey ActiveStateType() const override { return _active; }
    bool IsActiveKindOf(Engine::TypeKey state) const override { return state == _active; }

private:
    struct State final : IExitableGameState {
        void Exit() override {}
    };
    // Mutable because the const ActiveState hands out a non-const pointer to it.
    mutable State _state;
    Engine::TypeKey _active = Engine::TypeKey::Of<void>();
};

class NoSaves final : public ISaveLoadService {
public:
    void RemoveKey(const std::string&) override {}

protected:
    void SaveText(const std::string&, std::string) override {}
    std::optional<std::string> LoadText(const std::string&) override { return std::nullopt; }
    void SetAsideUnreadable(const std::string&, const std::string&, std::string_view) override {}
};

class AdsAdapterTest : public AdsTest {
protected:
    // Built on demand so that a test decides whether the adapter exists before or after StartAds.
    // The tick is registered once, together with the adapter; without it the adapter's polling
    // would not run.
    Halvoro::HalvoSDKAdsAdapter& Adapter() {
        if (!_adapter) {
            _adapter = std::make_unique<Halvoro::HalvoSDKAdsAdapter>(configs, machine, persistent, runtime);
            world.At(Engine::Phase::Loads).Add(&owner, [this] { _adapter->Tick(); });
        }
        return *_adapter;
    }
    const RemoveValueConfig& Remote(eRemoteValueID id) { return configs.GetConfig<RemoteConfig>()->GetRemoteValue(id); }
    void Attempt(int level, bool isFailed) {
        // Assigns a whole new record, so fields not named here return to their defaults and
        // nothing carries over from the previous attempt.
        runtime.PlayerProgress().LastLevelAttemptData = {.LevelNumber = level, .IsFailed = isFailed};
    }

    Engine::Tracked owner;
    // The order of these members matters: configs is built from assets and persistent from saves.
    // Destruction runs in reverse, so the adapter, declared last, goes before the services it
    // refers to.
    AssetsProvider assets;
    ConfigsService configs{assets};
    Machine machine;
    NoSaves saves;
    PersistentProgressService persistent{saves};
    RuntimeProgressService runtime;

private:
    std::unique_ptr<Halvoro::HalvoSDKAdsAdapter> _adapter;
};

TEST_F(AdsAdapterTest, TheGraceLevelAndAFailureHoldInterstitialsBackAndFinishAtOnce) {
    StartAds();
    Remote(eRemoteValueID::IntGraceLevel).SetLongValue(5);
    struct Case {
        int Level;
        bool IsFailed;
        bool ShowIfFail;
        bool IsShown;
    };
    // With the grace level at 5, level 4 is held back while level 5 shows, so the bound itself
    // passes. Level 0 is below 5 too, yet it shows. Level 6 is past the grace level, so for the
    // two failed attempts ShowIntIfFail decides.
    const Case cases[] = {
        {0, false, false, true},  // no attempt yet
        {4, false, false, false}, {5, false, false, true}, {6, true, false, false}, {6, true, true, true},
    };
    for (const Case& test : cases) {
        Remote(eRemoteValueID::ShowIntIfFail).SetBoolValue(test.ShowIfFail);
        Attempt(test.Level, test.IsFailed);
        Strings heard;
        Adapter().OnInterstitialShown.Add(&owner, [&heard] { heard.emplace_back("shown"); });
        const int counter = runtime.PlayerProgress().Ads.InterstitialsCounter;
        Adapter().ShowInterstitial([&heard] { heard.emplace_back("start"); },
                                   [&heard] { heard.emplace_back("finish"); });
        const std::string at = fmt::format("level {}, failed {}", test.Level, test.IsFailed);
        if (test.IsShown) {
            // The event for listeners comes before the caller's own start callback. In the held
            // back case below, finish is heard within the call, so the caller can go on without
            // waiting for a frame.
            EXPECT_EQ(heard, (Strings{"shown", "start"})) << at;
            EXPECT_EQ(runtime.PlayerProgress().Ads.InterstitialsCounter, counter + 1) << at;
            // The close button must be active for TapClose, hence a wait slightly longer than the
            // card's countdown. The two steps afterwards let the next interstitial load for a
            // later case.
            Wait(Halvoro::HouseAdCard::InterstitialSeconds + 0.1f);
            TapClose();
            Step(2);
        } else {
            EXPECT_EQ(heard, (Strings{"finish"})) << at;
            EXPECT_EQ(houseAds->Showing(), nullptr) << at;
        }
        // The listener refers to this round's vector, which dies at the end of the loop body, so
        // it has to be removed first.
        Adapter().OnInterstitialShown.RemoveAll(&owner);
    }
}

TEST_F(AdsAdapterTest, AnInterstitialAwaitedIsTrueOnceClosedAndFalseWhenNoneCouldShow) {
    StartAds();
    // The task is held, not awaited, so the test can look at it while the card is still up and
    // drive the world itself.
    Engine::Task<bool> shown = Adapter().ShowInterstitialAsync();
    Wait(Halvoro::HouseAdCard::InterstitialSeconds + 0.1f);
    EXPECT_TRUE(shown.IsRunning()) << "still waiting while the card shows";
    TapClose();
    ASSERT_TRUE(shown.HasSucceeded());
    EXPECT_TRUE(shown.Result());

    // With the slots emptied no interstitial is loaded, and the task ends within the call: no step
    // is taken before it is checked.
    Halvoro::AdvertisementManager::interstitialAdInfos = {};
    Strings heard;
    Engine::Task<bool> failed = Adapter().ShowInterstitialAsync({}, {}, [&heard] { heard.emplace_back("failed"); });
    ASSERT_TRUE(failed.HasSucceeded());
    EXPECT_FALSE(failed.Result());
    EXPECT_EQ(heard, (Strings{"failed"}));
}

TEST_F(AdsAdapterTest, VideosArePolledOnUnscaledTimeAndPlayUnderTheirPlacementsName) {
    // Built ahead of the ads so that it ticks while they start. The listener added after StartAds
    // still hears the change to available, as the adapter polls at intervals and not on each
    // frame.
    Adapter();
    StartAds();
    std::vector<bool> changes;
    Adapter().OnRVAvailabilityChanged.Add(&owner, [&changes](bool isAvailable) { changes.push_back(isAvailable); });
    // At time scale 0 the wait adds no scaled time, so a poll counted on scaled time would never
    // come round.
    world.FrameClock().SetTimeScale(0);
    Wait(0.6f);
    EXPECT_TRUE(Adapter().IsRVAvailable());
    EXPECT_EQ(changes, (std::vector<bool>{true}));

    Adapter().ShowRewardVideo(eRV::CompletedMenuMultiplierButton, {});
    houseAds->CloseShowing();
    Step(2);
    // This placement has no name of its own and is recorded as "Unknown". Entries are kept by
    // name, so the two shows make two entries, and both raise the counter.
    Adapter().ShowRewardVideo(eRV::None, {});
    const auto& videos = Halvoro::AdvertisementManager::adsLevelInfoModel.rewardedVideoData;
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0].rewardedVideoName, "completed_multiplier");
    EXPECT_EQ(videos[1].rewardedVideoName, "Unknown");
    EXPECT_EQ(runtime.PlayerProgress().Ads.RVsCounter, 2);
}

TEST_F(AdsAdapterTest, TheBannerShowsFromTheFirstWaitForThePlayerAndFollowsItsSwitch) {
    StartAds();
    std::vector<bool> changes;
    Adapter().OnBannerVisibilityChanged.Add(&owner, [&changes](bool isShown) { changes.push_back(isShown); });
    machine.Enter<LoadLevelState>();
    EXPECT_TRUE(changes.empty());
    machine.Enter<WaitingToPlayState>();
    machine.Enter<WaitingToPlayState>();
    EXPECT_EQ(changes, (std::vector<bool>{true})) << "only the first wait shows it";
    EXPECT_TRUE(Adapter().IsBannerShown());
    // IsBannerShown is true at once, but the strip is looked for after a frame. Switching the
    // banner off needs no such step: the change is heard and the strip is gone within SetValue.
    Step();
    ASSERT_NE(houseAds->BannerStrip(), nullptr);

    configs.GetConfig<AdsConfig>()->ShowBanner.SetValue(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Adapter().IsBannerShown());
    EXPECT_EQ(houseAds->BannerStrip(), nullptr);
}

}  // namespace
}  // namespace Testing
