#pragma once

#include <string_view>

#include "engine/base/Enum.h"

namespace CodeBase {

ENGINE_ENUM(eShopTab, Characters = 0, Stilts = 1);

namespace eShopTabExtensions {

/// The word for one item of the tab, as in the header "NEW CHARACTER"; empty for any other value.
inline std::string_view ToOneItemName(eShopTab tab) {
    switch (tab) {
        case eShopTab::Characters: return "CHARACTER";
        case eShopTab::Stilts: return "STILTS";
    }
    return {};
}

}  // namespace eShopTabExtensions
}  // namespace CodeBase
