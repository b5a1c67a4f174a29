#pragma once

#include <string_view>

namespace Halvoro {

/// A country or territory by its ISO 3166 two-letter code.
struct RegionInfo {
    std::string_view TwoLetterISORegionName;
    std::string_view EnglishName;
};

/// The region of a code in capitals, such as "DE"; null for a code that names none.
const RegionInfo* FindRegion(std::string_view code);

}  // namespace Halvoro
