/*
 * Fetches remote values and serves them as text, with defaults behind them. Values pass through
 * three maps: Fetch fills `_fetched`, Activate moves that to `_active`, and the getters look in
 * `_active` before `_defaults`. A fetch alone therefore changes nothing that a reader sees until
 * Activate runs. A failed fetch leaves all three maps as they were.
 */
#include "sdk/services/local/LocalRemoteConfig.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Json.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/scene/Clock.h"

namespace Halvoro {
namespace {

// Flags use the same "true" and "false" as ValueText, so a reader cannot tell a default from a
// fetched value by its spelling.
std::string DefaultText(const IRemoteConfigBackend::Defaults::mapped_type& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

/// The text of a value that a remote value can be; nothing for null, a list or an object.
std::optional<std::string> ValueText(const Engine::JsonReader& value) {
    if (value.IsText()) return value.Text();
    if (value.IsBool()) return value.Bool() ? "true" : "false";
    if (!value.IsNumber()) return std::nullopt;
    // The bound of 9e15 lies just under 2^53, up to which a double holds each whole number
    // exactly, and it keeps the cast within range. So 3.0 becomes "3", while 2.5 fails the first
    // test and goes to the last line.
    const double number = value.Number();
    // Whole numbers read back as integers.
    if (std::trunc(number) == number && std::abs(number) < 9e15)
        return fmt::format("{}", static_cast<long long>(number));
    return fmt::format("{}", number);
}

/// The members of a JSON object, or nothing when the text is not one.
std::optional<Engine::JsonReader> ReadObject(const std::string& text) {
    // Text that does not parse and valid JSON of another kind, such as a list, both end as
    // nothing, so Fetch has one case to handle.
    try {
        Engine::JsonReader body = Engine::JsonReader::Parse(text, "the remote values", Engine::Strictness::Lenient);
        if (body.IsObject()) return body;
    } catch (const Engine::Error&) {
    }
    return std::nullopt;
}

}  // namespace

Engine::Task<eDependencyStatus> LocalRemoteConfig::CheckDependencies() { co_return eDependencyStatus::Available; }

Engine::Task<> LocalRemoteConfig::SetDefaults(const Defaults& defaults) {
    // The new defaults replace the old set whole; a key missing from them loses its earlier
    // default.
    _defaults.clear();
    for (const auto& [key, value] : defaults) _defaults[key] = ConfigValue{DefaultText(value)};
    co_return;
}

// The cache age is ignored: with an address and a network, each call sends a request.
Engine::Task<eTaskOutcome> LocalRemoteConfig::Fetch(double) {
    _info.LastFetchStatus = eLastFetchStatus::Pending;
    // `_hasNewValues` stays false on this path, so a later Activate returns false and the defaults
    // go on answering.
    if (_address.empty()) {
        _info.LastFetchStatus = eLastFetchStatus::Success;
        _info.FetchTime = Engine::Time().UtcNow();
        co_return eTaskOutcome::Completed;
    }
    if (!_http) co_return Fail("there is no network");

    const Engine::HttpResponse answer = co_await _http->Get(_address, FetchTimeoutSeconds);
    if (!answer.IsOk()) co_return Fail(answer.Error);
    const std::optional<Engine::JsonReader> body = ReadObject(answer.Body);
    if (!body) co_return Fail("the answer is not a JSON object");

    // Cleared only once a usable answer is in hand, so values from an earlier fetch that still
    // wait for Activate survive a failed one.
    _fetched.clear();
    for (const auto& [key, value] : body->Members()) {
        if (const auto text = ValueText(value)) {
            _fetched[std::string(key)] = ConfigValue{*text};
        } else {
            Engine::Log::Warning("The remote value {} is skipped: it is not text, a number or a flag", key);
        }
    }
    // Set even when the object was empty or each member was skipped. Activate then empties
    // `_active`, and the defaults apply again.
    _hasNewValues = true;
    _info.LastFetchStatus = eLastFetchStatus::Success;
    _info.FetchTime = Engine::Time().UtcNow();
    co_return eTaskOutcome::Completed;
}

// Leaves `FetchTime` alone, so it still tells when the last successful fetch ended.
eTaskOutcome LocalRemoteConfig::Fail(const std::string& reason) {
    Engine::Log::Warning("The remote values could not be fetched: {}", reason);
    _info.LastFetchStatus = eLastFetchStatus::Failure;
    _info.LastFetchFailureReason = eFetchFailureReason::Error;
    return eTaskOutcome::Faulted;
}

Engine::Task<bool> LocalRemoteConfig::Activate() {
    if (!_hasNewValues) co_return false;
    // Replaces the active values instead of merging: a key that the newest answer lacks falls back
    // to its default. The clear that follows is needed because a moved-from map has no specified
    // content.
    _active = std::move(_fetched);
    _fetched.clear();
    _hasNewValues = false;
    co_return true;
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    if (const auto active = _active.find(key); active != _active.end()) return active->second;
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end()) return fallback->second;
    // A key in neither map gives a default-constructed value, not an error.
    return {};
}

std::map<std::string, ConfigValue> LocalRemoteConfig::AllValues() const {
    std::map<std::string, ConfigValue> values = _active;
    values.insert(_defaults.begin(), _defaults.end());  // Keeps the active value of a key that has both.
    return values;
}

}  // namespace Halvoro
