#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Application.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"
#include "sdk/cmp/Regions.h"

namespace Halvoro {

/// Finds the player's country: asks the lookup service of the settings, which answers with two letters, and falls
/// back to the device's region when there is no service, no answer or no such country. Main thread only.
class RegionIdentifier final : public Engine::Component {
public:
    /// Real seconds that the lookup may take.
    static constexpr float LookupTimeoutSeconds = 5;

    /// The identified region; null until a lookup has ended, or when the device names no region either.
    static inline const RegionInfo* region = nullptr;

    /// Looks the country up, sets `region` and then calls `onComplete`. At once when there is no lookup address.
    Engine::Task<> SetCurrentRegion(std::function<void()> onComplete);
    /// The identified region, else the device's.
    static const RegionInfo* GetCurrentRegion();

    /// The code in an answer: two letters once trimmed, in capitals; nothing for anything else.
    static std::optional<std::string> CountryCodeOf(std::string_view body);

private:
    static const RegionInfo* SystemRegion();
};

inline const Engine::StaticReset regionIdentifierReset{[] { RegionIdentifier::region = nullptr; }};

}  // namespace Halvoro
