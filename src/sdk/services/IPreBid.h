#pragma once

#include <functional>
#include <string>

namespace Halvoro {

/// The pre-bid service that asks its own demand before the mediation loads. Each request ends in exactly one of
/// its two callbacks, on a later frame.
class IPreBid {
public:
    using OnSuccess = std::function<void(const std::string& response)>;
    using OnFailure = std::function<void(const std::string& error)>;

    virtual ~IPreBid() = default;

    virtual void Initialize(const std::string& appId) = 0;
    /// Tells it that the mediation is the network that it bids into.
    virtual void SetMediationAsAdNetwork() = 0;
    virtual void LoadInterstitial(const std::string& slotId, OnSuccess onSuccess, OnFailure onFailure) = 0;
    virtual void LoadVideo(int width, int height, const std::string& slotId, OnSuccess onSuccess,
                           OnFailure onFailure) = 0;
    virtual void LoadBanner(int width, int height, const std::string& slotId, OnSuccess onSuccess,
                            OnFailure onFailure) = 0;
};

}  // namespace Halvoro
