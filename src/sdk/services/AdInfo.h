#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Halvoro {

/// How one network of a waterfall answered a load.
struct NetworkResponse {
    std::string Network;
    std::string LoadState;
    long long LatencyMillis = 0;
    /// The network's own credential values by key; secrets, so they are never logged.
    std::vector<std::pair<std::string, std::string>> Credentials;
    std::string Error;  ///< Empty when it filled.
};

/// The order in which the mediation asked its networks for one ad.
struct WaterfallInfo {
    std::string Name;
    std::string TestName;
    long long LatencyMillis = 0;
    std::vector<NetworkResponse> NetworkResponses;
};

/// A loaded ad, as the mediation describes it.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;  ///< "INTER", "REWARDED" or "BANNER".
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;  ///< US dollars for one impression; negative when unknown.
    std::optional<WaterfallInfo> Waterfall;
};

enum class eAdErrorCode { Unspecified, NoFill, NetworkError, NetworkTimeout, DisplayFailed, NotReady };

/// Why a load or a display failed.
struct AdErrorInfo {
    eAdErrorCode Code = eAdErrorCode::Unspecified;
    std::string Message;
    std::optional<WaterfallInfo> Waterfall;
};

const char* ToString(eAdErrorCode code);

}  // namespace Halvoro
