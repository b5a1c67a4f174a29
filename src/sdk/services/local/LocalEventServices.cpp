/*
 * Turns each analytics, attribution, social and progression call into one entry of an EventLog,
 * flattening the parameters to text on the way. Each of these services holds the log through a
 * shared pointer, so it lives as long as the last of them. The first argument of Append names the
 * sender, which keeps their entries apart in the one file. Subscribing to a topic is the
 * exception: it goes to the engine's log instead.
 */
#include "sdk/services/local/LocalEventServices.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "sdk/HalvoSDKSettings.h"

namespace Halvoro {
namespace {

// Gives the shortest text that reads back as the same double: 0.1 becomes "0.1", where
// std::to_string would give "0.100000".
std::string NumberText(double value) { return fmt::format("{}", value); }

const char* ToString(eProgressionStatus status) {
    switch (status) {
        case eProgressionStatus::Undefined: return "undefined";
        case eProgressionStatus::Start: return "start";
        case eProgressionStatus::Complete: return "complete";
        case eProgressionStatus::Fail: return "fail";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "undefined";
}

}  // namespace

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    EventLog::Parameters values;
    for (const EventParameter& parameter : parameters) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The type is tested at compile time because std::to_string has no overload for a
                // string, so that branch must not be compiled for one. Doubles are split off next
                // to keep their short form.
                if constexpr (std::is_same_v<T, std::string>) {
                    values.emplace_back(parameter.Name, value);
                } else if constexpr (std::is_same_v<T, double>) {
                    values.emplace_back(parameter.Name, NumberText(value));
                } else {
                    values.emplace_back(parameter.Name, std::to_string(value));
                }
            },
            parameter.Value);
    }
    _log->Append("analytics", name, values);
}

LocalAttribution::LocalAttribution(std::shared_ptr<EventLog> log, const HalvoSDKSettings& settings)
    : _log(std::move(log)) {
    // Pointers avoid copying the settings' strings here; the map makes its own copies, so the
    // settings need not outlive the constructor. If two settings hold the same token, emplace
    // keeps the earlier name in this list.
    const std::pair<const std::string*, const char*> names[] = {
        {&settings.adjustLevelDataStartEventToken, "level_start"},
        {&settings.adjustLevelDataCompleteEventToken, "level_complete"},
        {&settings.halvoSession, "session"},
        {&settings.adjustConsentToken, "consent"},
        {&settings.adjustTestEventToken, "remote_config_test"},
    };
    for (const auto& [token, name] : names) {
        // Without this test, all unset tokens would share one key, and an event with an empty
        // token would be logged under the first such name instead of "unknown".
        if (!token->empty()) _eventNames.emplace(*token, name);
    }
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    const auto name = _eventNames.find(event.Token);
    _log->Append("attribution", name != _eventNames.end() ? name->second : "unknown", event.CallbackParameters);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    EventLog::Parameters values{{"source", revenue.Source},     {"revenue", NumberText(revenue.Revenue)},
                                {"currency", revenue.Currency}, {"network", revenue.Network},
                                {"ad_unit", revenue.AdUnit},    {"placement", revenue.Placement}};
    // These follow the six fixed values and replace none of them: a callback parameter called
    // "currency" becomes a second pair with that name.
    values.insert(values.end(), revenue.CallbackParameters.begin(), revenue.CallbackParameters.end());
    _log->Append("attribution", "ad_revenue", values);
}

void LocalSocial::Initialize(std::function<void()> onInitialized, std::function<void(bool)>) {
    // Set before the callback, which runs inside this call and may already ask IsInitialized. The
    // visibility callback is never called.
    _isInitialized = true;
    if (onInitialized) onInitialized();
}

void LocalSocial::ActivateApp() { _log->Append("social", "app_activated"); }

void LocalSocial::LogAppEvent(const std::string& name, double valueToSum) {
    _log->Append("social", name, {{"value", NumberText(valueToSum)}});
}

void LocalProgression::Initialize() { _log->Append("progression", "initialized"); }

void LocalProgression::AddProgressionEvent(eProgressionStatus status, const std::string& name,
                                           std::optional<int> score) {
    EventLog::Parameters values{{"status", ToString(status)}};
    // Tests whether there is a score, not its value, so a score of 0 is still written.
    if (score) values.emplace_back("score", std::to_string(*score));
    _log->Append("progression", name, values);
}

void LocalProgression::AddDesignEvent(const std::string& name) {
    _log->Append("progression", name, {{"kind", "design"}});
}

void LocalMessaging::SubscribeTopic(const std::string& topic) {
    Engine::Log::Info("Subscribed to push messages on the topic {}", topic);
}

}  // namespace Halvoro
