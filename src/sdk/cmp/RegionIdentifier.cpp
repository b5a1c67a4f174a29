/*
 * Settles which country the player is in and keeps it in one shared pointer. The lookup runs as a
 * coroutine: it awaits the HTTP answer, reduces the body to a two-letter code and finds the region
 * for it. Each path sets the region first and then calls the completion callback, so the callback
 * can rely on the result.
 */
#include "sdk/cmp/RegionIdentifier.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "sdk/HalvoSDKSettings.h"

namespace Halvoro {

// " de\n" gives "DE", while "DEU", "D1" and an empty body give nothing. An error page is thus not
// taken for a country.
std::optional<std::string> RegionIdentifier::CountryCodeOf(std::string_view body) {
    // The character functions are undefined for negative values, which a plain char can hold;
    // hence the casts to unsigned char.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!body.empty() && isSpace(body.front())) body.remove_prefix(1);
    while (!body.empty() && isSpace(body.back())) body.remove_suffix(1);
    if (body.size() != 2) return std::nullopt;
    std::string code;
    for (const char c : body) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
        code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

const RegionInfo* RegionIdentifier::SystemRegion() {
    return FindRegion(Engine::World::Current().Services().Resolve<Engine::Device>().Region());
}

const RegionInfo* RegionIdentifier::GetCurrentRegion() { return region ? region : SystemRegion(); }

Engine::Task<> RegionIdentifier::SetCurrentRegion(std::function<void()> onComplete) {
    // A copy, so that the coroutine keeps the address across the wait.
    const std::string address = HalvoSDKSettings::Load()->countryLookupAddress;
    if (address.empty()) {
        region = SystemRegion();
        if (onComplete) onComplete();
        co_return;
    }
    const RegionInfo* found = nullptr;
    {
        const Engine::HttpResponse answer =
            co_await Engine::World::Current().Services().Resolve<Engine::Http>().Get(address, LookupTimeoutSeconds);
        if (!answer.IsOk()) {
            Engine::Log::Warning("{}", answer.Error);
        } else if (const std::optional<std::string> code = CountryCodeOf(answer.Body)) {
            found = FindRegion(*code);
        }
        // Covers both a body that is no code and a code without a region; a failed request has
        // already been logged above.
        if (answer.IsOk() && !found) Engine::Log::Warning("The country lookup answered no country it knows");
    }
    if (found) {
        Engine::Log::Warning("Fetched IP's country");
        Engine::Log::Warning("----------------------------------------{}----------------------------------------",
                             found->EnglishName);
        region = found;
    } else {
        region = SystemRegion();
        Engine::Log::Warning("Couldn't fetch the country IP, using system region");
    }
    // The callback may be empty, as when CMP wants only the region.
    if (onComplete) onComplete();
}

}  // namespace Halvoro
