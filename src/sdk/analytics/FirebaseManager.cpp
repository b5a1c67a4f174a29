/*
 * Runs the remote configuration from start to hand-over as a chain of coroutines. WhenStarted
 * loads the settings and launches Initialize, which checks the dependencies, waits for the game's
 * scene, gathers the defaults, fetches and passes the outcome to FetchResult. After a successful
 * fetch, CopyValues fills the shared RemoteConfigValues, then raises and clears
 * OnRemoteConfigValuesReceived. The component listens to that event itself and, after a delay,
 * reports a test event to analytics and attribution. The gathered defaults stay in _defaults,
 * where the number readers fall back on them.
 */
#include "sdk/analytics/FirebaseManager.h"

#include <charconv>
#include <cmath>

#include <fmt/chrono.h>

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "sdk/HalvoSDK.h"
#include "sdk/HalvoSDKSettings.h"
#include "sdk/analytics/RemoteConfigValues.h"
#include "sdk/services/OutsideServices.h"
#include "sdk/startup/SDKStarter.h"

namespace Halvoro {
namespace {

const char* ToString(eDependencyStatus status) {
    switch (status) {
        case eDependencyStatus::Available: return "Available";
        case eDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case eDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case eDependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case eDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

/// A default as a number; text that reads as none counts as 0.
double DefaultNumber(const FirebaseManager::Defaults::mapped_type& value) {
    if (const auto* integer = std::get_if<long long>(&value)) return static_cast<double>(*integer);
    if (const auto* number = std::get_if<double>(&value)) return std::isfinite(*number) ? *number : 0;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    return ConfigValue{std::get<std::string>(value)}.DoubleValue();
}

enum class eNumberText { Finite, NotFinite, NotANumber };

// Sorts text by whether all of it is one number. "12" is Finite and "12s" is NotANumber, as the
// parse stops short of the end; "inf" parses and "1e999" is out of range, so both are NotFinite. A
// leading space or plus sign also gives NotANumber, since from_chars accepts neither.
eNumberText ReadNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size()) return eNumberText::NotANumber;
    if (error == std::errc::result_out_of_range || (error == std::errc{} && !std::isfinite(value))) {
        return eNumberText::NotFinite;
    }
    return error == std::errc{} ? eNumberText::Finite : eNumberText::NotANumber;
}

}  // namespace

// The texts "value" and "grace" mark a test that is not configured: SendTestEvent compares against
// the same literals, so they have to change together. The keys from int_grace_level to
// int_in_stage are the ones CopyValues reads.
FirebaseManager::Defaults FirebaseManager::SdkDefaults() {
    return {
        {"int_grace_level", 0LL},
        {"int_grace_time", 0LL},
        {"int_sessions_grace", 0LL},
        {"cooldown_between_INTs", 0LL},
        {"cooldown_after_RVs", 0LL},
        {"show_int_if_fail", false},
        {"int_in_stage", false},
        {"firebase_test", std::string("firebase_test")},
        {"test_name", std::string("value")},
        {"test_id", std::string("value")},
        {"test_parameter", std::string("grace")},
        {"is_baseline", true},
        {"test_value", 0LL},
    };
}

void FirebaseManager::WhenCreated() {
    // The root comes up in the frame that lets the game's scene in, so its loading is always heard.
    Engine::World::Current().AllScenes().OnLoaded.Add(this, [this](Engine::Scene& scene) {
        if (scene.Name() == SDKStarter::GameScene) _isGameSceneLoaded = true;
    });
}

void FirebaseManager::WhenStarted() {
    settings = HalvoSDKSettings::Load();
    if (settings->Firebase) {
        Initialize();
    } else {
        DestroyComponent();
    }

    // Reached with Firebase switched off too, so messaging does not depend on remote
    // configuration. The handlers are registered under _services and capture nothing of this
    // component.
    if (settings->isCloudMesasgingEnabled && _services->Messaging) {
        IMessaging& messaging = *_services->Messaging;
        // The token is the device's secret: its arrival is noted, never its value.
        messaging.OnTokenReceived.Add(_services, [](const std::string&) { Engine::Log::Info("Token received"); });
        messaging.OnMessageReceived.Add(
            _services, [](const std::string& message) { Engine::Log::Info("Notification received: {}", message); });
        messaging.SubscribeTopic("Halvoro");
    }
    // Added after Initialize was launched, yet in time: that coroutine waits for a further frame
    // before it can raise the event.
    OnRemoteConfigValuesReceived.Add(this, &FirebaseManager::OnValuesReceived);
}

Engine::Task<> FirebaseManager::Initialize() {
    IRemoteConfigBackend& backend = *_services->RemoteConfig;
    const eDependencyStatus status = co_await backend.CheckDependencies();
    // Any other status ends the run here: no defaults are gathered, nothing is fetched and the
    // event is not raised.
    if (status != eDependencyStatus::Available) {
        Engine::Log::Error("Could not resolve all remote configuration dependencies: {}", ToString(status));
        co_return;
    }
    // The game offers its defaults from its own scene: they are gathered here, on the main thread, once that scene
    // has started and so is listening.
    co_await Engine::Until([this] { return _isGameSceneLoaded; });
    co_await Engine::NextFrame();
    // Kept in a member before the fetch, because RemoteDouble and RemoteLong look up their
    // fallbacks here once the values have arrived.
    _defaults = GatherDefaults();
    _isInitialized = true;

    co_await backend.SetDefaults(_defaults);
    Engine::Log::Info("Fetching data...");
    const eTaskOutcome outcome = co_await backend.Fetch(0);
    co_await FetchResult(outcome);
}

FirebaseManager::Defaults FirebaseManager::GatherDefaults() const {
    Defaults defaults = SdkDefaults();
    // The first holder of a name keeps it, so a settings value can't replace an SDK default: a
    // custom number called int_grace_time is logged and dropped. Among the settings, strings go
    // before booleans and booleans before numbers.
    const auto add = [&defaults](const std::string& name, Defaults::mapped_type value) {
        if (!defaults.emplace(name, std::move(value)).second) {
            Engine::Log::Error("The custom remote value {} is skipped: its name is taken", name);
        }
    };
    const CustomRemoteConfigModel& custom = settings->customRemoteConfig;
    for (const StringValueModel& value : custom.stringValues) add(value.valueName, value.defaultValue);
    for (const BooleanValueModel& value : custom.booleanValues) add(value.valueName, value.defaultValue);
    for (const NumberValueModel& value : custom.numberValues) {
        add(value.valueName, static_cast<double>(value.defaultValue));
    }
    OnRemoteConfigGatheringDefaultValue(defaults);
    return defaults;
}

Engine::Task<> FirebaseManager::FetchResult(eTaskOutcome outcome) {
    IRemoteConfigBackend& backend = *_services->RemoteConfig;
    // The outcome is just logged. What happens next depends on the status the backend reports
    // below, so a completed task whose fetch failed still copies nothing.
    switch (outcome) {
        case eTaskOutcome::Canceled: Engine::Log::Info("Fetch canceled."); break;
        case eTaskOutcome::Faulted: Engine::Log::Warning("Fetch encountered an error."); break;
        case eTaskOutcome::Completed: Engine::Log::Info("Fetch completed successfully!"); break;
    }
    const FetchInfo info = backend.Info();
    switch (info.LastFetchStatus) {
        case eLastFetchStatus::Success:
            // Fetched values take effect on activation, so CopyValues has to wait for it.
            co_await backend.Activate();
            Engine::Log::Info("Remote data loaded and ready (last fetch time {:%Y-%m-%d %H:%M:%S}).",
                              std::chrono::time_point_cast<std::chrono::seconds>(info.FetchTime));
            CopyValues();
            break;
        // Neither this branch nor the pending one calls CopyValues, so the event is not raised and
        // RemoteConfigValues keep what they had.
        case eLastFetchStatus::Failure:
            if (info.LastFetchFailureReason == eFetchFailureReason::Throttled) {
                Engine::Log::Warning("Fetch throttled until {:%Y-%m-%d %H:%M:%S}",
                                     std::chrono::time_point_cast<std::chrono::seconds>(info.ThrottledEndTime));
            } else {
                Engine::Log::Warning("Fetch failed for unknown reason");
            }
            break;
        case eLastFetchStatus::Pending: Engine::Log::Info("Latest Fetch call still pending."); break;
    }
}

// With a default of 30, the text "45" gives 45, "abc" gives 30 and "inf" gives 0.
double FirebaseManager::RemoteDouble(const std::string& key) const {
    const ConfigValue value = _services->RemoteConfig->GetValue(key);
    switch (ReadNumber(value.Text)) {
        case eNumberText::Finite: return value.DoubleValue();
        case eNumberText::NotFinite: return 0;  // A time without end would hold the ads back for good.
        case eNumberText::NotANumber: break;
    }
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end()) return DefaultNumber(fallback->second);
    return 0;
}

long long FirebaseManager::RemoteLong(const std::string& key) const {
    const ConfigValue value = _services->RemoteConfig->GetValue(key);
    if (ReadNumber(value.Text) == eNumberText::Finite) return value.LongValue();
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end()) {
        // The default takes the route of a remote text, so both are turned into a whole number by
        // the same LongValue.
        return ConfigValue{fmt::format("{}", DefaultNumber(fallback->second))}.LongValue();
    }
    return 0;
}

// The fields are filled before the event is raised, so a subscriber can rely on them. The two
// flags are read by BooleanValue directly, without the fallback to _defaults that the numbers
// have.
void FirebaseManager::CopyValues() {
    const IRemoteConfigBackend& backend = *_services->RemoteConfig;
    RemoteConfigValues.int_grace_time = RemoteDouble("int_grace_time");
    RemoteConfigValues.int_grace_level = RemoteLong("int_grace_level");
    RemoteConfigValues.int_sessions_grace = RemoteDouble("int_sessions_grace");
    RemoteConfigValues.cooldown_between_INTs = RemoteDouble("cooldown_between_INTs");
    RemoteConfigValues.cooldown_after_RVs = RemoteDouble("cooldown_after_RVs");
    RemoteConfigValues.show_int_if_fail = backend.GetValue("show_int_if_fail").BooleanValue();
    RemoteConfigValues.int_in_stage = backend.GetValue("int_in_stage").BooleanValue();
    if (OnRemoteConfigValuesReceived.HasSubscribers()) OnRemoteConfigValuesReceived();
    // Dropping the subscribers makes the event a one-off; whoever starts later has to read the
    // values by itself, as FirebaseConfigFetcher does in WhenStarted.
    OnRemoteConfigValuesReceived.Clear();
}

void FirebaseManager::OnValuesReceived() {
    if (settings->adjustTestEventToken.empty()) return;
    SendTestEvent();
}

Engine::Task<> FirebaseManager::SendTestEvent() {
    _services->Analytics->LogEvent(fmt::format("Halvo SDK: {}", HalvoSDK::Version));
    co_await Engine::Seconds(TestEventDelay);
    const IRemoteConfigBackend& backend = *_services->RemoteConfig;
    const std::string firebaseTest = backend.GetValue("firebase_test").StringValue();
    const std::string testName = backend.GetValue("test_name").StringValue();
    const std::string testId = backend.GetValue("test_id").StringValue();
    const std::string testParameter = backend.GetValue("test_parameter").StringValue();
    const bool isBaseline = backend.GetValue("is_baseline").BooleanValue();
    const double testValue = backend.GetValue("test_value").DoubleValue();

    AttributionEvent event{.Token = settings->adjustTestEventToken};
    // All three texts must differ from their SDK defaults. A test_name of "A" with test_id still
    // at "value" sends nothing to attribution and logs test_not_tested.
    if (testName != "value" && testId != "value" && testParameter != "grace") {
        event.AddCallbackParameter("firebase_test", firebaseTest);
        event.AddCallbackParameter("test_name", testName);
        event.AddCallbackParameter("test_id", testId);
        event.AddCallbackParameter("test_parameter", testParameter);
        event.AddCallbackParameter("is_baseline", isBaseline ? "True" : "False");
        event.AddCallbackParameter("test_value", fmt::format("{}", testValue));
        _services->Attribution->TrackEvent(event);
        Engine::Log::Info("The remote configuration test event was sent");
        _services->Analytics->LogEvent("test_tested");
    } else {
        _services->Analytics->LogEvent("test_not_tested");
    }
    // Done whether or not the test was sent, and skipped while there is no attribution. A campaign
    // "Spring" is logged as attribution_Spring, an empty one as attribution_organic.
    if (const auto attribution = _services->Attribution->CurrentAttribution()) {
        _services->Analytics->LogEvent(attribution->Campaign.empty() ? "attribution_organic"
                                                                     : "attribution_" + attribution->Campaign);
    }
}

}  // namespace Halvoro
