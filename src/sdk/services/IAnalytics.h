#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Halvoro {

/// One parameter of an analytics event.
struct EventParameter {
    std::string Name;
    std::variant<std::string, double, long long> Value;
};

/// The vendor's analytics: named events with parameters.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {}) = 0;
};

/// An attribution event: its token and its callback parameters, in order.
struct AttributionEvent {
    std::string Token;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;

    void AddCallbackParameter(std::string key, std::string value) {
        CallbackParameters.emplace_back(std::move(key), std::move(value));
    }
};

/// Revenue of one ad impression for the attribution service.
struct AdRevenue {
    std::string Source;
    double Revenue = 0;
    std::string Currency;
    std::string Network;
    std::string AdUnit;
    std::string Placement;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
};

/// The attribution service.
class IAttribution {
public:
    struct Attribution {
        std::string Campaign;  ///< Empty for an organic install.
    };

    virtual ~IAttribution() = default;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    /// Nothing until the service knows where the install came from.
    virtual std::optional<Attribution> CurrentAttribution() const = 0;
};

/// The social service's app events.
class ISocial {
public:
    virtual ~ISocial() = default;
    virtual bool IsInitialized() const = 0;
    /// `onInitialized` runs once it is ready; `onVisibility` with false when the service hides the game and true
    /// when it shows it again.
    virtual void Initialize(std::function<void()> onInitialized, std::function<void(bool isShown)> onVisibility) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, double valueToSum) = 0;
};

enum class eProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

/// The progression-and-design analytics service.
class IProgressionAnalytics {
public:
    virtual ~IProgressionAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void AddProgressionEvent(eProgressionStatus status, const std::string& name,
                                     std::optional<int> score = {}) = 0;
    virtual void AddDesignEvent(const std::string& name) = 0;
};

}  // namespace Halvoro
