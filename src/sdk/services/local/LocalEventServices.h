#pragma once

#include <map>
#include <memory>
#include <string>

#include "sdk/services/IAnalytics.h"
#include "sdk/services/IRemoteConfigBackend.h"
#include "sdk/services/local/EventLog.h"

namespace Halvoro {

class HalvoSDKSettings;

/// Analytics events go to the event log.
class LocalAnalytics final : public IAnalytics {
public:
    explicit LocalAnalytics(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

private:
    std::shared_ptr<EventLog> _log;
};

/// Attribution events go to the event log under the name of the setting that holds their token, so that the
/// file says which event it was without holding the token itself. Every install is organic.
class LocalAttribution final : public IAttribution {
public:
    LocalAttribution(std::shared_ptr<EventLog> log, const HalvoSDKSettings& settings);
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    std::optional<Attribution> CurrentAttribution() const override { return Attribution{}; }

private:
    std::shared_ptr<EventLog> _log;
    std::map<std::string, std::string, std::less<>> _eventNames;  ///< By token.
};

/// App events go to the event log; it is ready at once and never hides the game.
class LocalSocial final : public ISocial {
public:
    explicit LocalSocial(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void()> onInitialized, std::function<void(bool isShown)> onVisibility) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, double valueToSum) override;

private:
    std::shared_ptr<EventLog> _log;
    bool _isInitialized = false;
};

/// Progression and design events go to the event log.
class LocalProgression final : public IProgressionAnalytics {
public:
    explicit LocalProgression(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}
    void Initialize() override;
    void AddProgressionEvent(eProgressionStatus status, const std::string& name, std::optional<int> score) override;
    void AddDesignEvent(const std::string& name) override;

private:
    std::shared_ptr<EventLog> _log;
};

/// Push messages: subscribing is noted in the log; no message or token ever arrives.
class LocalMessaging final : public IMessaging {
public:
    void SubscribeTopic(const std::string& topic) override;
};

}  // namespace Halvoro
