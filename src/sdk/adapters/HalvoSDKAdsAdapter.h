#pragma once

#include <memory>

#include "core/ads/IAdsService.h"
#include "engine/base/Ref.h"
#include "engine/inject/Container.h"

namespace CodeBase {
class AdsConfig;
class GeneralConfig;
class IConfigsService;
class IExitableGameState;
class IGameStateMachine;
class IPersistentProgressService;
class IRuntimeProgressService;
class RemoteConfig;
}  // namespace CodeBase

namespace Halvoro {

/// The game's ads service over the SDK's facade: the game's own rules for interstitials (none before the grace
/// level, none after a failure unless the remote value allows it), rewarded videos by placement, the banner from
/// the first wait for the player on, and a poll of rewarded-video readiness on unscaled time.
class HalvoSDKAdsAdapter final : public CodeBase::IAdsService, public Engine::ITickable, public Engine::Tracked {
public:
    HalvoSDKAdsAdapter(CodeBase::IConfigsService& configsService, CodeBase::IGameStateMachine& gameStateMachine,
                       CodeBase::IPersistentProgressService& persistentProgressService,
                       CodeBase::IRuntimeProgressService& runtimeProgressService);
    ~HalvoSDKAdsAdapter() override;

    bool IsInterstitialAvailable() override;
    void ShowInterstitial(Callback onStart = {}, Callback onFinished = {}, Callback onFailed = {}) override;
    Engine::Task<bool> ShowInterstitialAsync(Callback onStart = {}, Callback onFinished = {},
                                             Callback onFailed = {}) override;
    bool IsRVAvailable() override { return _rvAvailabilityCache; }
    void ShowRewardVideo(CodeBase::eRV id, Callback onSuccess, Callback onStart = {}, Callback onFinished = {},
                         Callback onFailed = {}) override;
    bool IsBannerShown() override;
    void ShowBanner() override;
    void HideBanner() override;

    void Tick() override;

private:
    /// Whether the game's rules let an interstitial show now.
    bool IsInterstitialAllowed() const;
    void UpdateBanner();
    void OnShowBannerChanged(bool) { UpdateBanner(); }
    void OnStateEntered(CodeBase::IExitableGameState&);

    std::shared_ptr<CodeBase::AdsConfig> _adsConfig;
    std::shared_ptr<const CodeBase::RemoteConfig> _firebaseRemoteConfig;
    CodeBase::IGameStateMachine& _gameStateMachine;
    std::shared_ptr<const CodeBase::GeneralConfig> _generalConfig;
    CodeBase::IRuntimeProgressService& _runtimeProgressService;
    float _rvAvailabilityCheckCountdown = 0;  ///< Unscaled seconds until the next poll.
    bool _rvAvailabilityCache = false;
};

}  // namespace Halvoro
