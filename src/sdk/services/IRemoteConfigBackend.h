#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/base/Event.h"
#include "engine/routines/Task.h"
#include "engine/scene/Clock.h"

namespace Halvoro {

/// A remote value: the text that arrived, read as the caller needs it.
struct ConfigValue {
    double DoubleValue() const;
    long long LongValue() const;
    bool BooleanValue() const;
    const std::string& StringValue() const { return Text; }

    std::string Text;
};

enum class eDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};
enum class eTaskOutcome { Completed, Faulted, Canceled };
enum class eLastFetchStatus { Success, Failure, Pending };
enum class eFetchFailureReason { Unknown, Error, Throttled };

struct FetchInfo {
    eLastFetchStatus LastFetchStatus = eLastFetchStatus::Pending;
    eFetchFailureReason LastFetchFailureReason = eFetchFailureReason::Unknown;
    Engine::Clock::Date ThrottledEndTime;
    Engine::Clock::Date FetchTime;
};

/// The remote-configuration service. Its tasks finish on the main thread.
class IRemoteConfigBackend {
public:
    using Defaults = std::map<std::string, std::variant<long long, bool, std::string, double>>;

    virtual ~IRemoteConfigBackend() = default;

    virtual Engine::Task<eDependencyStatus> CheckDependencies() = 0;
    virtual Engine::Task<> SetDefaults(const Defaults& defaults) = 0;
    /// Asks the server for values no older than `cacheAgeSeconds`; the outcome of the task itself, while `Info`
    /// tells how the fetch went.
    virtual Engine::Task<eTaskOutcome> Fetch(double cacheAgeSeconds) = 0;
    virtual FetchInfo Info() const = 0;
    /// Makes the fetched values current; false when there was nothing new.
    virtual Engine::Task<bool> Activate() = 0;
    /// The current value, or the default, or empty text.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual std::map<std::string, ConfigValue> AllValues() const = 0;
};

/// Push messages.
class IMessaging {
public:
    virtual ~IMessaging() = default;
    virtual void SubscribeTopic(const std::string& topic) = 0;
    /// The device's token; a secret, never logged.
    Engine::Event<const std::string&> OnTokenReceived;
    Engine::Event<const std::string&> OnMessageReceived;  ///< The message's text.
};

}  // namespace Halvoro
