#pragma once

#include <cstdint>

namespace CodeBase {

/// The interstitial values that the publisher's side fetches for its own rules, by their remote keys; all zero or
/// false until they arrive. Only the ads side writes them.
struct RemoteConfigValues {
    double int_sessions_grace = 0;
    double int_grace_time = 0;  ///< Seconds before the first interstitial.
    std::int64_t int_grace_level = 0;
    double cooldown_between_INTs = 0;  ///< Seconds.
    double cooldown_after_RVs = 0;     ///< Seconds.
    bool show_int_if_fail = false;
    bool int_in_stage = false;
};

}  // namespace CodeBase
