#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/time/DateTime.h"
#include "engine/assets/Fields.h"
#include "engine/net/Http.h"

namespace CodeBase {

/// Where the date is asked for. Shipped empty, so that no outside server is asked unless one is configured.
struct NetworkTimeSettings {
    static void Describe(Engine::Fields<NetworkTimeSettings>& fields) {
        fields("Address", &NetworkTimeSettings::Address)("TimeoutSeconds", &NetworkTimeSettings::TimeoutSeconds);
    }
    void Validate(const Engine::JsonReader& source) const {
        source.Require(TimeoutSeconds > 0, "TimeoutSeconds", "must be above 0");
    }

    std::string Address;       ///< A plain web address, such as a server's home page; its answer's Date header counts.
    float TimeoutSeconds = 5;  ///< Real seconds, so that a server that never answers cannot hold the game.
};

namespace DateTimeExtensions {

/// A Date header, such as "Tue, 05 Mar 2024 14:07:09 GMT", as universal time; nothing unless it is exactly that
/// form with the right day of the week.
std::optional<DateTime> ParseHttpDate(std::string_view text);

/// The server's date in local time, and true; or false and `date` the default date when no address is set, the
/// request fails or its answer carries no readable date. Blocks the frame for up to the time limit.
bool TryToGetNetworkDateTime(Engine::Http& http, const NetworkTimeSettings& settings, DateTime& date);
/// The server's date in local time, or the local time now when no address is set or the request fails; an answer
/// without a readable date throws an `Engine::Error`. Blocks the frame for up to the time limit.
DateTime GetNetworkDateTime(Engine::Http& http, const NetworkTimeSettings& settings);

/// As `TryToGetNetworkDateTime`, without blocking. The routine belongs to `owner`.
Engine::Task<std::pair<bool, DateTime>> TryToGetNetworkDateTimeAsync(const Engine::Tracked& owner, Engine::Http& http,
                                                                     NetworkTimeSettings settings);
/// As `GetNetworkDateTime`, without blocking; an answer without a readable date fails the task.
Engine::Task<DateTime> GetNetworkDateTimeAsync(const Engine::Tracked& owner, Engine::Http& http,
                                               NetworkTimeSettings settings);

}  // namespace DateTimeExtensions
}  // namespace CodeBase
